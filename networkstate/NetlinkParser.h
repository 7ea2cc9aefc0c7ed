#pragma once

#include "NetlinkChange.h"

#include <QByteArray>
#include <QVector>

namespace networkstate {

// Reads route-netlink datagrams (answers to dumps and multicast events).
// Pure functions of the bytes; safe on any thread.
class NetlinkParser
{
public:
    struct Result
    {
        QVector<NetlinkChange> changes;
        bool done = false;      // NLMSG_DONE ended a dump
        int error = 0;          // errno of an NLMSG_ERROR, 0 for none or an acknowledgement
        bool malformed = false; // a message or attribute ran past the datagram; the rest was skipped
    };

    // Messages that carry nothing the monitor follows (other routes, neighbour
    // entries and so on) are passed over.
    static Result parse(const QByteArray &datagram);
};

} // namespace networkstate
