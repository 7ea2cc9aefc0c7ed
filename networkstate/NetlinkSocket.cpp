/*
 * Offers two ways of reading from one non-blocking netlink socket: dump() sends a request and
 * gathers the answer under a deadline, while readPending() drains the events queued so far. open()
 * must succeed first, as both give up at once on a descriptor of -1. Datagrams are returned raw;
 * dump() parses them only to find an error or the end of the answer, and the caller parses them
 * again for their content.
 */
#include "NetlinkSocket.h"

#include "NetlinkParser.h"

#include <QElapsedTimer>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace networkstate {

namespace {

// A datagram longer than the buffer is cut off and its rest is lost, so shrinking this risks
// incomplete messages.
constexpr int receiveBufferSize = 64 * 1024;

} // namespace

NetlinkSocket::~NetlinkSocket()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool NetlinkSocket::open(unsigned groups)
{
    m_descriptor = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (m_descriptor < 0)
        return false;
    sockaddr_nl address;
    // The zeroed nl_pid lets the kernel choose a unique port id, so one process can hold several
    // of these sockets.
    std::memset(&address, 0, sizeof address);
    address.nl_family = AF_NETLINK;
    address.nl_groups = groups;
    if (::bind(m_descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        // close() may overwrite errno, which the caller reads to explain the failure.
        const int error = errno;
        ::close(m_descriptor);
        m_descriptor = -1;
        errno = error;
        return false;
    }
    return true;
}

int NetlinkSocket::descriptor() const
{
    return m_descriptor;
}

bool NetlinkSocket::dump(int requestType, int family, QList<QByteArray> &datagrams, int timeoutMs)
{
    if (m_descriptor < 0)
        return false;

    // A zeroed header of the largest request kind (ifinfomsg) with the family
    // in its first byte serves all three dump requests.
    struct
    {
        nlmsghdr header;
        ifinfomsg body;
    } request;
    std::memset(&request, 0, sizeof request);
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof request.body);
    request.header.nlmsg_type = quint16(requestType);
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = ++m_sequence;
    request.body.ifi_family = quint8(family);
    if (::send(m_descriptor, &request, request.header.nlmsg_len, 0) < 0)
        return false;

    // One deadline covers the whole answer: when 500 of 2000 ms are used, the next wait gets 1500
    // ms.
    QElapsedTimer elapsed;
    elapsed.start();
    QByteArray buffer(receiveBufferSize, Qt::Uninitialized);
    while (elapsed.elapsed() < timeoutMs) {
        pollfd waiting{m_descriptor, POLLIN, 0};
        if (::poll(&waiting, 1, int(timeoutMs - elapsed.elapsed())) <= 0)
            continue;
        const ssize_t received = ::recv(m_descriptor, buffer.data(), size_t(buffer.size()), 0);
        if (received < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return false;
        }
        const QByteArray datagram = buffer.left(int(received));
        // Appended before the checks, so after a false return the list may hold part of an answer.
        datagrams.append(datagram);
        const NetlinkParser::Result parsed = NetlinkParser::parse(datagram);
        if (parsed.error != 0 || parsed.malformed)
            return false;
        if (parsed.done)
            return true;
    }
    return false;
}

QList<QByteArray> NetlinkSocket::readPending(bool &overflowed)
{
    overflowed = false;
    QList<QByteArray> datagrams;
    if (m_descriptor < 0)
        return datagrams;
    QByteArray buffer(receiveBufferSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t received = ::recv(m_descriptor, buffer.data(), size_t(buffer.size()), MSG_DONTWAIT);
        if (received > 0) {
            datagrams.append(buffer.left(int(received)));
            continue;
        }
        if (received < 0 && errno == EINTR)
            continue;
        // Reading the error clears it, and datagrams still queued stay readable, so draining goes
        // on.
        if (received < 0 && errno == ENOBUFS) {
            overflowed = true;
            continue;
        }
        return datagrams;
    }
}

} // namespace networkstate
