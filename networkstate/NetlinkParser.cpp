/*
 * Turns one buffer of route-netlink messages into NetlinkChange values. parse() steps from header
 * to header, copies each message out and hands link, address and route types to a helper, which
 * reads a fixed struct and then walks the attributes behind it. For links and addresses a helper's
 * false means a malformed message; for routes it can also mean an unwanted one, and a separate
 * flag tells the two apart. Nothing is kept between calls, so an answer spread over several
 * datagrams is parsed piece by piece and joined by the caller.
 */
#include "NetlinkParser.h"

#include <linux/if_addr.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cstring>

namespace networkstate {

namespace {

// The attributes that follow a fixed header inside one message.
struct Attributes
{
    // Points into the message buffer, so it is valid only while that buffer lives.
    const char *begin;
    int length;
};

// Copies the struct behind the netlink header and sets attributes to the bytes after its aligned
// size. For an 8-byte ifaddrmsg in a 48-byte message, the payload is 48 - 16 = 32 bytes and 24
// bytes of attributes remain.
template <typename Header>
bool fixedHeader(const nlmsghdr *message, Header &header, Attributes &attributes)
{
    const int payload = int(message->nlmsg_len) - int(NLMSG_HDRLEN);
    if (payload < int(sizeof(Header)))
        return false;
    std::memcpy(&header, reinterpret_cast<const char *>(message) + NLMSG_HDRLEN, sizeof(Header));
    const int offset = int(NLMSG_ALIGN(sizeof(Header)));
    attributes.begin = reinterpret_cast<const char *>(message) + NLMSG_HDRLEN + offset;
    attributes.length = payload - offset;
    // Aligning can step past a payload that ends right behind an unpadded struct, which would make
    // the length negative.
    return attributes.length >= 0;
}

// Calls visit(type, data, length) for each attribute; false when one is malformed.
template <typename Visit>
bool forEachAttribute(const Attributes &attributes, Visit visit)
{
    int offset = 0;
    while (offset + int(sizeof(rtattr)) <= attributes.length) {
        rtattr attribute;
        std::memcpy(&attribute, attributes.begin + offset, sizeof attribute);
        // rta_len counts its own 4-byte header, so a smaller value is invalid, and a zero would
        // keep the loop from advancing.
        if (attribute.rta_len < sizeof(rtattr) || offset + int(attribute.rta_len) > attributes.length)
            return false;
        // The mask strips the nested and byte-order flag bits, so that the type compares equal to
        // the plain constants.
        visit(attribute.rta_type & NLA_TYPE_MASK, attributes.begin + offset + RTA_LENGTH(0),
              int(attribute.rta_len) - int(RTA_LENGTH(0)));
        // Padding is not counted in rta_len: a length of 7 moves the offset by 8. If the last
        // attribute lacks its padding, the offset passes the end and the loop stops normally.
        offset += int(RTA_ALIGN(attribute.rta_len));
    }
    return true;
}

// An attribute shorter than four bytes reads as 0 instead of running past its end. The value is
// taken in host byte order.
quint32 readU32(const char *data, int length)
{
    quint32 value = 0;
    if (length >= int(sizeof value))
        std::memcpy(&value, data, sizeof value);
    return value;
}

// On false the change may be partly filled, so the caller must drop it.
bool parseLink(const nlmsghdr *message, NetlinkChange &change)
{
    ifinfomsg header;
    Attributes attributes;
    if (!fixedHeader(message, header, attributes))
        return false;
    change.kind = NetlinkChange::Kind::Link;
    change.removed = message->nlmsg_type == RTM_DELLINK;
    change.interfaceIndex = header.ifi_index;
    change.flags = header.ifi_flags;
    return forEachAttribute(attributes, [&](int type, const char *data, int length) {
        // strnlen stops at the terminating zero and bounds the read when there is none.
        if (type == IFLA_IFNAME && length > 0)
            change.name = QString::fromUtf8(QByteArray(data, int(strnlen(data, size_t(length)))));
    });
}

bool parseAddress(const nlmsghdr *message, NetlinkChange &change)
{
    ifaddrmsg header;
    Attributes attributes;
    if (!fixedHeader(message, header, attributes))
        return false;
    change.kind = NetlinkChange::Kind::Address;
    change.removed = message->nlmsg_type == RTM_DELADDR;
    change.interfaceIndex = int(header.ifa_index);
    change.family = header.ifa_family;
    change.prefixLength = header.ifa_prefixlen;
    change.scope = header.ifa_scope;
    // Both are collected before choosing, because the result must not depend on the order of the
    // attributes.
    QByteArray local;
    QByteArray address;
    const bool wellFormed = forEachAttribute(attributes, [&](int type, const char *data, int length) {
        if (type == IFA_LOCAL)
            local = QByteArray(data, length);
        else if (type == IFA_ADDRESS)
            address = QByteArray(data, length);
    });
    // On a point-to-point link IFA_ADDRESS is the peer; IFA_LOCAL is ours.
    change.address = local.isEmpty() ? address : local;
    return wellFormed;
}

// Only IPv4 default routes of the main table tell whether a network reaches
// the internet; every other route is passed over (false, not malformed).
bool parseDefaultRoute(const nlmsghdr *message, NetlinkChange &change, bool &malformed)
{
    rtmsg header;
    Attributes attributes;
    if (!fixedHeader(message, header, attributes)) {
        malformed = true;
        return false;
    }
    // rtm_table has only 8 bits, so a 32-bit RTA_TABLE attribute overrides it when present.
    quint32 table = header.rtm_table;
    quint32 priority = 0;
    QByteArray gateway;
    QVector<int> interfaces;
    const bool wellFormed = forEachAttribute(attributes, [&](int type, const char *data, int length) {
        switch (type) {
        case RTA_TABLE:
            table = readU32(data, length);
            break;
        case RTA_PRIORITY:
            priority = readU32(data, length);
            break;
        case RTA_GATEWAY:
            gateway = QByteArray(data, length);
            break;
        case RTA_OIF:
            interfaces.append(int(readU32(data, length)));
            break;
        // A multipath route names its interfaces in a list of next hops, nested in this one
        // attribute. rtnh_len also covers a hop's own attributes, such as its gateway, so stepping
        // by it skips them; a length below the struct size ends the walk, since zero would never
        // advance.
        case RTA_MULTIPATH: {
            int offset = 0;
            while (offset + int(sizeof(rtnexthop)) <= length) {
                rtnexthop hop;
                std::memcpy(&hop, data + offset, sizeof hop);
                if (hop.rtnh_len < sizeof(rtnexthop))
                    break;
                interfaces.append(hop.rtnh_ifindex);
                offset += int(RTNH_ALIGN(hop.rtnh_len));
            }
            break;
        }
        default:
            break;
        }
    });
    if (!wellFormed) {
        malformed = true;
        return false;
    }
    // This test waits until the attributes are read because RTA_TABLE may have changed the table.
    // A destination length of 0 marks a default route, and the unicast test leaves out blackhole
    // and unreachable routes, which lead nowhere.
    if (header.rtm_family != AF_INET || header.rtm_dst_len != 0 || table != RT_TABLE_MAIN
        || header.rtm_type != RTN_UNICAST)
        return false;

    change.kind = NetlinkChange::Kind::DefaultRoute;
    change.removed = message->nlmsg_type == RTM_DELROUTE;
    change.family = AF_INET;
    change.routeInterfaces = interfaces;
    change.interfaceIndex = interfaces.value(0);
    change.routeKey = QByteArray::number(priority) + '/' + QByteArray::number(header.rtm_tos) + '/'
        + gateway.toHex() + '/' + QByteArray::number(interfaces.value(0));
    return true;
}

} // namespace

NetlinkParser::Result NetlinkParser::parse(const QByteArray &datagram)
{
    Result result;
    int offset = 0;
    while (offset + int(NLMSG_HDRLEN) <= datagram.size()) {
        nlmsghdr header;
        std::memcpy(&header, datagram.constData() + offset, sizeof header);
        // nlmsg_len includes the header. With a bad length the next message cannot be located, so
        // parsing ends here and keeps the changes already found.
        if (header.nlmsg_len < NLMSG_HDRLEN || offset + int(header.nlmsg_len) > datagram.size()) {
            result.malformed = true;
            return result;
        }
        // Copy the message so that its fields can be read aligned.
        const QByteArray bytes = datagram.mid(offset, int(header.nlmsg_len));
        const auto *message = reinterpret_cast<const nlmsghdr *>(bytes.constData());
        // Advanced before the switch, so that skipped and malformed messages also lead on to the
        // next one.
        offset += int(NLMSG_ALIGN(header.nlmsg_len));

        NetlinkChange change;
        switch (header.nlmsg_type) {
        case NLMSG_DONE:
            result.done = true;
            break;
        case NLMSG_ERROR:
            if (header.nlmsg_len >= NLMSG_LENGTH(sizeof(nlmsgerr))) {
                nlmsgerr error;
                std::memcpy(&error, bytes.constData() + NLMSG_HDRLEN, sizeof error);
                // The kernel sends the errno negated: -13 becomes 13 (EACCES), and an
                // acknowledgement carries 0.
                result.error = -error.error;
            } else {
                result.malformed = true;
            }
            break;
        case RTM_NEWLINK:
        case RTM_DELLINK:
            if (parseLink(message, change))
                result.changes.append(change);
            else
                result.malformed = true;
            break;
        case RTM_NEWADDR:
        case RTM_DELADDR:
            if (parseAddress(message, change))
                result.changes.append(change);
            else
                result.malformed = true;
            break;
        case RTM_NEWROUTE:
        case RTM_DELROUTE:
            // The helper sets the malformed flag itself, so a false return needs no further
            // handling.
            if (parseDefaultRoute(message, change, result.malformed))
                result.changes.append(change);
            break;
        default:
            break;
        }
    }
    // The aligned step may carry offset past the end when the last message has no padding; that is
    // accepted.
    if (offset < datagram.size())
        result.malformed = true; // a tail too short for a header
    return result;
}

} // namespace networkstate
