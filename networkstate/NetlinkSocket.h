#pragma once

#include <QByteArray>
#include <QList>

namespace networkstate {

// A route-netlink socket (NETLINK_ROUTE), closed on destruction. Not a
// QObject: its owner watches descriptor() for incoming events. Used on one
// thread.
class NetlinkSocket
{
public:
    NetlinkSocket() = default;
    ~NetlinkSocket();

    NetlinkSocket(const NetlinkSocket &) = delete;
    NetlinkSocket &operator=(const NetlinkSocket &) = delete;

    // Opens the socket in non-blocking mode and joins the multicast groups
    // (RTMGRP_* bits; 0 for none). False, with errno set, on failure.
    bool open(unsigned groups);
    int descriptor() const;

    // Asks for a dump (RTM_GETLINK, RTM_GETADDR or RTM_GETROUTE for a family)
    // and collects its datagrams until the kernel ends it; false when the
    // request fails or the answer does not end within timeoutMs.
    bool dump(int requestType, int family, QList<QByteArray> &datagrams, int timeoutMs = 2000);

    // Reads every datagram waiting now. overflowed is set when the kernel
    // dropped events (ENOBUFS): the table must then be dumped again.
    QList<QByteArray> readPending(bool &overflowed);

private:
    int m_descriptor = -1;
    unsigned m_sequence = 0;
};

} // namespace networkstate
