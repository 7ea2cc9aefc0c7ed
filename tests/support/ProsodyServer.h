#pragma once

#include "ThrowAwayCertificate.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace CastwellTest {

// A real XMPP server for one test: Debian's prosody, started from a throw-away
// configuration in a temporary folder (data, log, pid file and certificate
// all there), listening on 127.0.0.1 only, on free ports. One virtual host
// with required client encryption and one XEP-0114 component (the meetings
// service). Accounts are registered with prosodyctl against the same
// configuration. Stopped by its pid.
class ProsodyServer
{
public:
    // Component password of the meetings service; a test value only.
    static constexpr const char *ComponentSecret = "component-test-secret";

    explicit ProsodyServer(const QString &domain = QStringLiteral("xmpp.test"));
    ~ProsodyServer();

    ProsodyServer(const ProsodyServer &) = delete;
    ProsodyServer &operator=(const ProsodyServer &) = delete;

    // The component's JID ("meetings." + label + ".service." + domain) must be
    // set before start().
    void setComponentJid(const QString &jid);
    // Whether client streams are offered TLS at all (default true, and then
    // required); set before start().
    void setTlsOffered(bool offered);

    // Writes the configuration (fresh ports), starts prosody and waits until
    // both ports accept. False with errorString() on failure.
    bool start();
    bool registerAccount(const QString &user, const QString &password);
    // Ends prosody with SIGTERM (SIGKILL after a grace period).
    void stop();
    // Ends prosody at once (SIGKILL): every stream breaks without a goodbye.
    void kill();
    // SIGSTOP / SIGCONT: connections are accepted by the kernel, nothing answers.
    void pause();
    void resume();

    bool isRunning() const;
    qint64 pid() const;
    QString domain() const;
    QString componentJid() const;
    quint16 clientPort() const;
    quint16 componentPort() const;
    ThrowAwayCertificate certificate() const;
    QString errorString() const;
    QString logText() const;

private:
    bool writeConfiguration();
    bool runProsodyctl(const QStringList &arguments);
    QString configPath() const;

    QTemporaryDir m_dir;
    QString m_domain;
    QString m_componentJid;
    bool m_tlsOffered = true;
    ThrowAwayCertificate m_certificate;
    QProcess m_process;
    quint16 m_clientPort = 0;
    quint16 m_componentPort = 0;
    QString m_errorString;
};

} // namespace CastwellTest
