/*
 * Listens on the loopback interface and plays an HTTP or SOCKS5 proxy together with the web server
 * behind it. Every accepted socket gets an entry with a byte buffer and a stage; onReadyRead adds
 * the new bytes and lets the reader for that stage take complete messages out. SOCKS connections
 * go through greeting, optional password and request before the HTTP stage, where HTTP ones begin.
 * There a request is recorded, then left unanswered, turned into a tunnel to a local port, or
 * answered from the stored bodies.
 */
#include "FakeProxyServer.h"

#include <QTcpSocket>
#include <QUrl>

namespace CastwellTest {

namespace {

const QByteArray headerEnd("\r\n\r\n");

// extraHeaders goes in directly before Content-Length, so every header in it must end with its own
// CRLF; empty means none.
QByteArray response(int status, const QByteArray &reason, const QByteArray &extraHeaders, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + extraHeaders
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

FakeProxyServer::FakeProxyServer(Protocol protocol, QObject *parent)
    : QObject(parent)
    , m_protocol(protocol)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeProxyServer::onNewConnection);
}

bool FakeProxyServer::listen()
{
    // Port 0 lets the system pick a free port, so port() is useful only after this has succeeded.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 FakeProxyServer::port() const
{
    return m_server.serverPort();
}

QString FakeProxyServer::address() const
{
    return QStringLiteral("127.0.0.1");
}

void FakeProxyServer::requireCredentials(const QString &user, const QString &password)
{
    // Kept as the complete header value, so answer() can compare it in one step: user "a" with
    // password "b" gives "Basic YTpi". While it is empty, no credentials are asked for.
    m_expectedAuthorization = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

void FakeProxyServer::setSilent(bool silent)
{
    m_silent = silent;
}

void FakeProxyServer::serve(const QString &path, const QByteArray &body)
{
    m_files.insert(path, body);
}

QList<FakeProxyServer::Request> FakeProxyServer::requests() const
{
    return m_requests;
}

// Counts proxied requests answered with 200. Those refused with 407, answered 404, left silent or
// tunnelled are in requests() but not in this number.
int FakeProxyServer::proxiedCount() const
{
    return m_proxiedCount;
}

void FakeProxyServer::onNewConnection()
{
    // One newConnection signal can stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        Connection connection;
        connection.stage = m_protocol == Protocol::Socks5 ? Connection::Stage::SocksGreeting
                                                          : Connection::Stage::Http;
        m_connections.insert(socket, connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            // Deleted later because the socket is still emitting this signal.
            socket->deleteLater();
        });
    }
}

void FakeProxyServer::onReadyRead(QTcpSocket *socket)
{
    auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection &connection = found.value();
    connection.buffer += socket->readAll();
    bool progressed = true;
    // One read may carry several messages, or part of one. A reader returns false when it needs
    // more bytes, and the unfinished part stays in the buffer for the next readyRead.
    while (progressed && !connection.buffer.isEmpty()) {
        switch (connection.stage) {
        case Connection::Stage::SocksGreeting:
            progressed = readSocksGreeting(socket, connection);
            break;
        case Connection::Stage::SocksPassword:
            progressed = readSocksPassword(socket, connection);
            break;
        case Connection::Stage::SocksRequest:
            progressed = readSocksRequest(socket, connection);
            break;
        case Connection::Stage::Http:
            progressed = readHttpRequest(socket, connection);
            break;
        case Connection::Stage::Tunnel:
            // Until the far side is connected the bytes stay in the buffer; the connected handler
            // in startTunnel() sends them.
            if (connection.tunnel->state() == QAbstractSocket::ConnectedState) {
                connection.tunnel->write(connection.buffer);
                connection.buffer.clear();
            }
            progressed = false;
            break;
        }
        // disconnectFromHost() can emit disconnected at once when nothing is left to write, which
        // removes the entry. The connection reference is then dead and must not be touched, not
        // even by the loop condition.
        if (!m_connections.contains(socket))
            return;
    }
}

bool FakeProxyServer::readSocksGreeting(QTcpSocket *socket, Connection &connection)
{
    const QByteArray &data = connection.buffer;
    // Version, method count, then one byte for each method: 05 01 00 is complete at 2 + 1 = 3
    // bytes. quint8 keeps counts above 127 from turning negative.
    if (data.size() < 2 || data.size() < 2 + quint8(data.at(1)))
        return false;
    const int methods = quint8(data.at(1));
    const QByteArray offered = data.mid(2, methods);
    connection.buffer.remove(0, 2 + methods);
    if (offered.contains(char(0x00))) {
        // The length is given because the text holds a zero byte, where a plain string would end.
        socket->write(QByteArray("\x05\x00", 2));
        connection.stage = Connection::Stage::SocksRequest;
    } else if (offered.contains(char(0x02))) {
        socket->write(QByteArray("\x05\x02", 2)); // user name and password (RFC 1929)
        connection.stage = Connection::Stage::SocksPassword;
    } else {
        socket->write(QByteArray("\x05\xff", 2));
        socket->disconnectFromHost();
    }
    return true;
}

bool FakeProxyServer::readSocksPassword(QTcpSocket *socket, Connection &connection)
{
    const QByteArray &data = connection.buffer;
    if (data.size() < 2)
        return false;
    const int userLength = quint8(data.at(1));
    // The password's length byte follows the name, so it must have arrived before it is read. With
    // a name of 2 and a password of 3 bytes it sits at index 4, and the message is 3 + 2 + 3 = 8
    // bytes.
    if (data.size() < 2 + userLength + 1)
        return false;
    const int passwordLength = quint8(data.at(2 + userLength));
    if (data.size() < 3 + userLength + passwordLength)
        return false;
    connection.buffer.remove(0, 3 + userLength + passwordLength);
    socket->write(QByteArray("\x01\x00", 2));
    connection.stage = Connection::Stage::SocksRequest;
    return true;
}

bool FakeProxyServer::readSocksRequest(QTcpSocket *socket, Connection &connection)
{
    const QByteArray &data = connection.buffer;
    // Five bytes reach as far as the length byte of a domain name, at index 4.
    if (data.size() < 5)
        return false;
    const int addressType = quint8(data.at(3));
    int length = 0;
    QString host;
    if (addressType == 1) { // IPv4
        length = 4 + 4 + 2;
        if (data.size() < length)
            return false;
        host = QStringLiteral("%1.%2.%3.%4")
                   .arg(quint8(data.at(4))).arg(quint8(data.at(5))).arg(quint8(data.at(6))).arg(quint8(data.at(7)));
    } else if (addressType == 3) { // domain name
        const int nameLength = quint8(data.at(4));
        // Four fixed bytes and the length byte, the name, and two for the port: an 11-letter name
        // makes 18. The port is consumed but not kept.
        length = 5 + nameLength + 2;
        if (data.size() < length)
            return false;
        host = QString::fromLatin1(data.mid(5, nameLength));
    } else {
        socket->disconnectFromHost();
        return false;
    }
    connection.socksHost = host;
    connection.buffer.remove(0, length);
    // Reports success without connecting anywhere: the HTTP request that follows is read by this
    // same server, with socksHost marking it as proxied.
    socket->write(QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10));
    connection.stage = Connection::Stage::Http;
    return true;
}

