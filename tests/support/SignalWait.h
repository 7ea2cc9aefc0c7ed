#pragma once

#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QThread>
#include <QVariant>
#include <QtTest>

#include <type_traits>

namespace CastwellTest {

// Records a signal's emissions like QSignalSpy, but always on the thread the
// spy belongs to (the test's): an emission on another thread is handed over
// through that thread's event loop. QSignalSpy records on the emitting thread,
// so a test thread reading it while a worker thread emits is a data race; use
// this one for signals that worker threads emit. Read it, and wait on it, on
// its own thread only. Argument types must be known to QMetaType.
class ThreadSignalSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template <typename Sender, typename Class, typename... Args>
    ThreadSignalSpy(const Sender *sender, void (Class::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, this,
            [this](Args... args) {
                QList<QVariant> values{QVariant::fromValue(std::decay_t<Args>(args))...};
                if (QThread::currentThread() == thread()) {
                    append(std::move(values));
                    return;
                }
                QMetaObject::invokeMethod(
                    this, [this, values] { append(values); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }

    // True when one more emission arrived within timeoutMs.
    bool wait(int timeoutMs = 5000)
    {
        const int before = count();
        return QTest::qWaitFor([&] { return count() > before; }, timeoutMs);
    }
};

// Waits until spy has recorded at least count emissions, or timeoutMs passed.
inline bool waitForCount(QSignalSpy &spy, int count, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < timeoutMs)
        spy.wait(int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
    return spy.count() >= count;
}

inline bool waitForCount(ThreadSignalSpy &spy, int count, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return spy.count() >= count; }, timeoutMs);
}

} // namespace CastwellTest
