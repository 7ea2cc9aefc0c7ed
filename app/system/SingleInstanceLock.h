#pragma once

#include <QString>

namespace orvel {

// One running instance per user and application name. The lock is an flock()
// on a file in the user's runtime folder: the kernel drops it when the holder
// exits or dies, so a crashed instance never blocks the next start.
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

private:
    QString m_key;
    int m_fd = -1;
};

} // namespace orvel
