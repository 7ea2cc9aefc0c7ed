#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

namespace CastwellTest {

// One request as the server received it.
struct HttpRequest
{
    QByteArray method;
    // The request target as sent: a path ("/a?b=c"), or an absolute URL when
    // the client speaks to the server as its HTTP proxy.
    QByteArray target;
    QString path;
    QUrlQuery query;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

// What the server answers; Content-Length is added by the server.
struct HttpResponse
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Answer only after this many milliseconds (0: at once).
    int delayMs = 0;
    // Never answer; the connection stays open until the client gives up.
    bool neverAnswer = false;

    static HttpResponse json(int status, const QJsonDocument &document);
    static HttpResponse text(int status, const QByteArray &body);
    static HttpResponse silent();
    HttpResponse &withHeader(const QByteArray &name, const QByteArray &value);
    HttpResponse &afterMs(int milliseconds);
};

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests of
// the clients of cloud services: routes answer by method and path, every
// request is recorded for the test to check what the client sent. Keep-alive
// connections, Content-Length bodies. Lives on the test's thread.
//
//     LocalHttpServer server;
//     QVERIFY(server.listen());
//     server.route("GET", "/api/x", [](const HttpRequest &request) {
//         return HttpResponse::json(200, QJsonDocument(QJsonObject{{"ok", true}}));
//     });
//     client.setBaseUrl(server.baseUrl());           // "http://127.0.0.1:<port>"
//     ... QCOMPARE(server.requests().last().header("x-token"), ...);
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const;
    QUrl url(const QString &pathAndQuery) const;

    // Answers requests with this method and path (query not included);
    // replaces an earlier route for the same pair.
    void route(const QByteArray &method, const QString &path, Handler handler);
    // Answers every request without a route; by default 404.
    void setFallback(Handler handler);

    QList<HttpRequest> requests() const;
    int requestCount(const QString &path) const;
    void clearRequests();

Q_SIGNALS:
    void requestReceived(const CastwellTest::HttpRequest &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpRequest &request);
    static void write(QTcpSocket *socket, const HttpResponse &response);

    QTcpServer m_server;
    QMap<QPair<QByteArray, QString>, Handler> m_routes;
    Handler m_fallback;
    QList<HttpRequest> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace CastwellTest

Q_DECLARE_METATYPE(CastwellTest::HttpRequest)