bool FakeProxyServer::readHttpRequest(QTcpSocket *socket, Connection &connection)
{
    const int end = connection.buffer.indexOf(headerEnd);
    if (end < 0)
        return false;
    const QList<QByteArray> lines = connection.buffer.left(end).split('\n');
    connection.buffer.remove(0, end + headerEnd.size());

    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = QString::fromLatin1(requestLine.value(0));
    const QUrl target(QString::fromLatin1(requestLine.value(1)));
    request.path = target.path();
    request.host = target.host();
    // An HTTP proxy request names the host in its target, while a direct one has only a path.
    // Behind SOCKS the target is a bare path too, so the host from the handshake decides and takes
    // precedence.
    request.proxied = !target.host().isEmpty() || !connection.socksHost.isEmpty();
    if (!connection.socksHost.isEmpty())
        request.host = connection.socksHost;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "proxy-authorization")
            request.proxyAuthorization = value;
        else if (name == "host" && request.host.isEmpty())
            request.host = QString::fromLatin1(value).section(QLatin1Char(':'), 0, 0);
    }
    // Recorded before the signal, so a directly connected slot finds it in requests(), and a
    // setSilent() made there still applies to this request.
    m_requests.append(request);
    Q_EMIT requestReceived();
    // The socket stays open without a reply, leaving the client to its own time-out.
    if (m_silent)
        return true;
    if (request.method == QLatin1String("CONNECT") && m_protocol == Protocol::Http
        && startTunnel(socket, connection, requestLine.value(1)))
        return true;
    answer(socket, request);
    return true;
}

