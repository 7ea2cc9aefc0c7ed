/*
 * Runs a prosody process for a test and hands out the ports, certificate and log text that the
 * test needs. start() writes key, certificate and configuration into the temporary folder,
 * launches the program on that configuration and polls both ports until they accept. Registration
 * runs prosodyctl on the same file, so both programs share one data folder and accounts may be
 * registered before or after the start. Methods that return false leave the reason in
 * m_errorString. Calls block the calling thread, with a time limit on each wait.
 */
#include "ProsodyServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <signal.h>

namespace CastwellTest {

namespace {

// Binding port 0 makes the kernel pick an unused port. The probe closes on return, which frees the
// port for prosody to bind. 0 means that no port could be had.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Tells whether a listener takes connections, waiting at most 200 ms. The connection is aborted at
// once, without any XMPP exchange.
bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const bool open = socket.waitForConnected(200);
    socket.abort();
    return open;
}

// Replaces an existing file, so a later start leaves nothing of the previous configuration behind.
// A short write counts as failure.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A Lua string literal.
QString lua(const QString &text)
{
    // Backslashes must be doubled before quotes are escaped. The text a"b becomes "a\"b"; in the
    // other order the backslash added for the quote would itself be doubled, and the quote would
    // end the Lua string early.
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

ProsodyServer::ProsodyServer(const QString &domain)
    : m_dir(QDir::tempPath() + QStringLiteral("/castwell-prosody-XXXXXX"))
    , m_domain(domain)
    , m_componentJid(QStringLiteral("meetings.service.") + domain)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

// Prosody has to end here, while its folder still exists: m_dir deletes the folder when the
// members are destroyed after this body.
ProsodyServer::~ProsodyServer()
{
    stop();
}

void ProsodyServer::setComponentJid(const QString &jid)
{
    m_componentJid = jid;
}

// False moves "tls" from the enabled to the disabled modules, drops the encryption requirement and
// permits plain authentication on unencrypted streams. All four settings change together, as a
// client could not log in with a password mechanism on a stream that still demanded TLS. The value
// is read when the configuration is written.
void ProsodyServer::setTlsOffered(bool offered)
{
    m_tlsOffered = offered;
}

QString ProsodyServer::configPath() const
{
    return m_dir.filePath(QStringLiteral("prosody.cfg.lua"));
}

// Each call picks new ports and overwrites the configuration, but keeps the data folder and a
// certificate already generated. After a restart the accounts and the certificate are therefore
// the same while the port numbers may differ.
bool ProsodyServer::writeConfiguration()
{
    if (!m_dir.isValid()) {
        m_errorString = QStringLiteral("no temporary folder");
        return false;
    }
    if (!m_certificate.isValid()) {
        m_certificate = ThrowAwayCertificate::generate(m_domain);
        if (!m_certificate.isValid()) {
            m_errorString = m_certificate.errorString();
            return false;
        }
    }
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("certs"));
    const QString keyPath = m_dir.filePath(QStringLiteral("server.key"));
    const QString certificatePath = m_dir.filePath(QStringLiteral("server.crt"));
    if (!writeFile(keyPath, m_certificate.privateKey().toPem())
        || !writeFile(certificatePath, m_certificate.certificate().toPem())) {
        m_errorString = QStringLiteral("cannot write the certificate");
        return false;
    }
    // The private key is readable and writable by its owner only.
    QFile::setPermissions(keyPath, QFile::ReadOwner | QFile::WriteOwner);

    // The first probe is closed before the second opens, so the kernel may return the same number
    // twice. The check below refuses that, since client and component listeners need separate
    // ports.
    m_clientPort = freeLoopbackPort();
    m_componentPort = freeLoopbackPort();
    if (!m_clientPort || !m_componentPort || m_clientPort == m_componentPort) {
        m_errorString = QStringLiteral("no free loopback port");
        return false;
    }

    // Tests run as root in CI: prosody would otherwise switch to its system
    // user, which cannot write this folder. Nothing listens beyond 127.0.0.1;
    // server-to-server, HTTP and direct TLS are off.
    const QString config = QStringLiteral(
        "run_as_root = true\n"
        "daemonize = false\n"
        "pidfile = %1\n"
        "data_path = %2\n"
        "certificates = %3\n"
        "log = { { levels = { min = \"info\" }, to = \"file\", filename = %4 } }\n"
        "interfaces = { \"127.0.0.1\" }\n"
        "local_interfaces = { \"127.0.0.1\" }\n"
        "c2s_interfaces = { \"127.0.0.1\" }\n"
        "c2s_ports = { %5 }\n"
        "c2s_direct_tls_ports = { }\n"
        "legacy_ssl_ports = { }\n"
        "component_interfaces = { \"127.0.0.1\" }\n"
        "component_ports = { %6 }\n"
        "s2s_ports = { }\n"
        "http_ports = { }\n"
        "https_ports = { }\n"
        "modules_enabled = { \"roster\", \"saslauth\", \"disco\", \"ping\"%12 }\n"
        "modules_disabled = { \"s2s\", \"offline\"%13 }\n"
        "c2s_require_encryption = %14\n"
        "allow_unencrypted_plain_auth = %15\n"
        "authentication = \"internal_hashed\"\n"
        "ssl = { key = %7, certificate = %8 }\n"
        "VirtualHost %9\n"
        "Component %10\n"
        "    component_secret = %11\n")
        .arg(lua(m_dir.filePath(QStringLiteral("prosody.pid"))), lua(m_dir.filePath(QStringLiteral("data"))),
             lua(m_dir.filePath(QStringLiteral("certs"))), lua(m_dir.filePath(QStringLiteral("prosody.log"))),
             QString::number(m_clientPort), QString::number(m_componentPort), lua(keyPath), lua(certificatePath),
             lua(m_domain))
        .arg(lua(m_componentJid), lua(QLatin1String(ComponentSecret)),
             m_tlsOffered ? QStringLiteral(", \"tls\"") : QString(),
             m_tlsOffered ? QString() : QStringLiteral(", \"tls\""),
             m_tlsOffered ? QStringLiteral("true") : QStringLiteral("false"),
             m_tlsOffered ? QStringLiteral("false") : QStringLiteral("true"));
    if (!writeFile(configPath(), config.toUtf8())) {
        m_errorString = QStringLiteral("cannot write the configuration");
        return false;
    }
    return true;
}

// A running server is left as it is, with its ports and configuration. Read clientPort() and
// componentPort() after this returns true, because they are chosen anew for each launch.
bool ProsodyServer::start()
{
    if (isRunning())
        return true;
    if (!writeConfiguration())
        return false;
    m_process.start(QStringLiteral("prosody"), {QStringLiteral("--config"), configPath(), QStringLiteral("-F")});
    if (!m_process.waitForStarted(5000)) {
        m_errorString = QStringLiteral("prosody did not start: ") + m_process.errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (m_process.state() != QProcess::Running) {
            m_errorString = QStringLiteral("prosody ended: ") + QString::fromLocal8Bit(m_process.readAll()) + logText();
            return false;
        }
        // A started process is not yet a listening one, and the two ports may open at different
        // moments, so both must accept in the same round.
        if (accepts(m_clientPort) && accepts(m_componentPort))
            return true;
        QThread::msleep(50);
    }
    m_errorString = QStringLiteral("prosody did not listen in time: ") + logText();
    stop();
    return false;
}

bool ProsodyServer::runProsodyctl(const QStringList &arguments)
{
    QProcess prosodyctl;
    prosodyctl.setProcessChannelMode(QProcess::MergedChannels);
    prosodyctl.start(QStringLiteral("prosodyctl"), QStringList{QStringLiteral("--config"), configPath()} + arguments);
    // waitForFinished() is also false when the program could not be started. The exit code has a
    // meaning only after a normal exit, hence the order of the tests.
    if (!prosodyctl.waitForFinished(20000) || prosodyctl.exitStatus() != QProcess::NormalExit
        || prosodyctl.exitCode() != 0) {
        m_errorString = QStringLiteral("prosodyctl failed: ") + QString::fromLocal8Bit(prosodyctl.readAll());
        return false;
    }
    return true;
}

// Before the first start there is no configuration yet, so one is written here. start() later
// replaces it with new ports, but the account stays valid because the data path is unchanged.
bool ProsodyServer::registerAccount(const QString &user, const QString &password)
{
    if (!QFile::exists(configPath()) && !writeConfiguration())
        return false;
    return runProsodyctl({QStringLiteral("register"), user, m_domain, password});
}

void ProsodyServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A process held by SIGSTOP does not act on SIGTERM until it is continued. Without this,
    // stopping a paused server would use up the five seconds and end in SIGKILL.
    resume();
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void ProsodyServer::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

void ProsodyServer::pause()
{
    // The global ::kill must be named in full, since the member kill() hides it. The running check
    // keeps a process id of 0, which would signal the test's own process group, out of the call.
    if (isRunning())
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void ProsodyServer::resume()
{
    if (isRunning())
        ::kill(pid_t(m_process.processId()), SIGCONT);
}

bool ProsodyServer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

qint64 ProsodyServer::pid() const
{
    return m_process.processId();
}

QString ProsodyServer::domain() const
{
    return m_domain;
}

QString ProsodyServer::componentJid() const
{
    return m_componentJid;
}

quint16 ProsodyServer::clientPort() const
{
    return m_clientPort;
}

quint16 ProsodyServer::componentPort() const
{
    return m_componentPort;
}

ThrowAwayCertificate ProsodyServer::certificate() const
{
    return m_certificate;
}

QString ProsodyServer::errorString() const
{
    return m_errorString;
}

// Reads the file anew at each call, and gives an empty string while there is no log yet.
QString ProsodyServer::logText() const
{
    QFile log(m_dir.filePath(QStringLiteral("prosody.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace CastwellTest
