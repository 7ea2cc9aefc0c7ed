#pragma once

#include <QSignalSpy>
#include <QtTest>

namespace CastwellTest {

// Waits until spy has recorded at least count emissions, or timeoutMs passed.
inline bool waitForCount(QSignalSpy &spy, int count, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < timeoutMs)
        spy.wait(int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
    return spy.count() >= count;
}

} // namespace CastwellTest
