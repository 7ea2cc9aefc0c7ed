#pragma once

#include "CWAnalyticsEvent.h"

#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace orvel::client {

// The program's usage-analytics reporting. Reporting to the collector is not
// connected yet: events are accepted, logged by name and not recorded or sent.
// Qt main thread only.
class AnalyticsManager : public QObject
{
    Q_OBJECT

public:
    // The one object, created on first use (also as a QML singleton provider,
    // which ignores the engines).
    static AnalyticsManager *instance(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr);

    // Reports no failure to the caller.
    Q_INVOKABLE void sendEvent(orvel::cwanalytics::CWAnalyticsEvent::CWEvent event);

Q_SIGNALS:
    // An event was handed in (whether or not it reaches the collector).
    void eventSent(orvel::cwanalytics::CWAnalyticsEvent::CWEvent event);

private:
    AnalyticsManager();
};

} // namespace orvel::client
