/*
 * Caches the latest findings of an Observer as properties and signals when they change. The
 * observer's signals arrive in the slots, which drop a repeated flag value but pass on each
 * network list.
 */
#include "Monitor.h"

#include "Observer.h"

namespace networkstate {

Monitor::Monitor(const QString &internetCheckUrl, int checkIntervalMs, const QString &accessPointCheckUrl,
                 QObject *parent)
    : QObject(parent)
    , m_internetCheckUrl(internetCheckUrl)
    , m_checkIntervalMs(checkIntervalMs)
    , m_accessPointCheckUrl(accessPointCheckUrl)
{
    m_observer = new Observer(m_internetCheckUrl, m_checkIntervalMs, m_accessPointCheckUrl, this);
    connect(m_observer, &ObserverInterface::inetConnectionChanged, this, &Monitor::onInternetStateChanged);
    connect(m_observer, &ObserverInterface::apConnected, this, &Monitor::onAccessPointStateChanged);
    connect(m_observer, &ObserverInterface::onlineStateChanged, this, &Monitor::onOnlineStateChanged);
    connect(m_observer, &ObserverInterface::networksChanged, this, &Monitor::onNetworksChanged);
    // Started last: the first report arrives during this call, and a signal sent before the
    // connections above exist would be lost.
    m_observer->start();
}

Monitor::~Monitor()
{
    // Disconnected first, so that nothing the observer emits while it is being deleted reaches a
    // half-destroyed Monitor. Deleting it here, not as a child in ~QObject, means it goes while
    // the members still exist.
    disconnect(m_observer, nullptr, this, nullptr);
    delete m_observer;
}

bool Monitor::online() const
{
    return m_online;
}

bool Monitor::internet() const
{
    return m_internet;
}

bool Monitor::accessPoint() const
{
    return m_accessPoint;
}

QList<QString> Monitor::networks() const
{
    return m_networks;
}

void Monitor::onOnlineStateChanged(bool online)
{
    if (m_online == online)
        return;
    m_online = online;
    Q_EMIT onlineChanged();
}

void Monitor::onInternetStateChanged(bool internet)
{
    if (m_internet == internet)
        return;
    m_internet = internet;
    Q_EMIT internetChanged();
}

void Monitor::onAccessPointStateChanged(bool accessPoint)
{
    if (m_accessPoint == accessPoint)
        return;
    m_accessPoint = accessPoint;
    Q_EMIT accessPointChanged();
}

void Monitor::onNetworksChanged(const QList<QString> &networks)
{
    m_networks = networks;
    Q_EMIT networksChanged();
}

} // namespace networkstate
