#include "AnalyticsManager.h"

#include <QtDebug>

namespace orvel::client {

AnalyticsManager *AnalyticsManager::instance(QQmlEngine *, QJSEngine *)
{
    static AnalyticsManager *manager = new AnalyticsManager;
    return manager;
}

AnalyticsManager::AnalyticsManager() : QObject(nullptr)
{
    qRegisterMetaType<cwanalytics::CWAnalyticsEvent::CWEvent>();
}

void AnalyticsManager::sendEvent(orvel::cwanalytics::CWAnalyticsEvent::CWEvent event)
{
    qDebug() << "[Analytics] Event" << cwanalytics::CWAnalyticsEvent::eventName(event)
             << "not recorded: usage reporting is not connected yet";
    Q_EMIT eventSent(event);
}

} // namespace orvel::client
