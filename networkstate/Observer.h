#pragma once

#include "ObserverInterface.h"

#include <memory>

class QSocketNotifier;

namespace networkstate {

class NetlinkEventHandler;
class NetlinkSocket;

// The Linux observer: dumps the kernel's links, addresses and IPv4 routes at
// start, then follows their route-netlink events on the main thread's event
// loop. It sends no check requests and never reports an access point, so the
// URLs and the interval are not used.
class Observer : public ObserverInterface
{
    Q_OBJECT

public:
    Observer(const QString &internetCheckUrl, int checkIntervalMs, const QString &accessPointCheckUrl,
             QObject *parent = nullptr);
    ~Observer() override;

    // Reports the state found at start before returning. Without a netlink
    // socket nothing is reported and the states stay false.
    void start() override;

private:
    bool resynchronise();
    void onEventsReadable();

    std::unique_ptr<NetlinkSocket> m_events;
    QSocketNotifier *m_notifier = nullptr;
    NetlinkEventHandler *m_handler = nullptr;
};

} // namespace networkstate
