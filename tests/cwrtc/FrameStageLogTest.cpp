/*
 * Exercises a log that joins the times of one frame's processing steps into a single entry, found
 * by the frame's capture time. The log is one shared instance, so each test starts it for itself,
 * and cleanup stops and empties it again. Times go in through record and a tag computed from the
 * pixels through tag; take hands the entries out. A step or tag that was not noted reads -1.
 */
#include "FrameStageLog.h"

#include "TestMain.h"

#include <thread>

using cwrtc::FrameStageLog;

class FrameStageLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void offRecordsNothing();
    void stepsOfOneFrameJoin_data();
    void stepsOfOneFrameJoin();
    void takeEmptiesTheLog();
};

// QtTest runs this after each test function and each data row, failed ones included. Stopping
// comes before taking, so that nothing recorded in between is left for the next test.
void FrameStageLogTest::cleanup()
{
    FrameStageLog::instance().stop();
    FrameStageLog::instance().take();
}

void FrameStageLogTest::offRecordsNothing()
{
    FrameStageLog &log = FrameStageLog::instance();
    int tagged = 0;
    // Counts its calls, which shows that a stopped log does not even compute a tag, beyond storing
    // none.
    log.start([&tagged](const uint8_t *, int, int, int) { return int64_t(++tagged); });
    log.stop();
    const uint8_t pixel[4] = {};
    log.record(1000, FrameStageLog::Captured, 1200);
    log.tag(1000, pixel, 4, 1, 1);
    QVERIFY(log.take().empty());
    QCOMPARE(tagged, 0);
}

void FrameStageLogTest::stepsOfOneFrameJoin_data()
{
    QTest::addColumn<bool>("fromOtherThreads");
    QTest::newRow("one thread") << false;
    // The capturer and the encoder note their steps on threads of their own.
    QTest::newRow("capture and encoder threads") << true;
}

void FrameStageLogTest::stepsOfOneFrameJoin()
{
    QFETCH(bool, fromOtherThreads);
    FrameStageLog &log = FrameStageLog::instance();
    // The tag is the first pixel byte, so the pixel below must give 42.
    log.start([](const uint8_t *argb, int, int, int) { return int64_t(argb[0]); });
    const uint8_t pixel[4] = {42, 0, 0, 0};
    const auto capture = [&] {
        log.record(5000, FrameStageLog::CaptureStarted, 5000);
        log.record(5000, FrameStageLog::Captured, 5800);
        log.tag(5000, pixel, 4, 1, 1);
        // A second frame without tag or encoding: its entry must keep -1 for both and not pick up
        // values of frame 5000.
        log.record(7000, FrameStageLog::Captured, 7700);
    };
    const auto encode = [&] {
        log.record(5000, FrameStageLog::Encoded, 9000);
        // An encoder reporting the frame in parts: its first part counts.
        log.record(5000, FrameStageLog::Encoded, 9500);
    };
    if (fromOtherThreads) {
        // Each thread is joined before the next one starts, so the order of steps is fixed and
        // both rows expect the same entries.
        std::thread captureThread(capture);
        captureThread.join();
        std::thread encoderThread(encode);
        encoderThread.join();
    } else {
        capture();
        encode();
    }

    const std::vector<FrameStageLog::Entry> entries = log.take();
    QCOMPARE(int(entries.size()), 2);
    const FrameStageLog::Entry &first = entries[0];
    QCOMPARE(first.captureUs, int64_t(5000));
    QCOMPARE(first.tag, int64_t(42));
    QCOMPARE(first.atUs[FrameStageLog::CaptureStarted], int64_t(5000));
    QCOMPARE(first.atUs[FrameStageLog::Captured], int64_t(5800));
    QCOMPARE(first.atUs[FrameStageLog::Encoded], int64_t(9000));
    QCOMPARE(first.atUs[FrameStageLog::Converted], int64_t(-1));
    QCOMPARE(entries[1].captureUs, int64_t(7000));
    QCOMPARE(entries[1].tag, int64_t(-1));
    QCOMPARE(entries[1].atUs[FrameStageLog::Encoded], int64_t(-1));
}

void FrameStageLogTest::takeEmptiesTheLog()
{
    FrameStageLog &log = FrameStageLog::instance();
    // Times are recorded without a tag function too.
    log.start(nullptr);
    log.record(1, FrameStageLog::Packetized, 2);
    QCOMPARE(int(log.take().size()), 1);
    QVERIFY(log.take().empty());
    // The same capture time again after a take is a new frame.
    log.record(1, FrameStageLog::Packetized, 3);
    const std::vector<FrameStageLog::Entry> again = log.take();
    QCOMPARE(int(again.size()), 1);
    // Had the old entry survived the take, its time 2 would stand here, since a repeated step
    // keeps its first time.
    QCOMPARE(again[0].atUs[FrameStageLog::Packetized], int64_t(3));
}

CASTWELL_TEST_MAIN(FrameStageLogTest)
#include "FrameStageLogTest.moc"
