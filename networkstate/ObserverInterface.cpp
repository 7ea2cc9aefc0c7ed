/*
 * Stores the settings shared by observers; tolerant parsing lets the URLs contain small mistakes,
 * such as unescaped spaces, which QUrl corrects.
 */
#include "ObserverInterface.h"

namespace networkstate {

ObserverInterface::ObserverInterface(const QString &internetCheckUrl, int checkIntervalMs,
                                     const QString &accessPointCheckUrl, QObject *parent)
    : QObject(parent)
    , m_internetCheckUrl(internetCheckUrl, QUrl::TolerantMode)
    , m_checkIntervalMs(checkIntervalMs)
    , m_accessPointCheckUrl(accessPointCheckUrl, QUrl::TolerantMode)
{
}

ObserverInterface::~ObserverInterface() = default;

} // namespace networkstate
