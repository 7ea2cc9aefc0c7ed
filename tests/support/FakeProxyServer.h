#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace CastwellTest {

// A proxy on 127.0.0.1 (port chosen by the system) that records what passes
// through it and answers every proxied request itself with "200 OK", so a
// test can prove that a request for a host that does not exist went through
// it. Speaks HTTP proxy requests ("HEAD http://host/path HTTP/1.1") or SOCKS5
// (no authentication or any user name and password, CONNECT by name)
// followed by plain HTTP. Requests in origin form ("GET /path") are answered from the served files, so the same
// server can also stand in for a web server on the loopback interface.
// Main thread only; compiled into the tests that use it.
class FakeProxyServer : public QObject
{
    Q_OBJECT

public:
    enum class Protocol { Http, Socks5 };

    struct Request
    {
        QString method;
        QString host;   // from the absolute URL, the SOCKS5 target or the Host header
        QString path;
        QByteArray proxyAuthorization;
        bool proxied = false;
    };

    explicit FakeProxyServer(Protocol protocol = Protocol::Http, QObject *parent = nullptr);

    bool listen();
    quint16 port() const;
    QString address() const; // "127.0.0.1"

    // HTTP proxy only: answer 407 unless the request carries these Basic credentials.
    void requireCredentials(const QString &user, const QString &password);
    // Accept connections and read requests but never answer them.
    void setSilent(bool silent);
    // Body served for a path (origin form, or proxied for any host); other paths get 404.
    void serve(const QString &path, const QByteArray &body);
    // HTTP proxy only: a CONNECT to that host (any port) is tunnelled to this
    // port of 127.0.0.1 (such as a TLS server standing in for the host); a
    // CONNECT to 127.0.0.1 goes to the port asked for. Others get 404.
    void tunnel(const QString &host, quint16 port);

    QList<Request> requests() const;
    // Proxied requests that were answered with 200.
    int proxiedCount() const;

Q_SIGNALS:
    void requestReceived();

private:
    struct Connection
    {
        QByteArray buffer;
        enum class Stage { SocksGreeting, SocksPassword, SocksRequest, Http, Tunnel } stage = Stage::Http;
        QString socksHost;
        QTcpSocket *tunnel = nullptr; // owned by the client's socket
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    bool readSocksGreeting(QTcpSocket *socket, Connection &connection);
    bool readSocksPassword(QTcpSocket *socket, Connection &connection);
    bool readSocksRequest(QTcpSocket *socket, Connection &connection);
    bool readHttpRequest(QTcpSocket *socket, Connection &connection);
    bool startTunnel(QTcpSocket *socket, Connection &connection, const QByteArray &target);
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    Protocol m_protocol;
    QByteArray m_expectedAuthorization;
    bool m_silent = false;
    QHash<QString, QByteArray> m_files;
    QHash<QString, quint16> m_tunnels;
    QHash<QTcpSocket *, Connection> m_connections;
    QList<Request> m_requests;
    int m_proxiedCount = 0;
};

} // namespace CastwellTest
