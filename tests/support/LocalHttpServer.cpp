/*
 * Collects the bytes of each connection in a buffer, cuts complete HTTP requests from its front,
 * and records, signals and answers them one by one. The answer comes from the handler stored for
 * the method and path, or else from the fallback, and is written at once, after a delay or not at
 * all. Everything runs from socket and timer signals, so the thread's event loop must turn for a
 * client to be served. Call listen() before asking for the port or a URL.
 */
#include "LocalHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace CastwellTest {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Keeps the status line well formed for codes not listed: 418 goes out as "HTTP/1.1 418
    // Status".
    default: return "Status";
    }
}

// Parses one complete request from the front of buffer; false while incomplete.
bool takeRequest(QByteArray &buffer, HttpRequest &request)
{
    // Nothing is removed from the buffer until header and body are both there, so an incomplete
    // request is simply parsed again from its start when more bytes arrive.
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    HttpRequest parsed;
    parsed.method = requestLine.value(0);
    parsed.target = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            parsed.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // The body length comes from Content-Length alone; without it the body is empty. For "POST /a
    // HTTP/1.1" with the single header "Content-Length: 5", headerEnd is 35, the body starts at 39
    // and the request is complete at 44 bytes.
    const int length = parsed.headers.value("content-length", "0").toInt();
    if (buffer.size() < headerEnd + 4 + length)
        return false;
    parsed.body = buffer.mid(headerEnd + 4, length);
    buffer.remove(0, headerEnd + 4 + length);

    // A target in origin form gets a placeholder scheme and host, so that QUrl splits path and
    // query the same way as for an absolute URL.
    const QUrl url = parsed.target.startsWith('/') ? QUrl(QStringLiteral("http://local") + QString::fromUtf8(parsed.target))
                                                   : QUrl(QString::fromUtf8(parsed.target));
    parsed.path = url.path();
    parsed.query = QUrlQuery(url);
    request = parsed;
    return true;
}

} // namespace

HttpResponse HttpResponse::json(int status, const QJsonDocument &document)
{
    HttpResponse response;
    response.status = status;
    response.body = document.toJson(QJsonDocument::Compact);
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return response;
}

HttpResponse HttpResponse::text(int status, const QByteArray &body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain")));
    return response;
}

HttpResponse HttpResponse::silent()
{
    HttpResponse response;
    response.neverAnswer = true;
    return response;
}

HttpResponse &HttpResponse::withHeader(const QByteArray &name, const QByteArray &value)
{
    // Appends without replacing, so the same name given twice is sent as two header lines. The
    // returned reference is to this object: on a temporary it is valid only within the same
    // expression.
    headers.append(qMakePair(name, value));
    return *this;
}

HttpResponse &HttpResponse::afterMs(int milliseconds)
{
    delayMs = milliseconds;
    return *this;
}

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
    , m_fallback([](const HttpRequest &) { return HttpResponse::text(404, "no route\n"); })
{
    // Lets the request type travel through queued connections and QVariant, as QSignalSpy needs.
    qRegisterMetaType<CastwellTest::HttpRequest>();
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 LocalHttpServer::port() const
{
    return m_server.serverPort();
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QUrl LocalHttpServer::url(const QString &pathAndQuery) const
{
    // The base URL has no trailing slash, so the argument must begin with one, as in "/a?b=c".
    return QUrl(baseUrl() + pathAndQuery);
}

void LocalHttpServer::route(const QByteArray &method, const QString &path, Handler handler)
{
    m_routes.insert({method, path}, std::move(handler));
}

void LocalHttpServer::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

QList<HttpRequest> LocalHttpServer::requests() const
{
    return m_requests;
}

int LocalHttpServer::requestCount(const QString &path) const
{
    return int(std::count_if(m_requests.cbegin(), m_requests.cend(),
                             [&](const HttpRequest &request) { return request.path == path; }));
}

void LocalHttpServer::clearRequests()
{
    m_requests.clear();
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // A service answers at once: no reply held back by Nagle's rule.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer goes together with its connection. The socket is still emitting this
            // signal, so it may only be deleted later.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    HttpRequest request;
    // One read may hold part of a request or several at once; the loop takes the complete ones,
    // and the rest stays buffered for the next read.
    while (takeRequest(buffer, request)) {
        // Recorded before the signal and the handler run, so both already find the request in
        // requests().
        m_requests.append(request);
        Q_EMIT requestReceived(request);
        answer(socket, request);
    }
}

void LocalHttpServer::answer(QTcpSocket *socket, const HttpRequest &request)
{
    const auto route = m_routes.constFind({request.method, request.path});
    // The match is exact on method and path: a route for "GET" does not answer "HEAD".
    const HttpResponse response = route != m_routes.constEnd() ? route.value()(request) : m_fallback(request);
    if (response.neverAnswer)
        return;
    if (response.delayMs <= 0) {
        write(socket, response);
        return;
    }
    // The client may disconnect during the delay; the pointer is then null once the socket is
    // deleted, and the answer is dropped. The response is captured by value because the local one
    // is gone by then.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [guarded, response] {
        if (guarded)
            write(guarded, response);
    });
}

void LocalHttpServer::write(QTcpSocket *socket, const HttpResponse &response)
{
    QByteArray message = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &header : response.headers)
        message += header.first + ": " + header.second + "\r\n";
    // The size in bytes tells a keep-alive client where this answer ends; the default "no route\n"
    // gives 9. Handlers should not add this header themselves.
    message += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
    message += response.body;
    socket->write(message);
}

} // namespace CastwellTest
