/*
 * Holds an flock for the life of the object and serves a local socket whose path derives from the
 * lock file's. The holder calls tryAcquire and then listenForLaterStarts; a refused process calls
 * askHolderToRaise, which sends one line and waits for the holder to hang up.
 */
#include "SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtDebug>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvel {

namespace {

// The one request a later start sends; anything else is ignored.
const QByteArray raiseRequest = QByteArrayLiteral("raise\n");

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString &key)
    : m_key(key)
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    // The socket goes while the lock is still held; otherwise a new holder could already be
    // listening on the same path when this one is cleaned up.
    stopListening();
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor releases the flock
}

QString SingleInstanceLock::lockFilePath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + m_key + QStringLiteral(".lock");
}

bool SingleInstanceLock::tryAcquire()
{
    // A second open would have its own flock and be refused by the first, even within one process.
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(lockFilePath());
    // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise hold
    // the lock on after this process ends.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qWarning() << "[Single instance] The lock file cannot be opened:" << lockFilePath();
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool SingleInstanceLock::isHeld() const
{
    return m_fd >= 0;
}

QString SingleInstanceLock::socketPath() const
{
    QString path = lockFilePath();
    // Swaps the ending, so "app.lock" becomes "app.socket" in the same folder.
    path.chop(int(qstrlen(".lock")));
    return path + QStringLiteral(".socket");
}

bool SingleInstanceLock::listenForLaterStarts(std::function<void()> onRaiseRequested)
{
    if (!isHeld())
        return false;
    stopListening();
    // The lock is held, so a socket file left there is a dead holder's.
    QLocalServer::removeServer(socketPath());
    auto server = std::make_unique<QLocalServer>();
    // Has to be set before listen, which creates the socket with these access rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath())) {
        qWarning() << "[Single instance] Later starts cannot reach this one:" << server->errorString();
        return false;
    }
    QLocalServer *listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening, onRaiseRequested] {
        while (QLocalSocket *socket = listening->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onRaiseRequested] {
                // A request may arrive in pieces; readyRead fires again when the rest is there.
                if (!socket->canReadLine())
                    return;
                if (socket->readLine(64) == raiseRequest && onRaiseRequested)
                    onRaiseRequested();
                // Hangs up after an unknown request too; this is what the sender waits for.
                socket->disconnectFromServer();
            });
        }
    });
    m_server = std::move(server);
    return true;
}

void SingleInstanceLock::stopListening()
{
    if (!m_server)
        return;
    m_server->close();
    m_server.reset();
}

// The timeout applies to each wait separately, so the default 3000 can add up to 9000 ms. True
// means the request was written; the result of the last wait does not count.
bool SingleInstanceLock::askHolderToRaise(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(raiseRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The holder hangs up once it has read the request.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

} // namespace orvel
