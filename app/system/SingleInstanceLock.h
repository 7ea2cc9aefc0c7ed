#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace orvel {

// One running instance per user and application name. The lock is an flock()
// on a file in the user's runtime folder: the kernel drops it when the holder
// exits or dies, so a crashed instance never blocks the next start. Beside
// the lock file, the holder listens on a local socket (owner only) through
// which a refused later start asks it to bring its window forward.
// Qt main thread; listening needs the application object.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString &key);
    ~SingleInstanceLock();

    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True when this process now holds the lock (or already did); false when
    // another process holds it or the lock file cannot be opened.
    bool tryAcquire();
    bool isHeld() const;
    QString lockFilePath() const;
    QString socketPath() const;

    // Holder only: calls onRaiseRequested each time a later start asks.
    // False when the lock is not held or the socket cannot be opened.
    bool listenForLaterStarts(std::function<void()> onRaiseRequested);
    // Closes the socket; call before the application object goes.
    void stopListening();
    // A refused start: asks the holder to bring its window forward. False
    // when no holder answered within timeoutMs.
    bool askHolderToRaise(int timeoutMs = 3000) const;

private:
    QString m_key;
    int m_fd = -1;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace orvel
