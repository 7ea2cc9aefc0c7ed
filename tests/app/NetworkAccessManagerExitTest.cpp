#include "NetworkAccessManager.h"
#include "NetworkAccessManagerRegistry.h"

#include "TestEnvironment.h"

#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using orvel::NetworkAccessManagerRegistry;

namespace {

// A loopback port whose connections the kernel completes and nobody ever
// answers. Plain sockets: it outlives the application object.
class SilentPort
{
public:
    SilentPort()
        : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_fd, 4) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SilentPort(const SilentPort &) = delete;
    SilentPort &operator=(const SilentPort &) = delete;

    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

} // namespace

// The process-wide services own their network instances and outlive the
// application object. This test builds and destroys the application object
// itself, so it runs without a Qt Test main.
class NetworkAccessManagerExitTest : public QObject
{
    Q_OBJECT

private slots:
    void requestsStillRunningGoWithTheApplication();
};

void NetworkAccessManagerExitTest::requestsStillRunningGoWithTheApplication()
{
    int argc = 1;
    char name[] = "NetworkAccessManagerExitTest";
    char *argv[] = {name, nullptr};
    auto app = std::make_unique<QCoreApplication>(argc, argv);

    SilentPort silent;
    QVERIFY(silent.port() != 0);
    // An owner as long-lived as a process-wide service.
    static QObject service;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/silent").arg(silent.port()));
    QPointer<QNetworkReply> reply =
        NetworkAccessManagerRegistry::instance()->manager(&service)->get(QNetworkRequest(url), 0);
    QTest::qWait(300);
    QVERIFY(reply && reply->isRunning());

    // Left to the static destructors, the reply, its manager and the HTTP
    // thread would be torn down with no application left, and leak.
    app.reset();
    QVERIFY(reply.isNull());
}

int main(int argc, char *argv[])
{
    CastwellTest::TestEnvironment environment;
    NetworkAccessManagerExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NetworkAccessManagerExitTest.moc"
