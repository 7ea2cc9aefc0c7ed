/*
 * Keeps a table of interfaces in step with the kernel and passes the states derived from it on as
 * this class's own signals. start() opens the event socket, loads the table from dumps, reports,
 * and only then watches the socket. Each later wake-up drains that socket, applies the facts in
 * order and reports at most once. Dumps use a second, short-lived socket, so their answers do not
 * mix with queued events.
 */
#include "Observer.h"

#include "NetlinkEventHandler.h"
#include "NetlinkParser.h"
#include "NetlinkSocket.h"

#include <QDebug>
#include <QSocketNotifier>

#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace networkstate {

namespace {

// IPv6 routes are left out because they do not count as internet access; IPv6 addresses still
// decide whether a network is connected.
constexpr unsigned eventGroups =
    RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE;

} // namespace

Observer::Observer(const QString &internetCheckUrl, int checkIntervalMs, const QString &accessPointCheckUrl,
                   QObject *parent)
    : ObserverInterface(internetCheckUrl, checkIntervalMs, accessPointCheckUrl, parent)
{
}

// Defined here, where NetlinkSocket is complete, because the unique_ptr needs the full type to
// delete it.
Observer::~Observer() = default;

void Observer::start()
{
    // A second call does nothing. After a failed open m_events is still empty, so start() can be
    // tried again.
    if (m_events)
        return;
    auto events = std::make_unique<NetlinkSocket>();
    // Subscribe before dumping, so nothing that happens during the dump is missed.
    if (!events->open(eventGroups)) {
        qWarning().noquote() << Q_FUNC_INFO << "cannot open a netlink socket:" << std::strerror(errno);
        return;
    }
    m_events = std::move(events);

    m_handler = new NetlinkEventHandler(this);
    // Connected before reportState() below, or the first report would reach nobody.
    connect(m_handler, &NetlinkEventHandler::online, this, &Observer::onlineStateChanged);
    connect(m_handler, &NetlinkEventHandler::inetAvailable, this, &Observer::inetConnectionChanged);
    connect(m_handler, &NetlinkEventHandler::networks, this, &Observer::networksChanged);

    if (!resynchronise())
        qWarning().noquote() << Q_FUNC_INFO << "the network table could not be read; following events only";
    m_handler->reportState();

    m_notifier = new QSocketNotifier(m_events->descriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Observer::onEventsReadable);
}

bool Observer::resynchronise()
{
    NetlinkSocket dumps;
    if (!dumps.open(0))
        return false;
    QList<QByteArray> datagrams;
    // The chain stops at the first failed dump; whatever was gathered by then is still applied
    // below, and false is returned.
    const bool complete = dumps.dump(RTM_GETLINK, AF_UNSPEC, datagrams)
        && dumps.dump(RTM_GETADDR, AF_UNSPEC, datagrams) && dumps.dump(RTM_GETROUTE, AF_INET, datagrams);
    m_handler->clear();
    for (const QByteArray &datagram : qAsConst(datagrams))
        m_handler->apply(NetlinkParser::parse(datagram).changes);
    return complete;
}

void Observer::onEventsReadable()
{
    bool overflowed = false;
    const QList<QByteArray> datagrams = m_events->readPending(overflowed);
    bool changed = false;
    // apply() stands left of || so that it runs for every datagram, even once changed is true.
    for (const QByteArray &datagram : datagrams)
        changed = m_handler->apply(NetlinkParser::parse(datagram).changes) || changed;
    if (overflowed) {
        // The kernel dropped events: only a fresh dump tells the state now.
        qDebug().noquote() << Q_FUNC_INFO << "netlink events were lost; reading the table again";
        resynchronise();
        // The table was cleared and rebuilt, so nothing tells whether it differs from the last
        // report; one is forced.
        changed = true;
    }
    if (changed)
        m_handler->reportState();
}

} // namespace networkstate
