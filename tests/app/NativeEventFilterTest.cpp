/*
 * Drives the Linux device-event filter with made-up add, remove and change events and checks which
 * signals come back. Each filter is given a counter that reads atomics; the filter calls it from
 * worker threads until a count moves, and its signals are then tallied by a receiver on the main
 * thread. A test therefore has to connect before it feeds an event, and has to spin the event loop
 * before it reads a tally. Changing an atomic stands for hardware coming or going.
 */
#include "NativeEventFilterLinux.h"

#include "TestMain.h"
#include "WorkerThreadMessages.h"

#include <atomic>
#include <memory>

using orvel::NativeEventFilter;
using orvel::NativeEventFilterLinux;
using Category = NativeEventFilterLinux::Category;

namespace {

// Device counts that the test moves; read on the filter's worker threads.
struct Counts
{
    // The starting values leave room to move every count down as well as up, so that both arrival
    // and removal can be played.
    std::atomic<int> cameras{1};
    std::atomic<int> recording{2};
    std::atomic<int> playout{2};
    std::atomic<int> polls{0};

    // The returned function holds a bare pointer to this object, so a Counts must outlive the
    // filter polling it. Tests with a local Counts declare it before the filter, which is then
    // destroyed first.
    NativeEventFilterLinux::DeviceCounter counter()
    {
        return [this](Category category) {
            // Counted before the category is looked at, so the total covers all three kinds.
            ++polls;
            switch (category) {
            case Category::Camera:
                return cameras.load();
            case Category::RecordingDevice:
                return recording.load();
            case Category::PlayoutDevice:
                return playout.load();
            }
            return 0;
        };
    }
};

// Counts the filter's signals as they arrive on the main thread.
struct Received : QObject
{
    int devNodes = 0;
    int camerasAdded = 0;
    int camerasRemoved = 0;
    int recording = 0;
    int playout = 0;

    // Passing this as the context makes Qt run the lambdas in this object's thread. That is why
    // plain ints are enough, and why nothing is counted until the event loop runs.
    void listen(NativeEventFilter *filter)
    {
        connect(filter, &NativeEventFilter::devNodeChanged, this, [this] { ++devNodes; });
        connect(filter, &NativeEventFilter::cameraAdded, this, [this] { ++camerasAdded; });
        connect(filter, &NativeEventFilter::cameraRemoved, this, [this] { ++camerasRemoved; });
        connect(filter, &NativeEventFilter::recordingDeviceChanged, this, [this] { ++recording; });
        connect(filter, &NativeEventFilter::playoutDeviceChanged, this, [this] { ++playout; });
    }
};

} // namespace

class NativeEventFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { CastwellTest::routeWorkerThreadMessagesToStderr(); }
    void eventsThatStartNoWait_data();
    void eventsThatStartNoWait();
    void cameraArrivalIsSignalledOnceTheCountRises();
    void cameraArrivalWithoutNewCameraStaysSilent();
    void headsetRemovalSignalsBothAudioKinds();
    void destroyedFilterEndsItsWaits();
    void udevCountsNeverFail();
};

void NativeEventFilterTest::eventsThatStartNoWait_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("subsystem");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("node");
    QTest::addColumn<int>("devNodes");

    // This row and "sound card without node" differ only in the node flag, which alone turns the
    // expected devNodeChanged count from 1 to 0.
    QTest::newRow("sound node added") << "add" << "sound" << "" << true << 1;
    QTest::newRow("camera node removed") << "remove" << "video4linux" << "" << true << 1;
    QTest::newRow("sound card without node") << "add" << "sound" << "" << false << 0;
    QTest::newRow("usb device, not an interface") << "add" << "usb" << "usb_device" << true << 0;
    QTest::newRow("interface changed") << "change" << "usb" << "usb_interface" << false << 0;
}

void NativeEventFilterTest::eventsThatStartNoWait()
{
    QFETCH(QString, action);
    QFETCH(QString, subsystem);
    QFETCH(QString, type);
    QFETCH(bool, node);
    QFETCH(int, devNodes);

    Counts counts;
    NativeEventFilterLinux filter(counts.counter());
    Received received;
    received.listen(&filter);
    QSignalSpy arrival(&filter, &NativeEventFilterLinux::deviceArrival);
    // Read after construction, so any poll made while the filter was being set up does not count
    // against the event.
    const int pollsAtStart = counts.polls;
    filter.handleDeviceEvent(action, subsystem, type, node);
    QCoreApplication::processEvents();
    QCOMPARE(received.devNodes, devNodes);
    QCOMPARE(arrival.count(), 0);
    // Two poll intervals of 50 ms, long enough for a wait started by mistake to give itself away
    // by polling.
    QTest::qWait(100);
    QCOMPARE(counts.polls.load(), pollsAtStart);
}