void FakeProxyServer::tunnel(const QString &host, quint16 port)
{
    m_tunnels.insert(host, port);
}

bool FakeProxyServer::startTunnel(QTcpSocket *socket, Connection &connection, const QByteArray &target)
{
    const QString host = QString::fromLatin1(target).section(QLatin1Char(':'), 0, 0);
    const quint16 asked = QString::fromLatin1(target).section(QLatin1Char(':'), 1).toUShort();
    const quint16 port = m_tunnels.value(host, host == QLatin1String("127.0.0.1") ? asked : 0);
    if (port == 0)
        return false;
    // As a child of the client's socket, the far socket is destroyed with it.
    auto *far = new QTcpSocket(socket);
    connection.tunnel = far;
    connection.stage = Connection::Stage::Tunnel;
    connect(far, &QTcpSocket::connected, socket, [this, socket, far] {
        const auto found = m_connections.find(socket);
        if (found == m_connections.end())
            return;
        far->write(found.value().buffer);
        found.value().buffer.clear();
    });
    connect(far, &QTcpSocket::readyRead, socket, [socket, far] { socket->write(far->readAll()); });
    connect(far, &QTcpSocket::disconnected, socket, [socket] { socket->disconnectFromHost(); });
    connect(far, &QAbstractSocket::errorOccurred, socket, [socket] { socket->disconnectFromHost(); });
    // Sent before the far side is connected, so the client may start talking early; a failed
    // connection shows up as the client's socket being closed.
    socket->write("HTTP/1.1 200 Connection established\r\n\r\n");
    far->connectToHost(QHostAddress::LocalHost, port);
    return true;
}

void FakeProxyServer::answer(QTcpSocket *socket, const Request &request)
{
    const bool httpProxyRequest = request.proxied && m_protocol == Protocol::Http;
    // Checked before the stored bodies, so a wrong or absent header gets 407 even for a served
    // path. Direct and SOCKS requests skip this check.
    if (httpProxyRequest && !m_expectedAuthorization.isEmpty()
        && request.proxyAuthorization != m_expectedAuthorization) {
        socket->write(response(407, "Proxy Authentication Required",
                               "Proxy-Authenticate: Basic realm=\"castwell-test\"\r\n", QByteArray()));
    } else if (m_files.contains(request.path)) {
        const QByteArray body = m_files.value(request.path);
        if (request.proxied)
            ++m_proxiedCount;
        socket->write(response(200, "OK", "Content-Type: text/plain\r\n",
                               request.method == QLatin1String("HEAD") ? QByteArray() : body));
    } else if (request.proxied && request.method == QLatin1String("HEAD")) {
        ++m_proxiedCount;
        socket->write(response(200, "OK", QByteArray(), QByteArray()));
    } else {
        socket->write(response(404, "Not Found", QByteArray(), QByteArray()));
    }
    // Closes only after the written reply has gone out.
    socket->disconnectFromHost();
}

} // namespace CastwellTest