void NativeEventFilterTest::cameraArrivalIsSignalledOnceTheCountRises()
{
    Counts counts;
    NativeEventFilterLinux filter(counts.counter());
    Received received;
    received.listen(&filter);
    QSignalSpy arrival(&filter, &NativeEventFilterLinux::deviceArrival);

    filter.handleDeviceEvent(QStringLiteral("add"), QStringLiteral("usb"), QStringLiteral("usb_interface"), false);
    // Checked before the event loop runs, so deviceArrival has to be emitted from within
    // handleDeviceEvent itself.
    QCOMPARE(arrival.count(), 1);
    // About four polls see the camera count still at 1, which must not be reported as an arrival.
    QTest::qWait(200);
    QCOMPARE(received.camerasAdded, 0);
    counts.cameras = 2; // the camera's node shows up a little later
    QTRY_COMPARE_WITH_TIMEOUT(received.camerasAdded, 1, 2000);
    QCOMPARE(received.camerasRemoved, 0);
    QCOMPARE(received.recording, 0);
}

void NativeEventFilterTest::cameraArrivalWithoutNewCameraStaysSilent()
{
    Counts counts;
    NativeEventFilterLinux filter(counts.counter());
    Received received;
    received.listen(&filter);
    filter.handleDeviceEvent(QStringLiteral("add"), QStringLiteral("usb"), QStringLiteral("usb_interface"), false);
    // 40 polls 50 ms apart, then the wait gives up.
    QTest::qWait(2400);
    // The polls take about 2000 ms; waiting 2400 ms leaves some 400 ms of slack for scheduling
    // before the result is read.
    QCOMPARE(received.camerasAdded, 0);
    // A count that moves the wrong way is no arrival either.
    counts.cameras = 0;
    QTest::qWait(100);
    QCOMPARE(received.camerasAdded + received.camerasRemoved, 0);
}

void NativeEventFilterTest::headsetRemovalSignalsBothAudioKinds()
{
    Counts counts;
    NativeEventFilterLinux filter(counts.counter());
    Received received;
    received.listen(&filter);
    QSignalSpy removed(&filter, &NativeEventFilterLinux::deviceRemoved);
    filter.handleDeviceEvent(QStringLiteral("remove"), QStringLiteral("usb"), QStringLiteral("usb_interface"), false);
    QCOMPARE(removed.count(), 1);
    // Both audio counts drop from 2 to 1 while the camera count stays at 1, so one removal event
    // must yield two audio signals and no camera signal.
    counts.recording = 1;
    counts.playout = 1;
    QTRY_COMPARE_WITH_TIMEOUT(received.recording, 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(received.playout, 1, 3000);
    QCOMPARE(received.camerasRemoved, 0);
}

void NativeEventFilterTest::destroyedFilterEndsItsWaits()
{
    // The counts outlive the filter: jobs still queued when it goes must
    // neither keep polling nor signal through it.
    auto counts = std::make_shared<Counts>();
    Received received;
    // The function owns a share of the counts, so a poll still running on a worker after the
    // filter is deleted reads live memory.
    auto *filter = new NativeEventFilterLinux([counts](Category category) { return counts->counter()(category); });
    received.listen(filter);
    for (int i = 0; i < 3; ++i)
        filter->handleDeviceEvent(QStringLiteral("add"), QStringLiteral("usb"), QStringLiteral("usb_interface"), false);
    // Gives the waits time to start polling, so that the deletion interrupts running work and not
    // just an idle filter.
    QTest::qWait(120);
    delete filter;
    const int pollsAtDestruction = counts->polls;
    // Every count now rises, so any wait that survived the filter would find its change and
    // signal.
    counts->cameras = 5;
    counts->recording = 5;
    counts->playout = 5;
    QTest::qWait(400);
    // At most the poll in flight on each worker finishes.
    QVERIFY2(counts->polls - pollsAtDestruction <= 3, qPrintable(QString::number(counts->polls - pollsAtDestruction)));
    // The three tallies cannot be negative, so a zero sum proves that each of them is zero.
    QCOMPARE(received.camerasAdded + received.recording + received.playout, 0);
}

void NativeEventFilterTest::udevCountsNeverFail()
{
    for (Category category : {Category::Camera, Category::RecordingDevice, Category::PlayoutDevice})
        QVERIFY(NativeEventFilterLinux::udevDeviceCount(category) >= 0);
    // The real monitor can be started without a window.
    NativeEventFilterLinux filter;
    // The filter goes out of scope right after this, so stopping a started monitor is exercised
    // too.
    filter.registerEvent(nullptr);
}

CASTWELL_TEST_MAIN(NativeEventFilterTest)
#include "NativeEventFilterTest.moc"
