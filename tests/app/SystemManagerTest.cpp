/*
 * Tests SystemManager with a fake audio engine, a hand-driven event filter and a scripted audio
 * monitor, so device lists, hot-plug handling and system facts can be checked without sound
 * hardware. A typical test fills the engine's lists, builds a manager, hands it the device service
 * through setDevices, then calls a method or raises a signal and reads the outcome from signal
 * spies. The engine binding and the stored device choices live in singletons, so init and cleanup
 * set them up and undo them around each test. Signals raised from another thread reach the manager
 * only while the test runs the event loop.
 */
#include "AudioMonitor.h"
#include "NativeEventFilter.h"
#include "NativeEventFilterLinux.h"
#include "SettingsManager.h"
#include "SystemManager.h"

#include "LocalAudio.h"
#include "LocalSystemDevices.h"

#include "FakeAudioBackend.h"
#include "SignalWait.h"
#include "TestMain.h"
#include "WorkerThreadMessages.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

using CastwellTest::FakeAudioBackend;
using orvel::SettingsManager;
using orvel::SystemManager;

namespace {

// Stands in for the platform filter; its signals are raised from another
// thread, as the device waits do.
class ThreadedFilter : public orvel::NativeEventFilter
{
public:
    void registerEvent(QWindow *) override { ++registrations; }
    // Takes the signal as a member pointer so that one helper can raise different ones. The join
    // means the emission is over on return, but a receiver with a queued connection has not run
    // yet: the caller must still let the event loop turn.
    void emitFromWorker(void (orvel::NativeEventFilter::*signal)())
    {
        std::thread worker([this, signal] { (this->*signal)(); });
        worker.join();
    }
    int registrations = 0;
};

// Counts the manager's calls and reports nothing by itself. Tests keep the raw pointer and emit
// the monitor's signals by hand, which is valid only while the manager that was given the monitor
// is alive.
class ScriptedAudioMonitor : public orvel::AudioMonitor
{
public:
    int start() override { ++starts; return 0; }
    void watchDefaultOutputDevice() override { ++watches; }
    void unwatchDefaultOutputDevice() override {}
    void stop() override { ++stops; }
    QString defaultOutputDeviceId() const override { return QString(); }
    int starts = 0;
    int watches = 0;
    int stops = 0;
};

} // namespace

// Qt Test runs the private slots in the order of declaration: initTestCase once, init and cleanup
// around each test and each data row. A slot ending in _data fills the table for the slot of the
// same name.
class SystemManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refreshDevicesTakesOnlyPlayoutDevices_data();
    void refreshDevicesTakesOnlyPlayoutDevices();
    void deviceNodeChanges_data();
    void deviceNodeChanges();
    void workerThreadNotificationsArriveOnTheMainThread();
    void defaultSpeakerAndVolumeAreForwarded();
    void storedSpeakerStaysInUseWhenTheWatchStarts();
    void destroyedManagerCancelsPendingDeviceWaits();
    void networkMonitorStartsOnceAndAppliesTheProxySilently();
    void platformFactsAreLinux();
    void withoutDeviceServiceDevicesAreEmpty();

private:
    // A member rather than a local, because LocalAudio is given its address in init and keeps it
    // bound until cleanup.
    FakeAudioBackend m_audio;
};

void SystemManagerTest::initTestCase()
{
    CastwellTest::routeWorkerThreadMessagesToStderr();
    // The names are set before SettingsManager is first touched here, since a QSettings built
    // without arguments takes its storage place from them.
    QCoreApplication::setOrganizationName(QStringLiteral("System Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("SystemManagerTest"));
    // No proxy: applying the stored settings then makes no request.
    SettingsManager::instance()->setProxyType(0);
}

void SystemManagerTest::init()
{
    // Assigning a fresh value clears what the last test left but keeps the object's address, so
    // the pointer bound on the next line refers to the same engine each time.
    m_audio = FakeAudioBackend();
    orvel::LocalAudio::instance()->bindEngine(&m_audio);
    // The settings object outlives each test, and a speaker stored by one row would otherwise
    // steer the choice made in the next.
    SettingsManager::instance()->setPlayoutDevice(QString());
    SettingsManager::instance()->setRecordingDevice(QString());
}

void SystemManagerTest::cleanup()
{
    // Runs after failed tests too, so the singleton is not left pointing at an engine that goes
    // away with the test object.
    orvel::LocalAudio::instance()->bindEngine(nullptr);
}

void SystemManagerTest::refreshDevicesTakesOnlyPlayoutDevices_data()
{
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("storedChoice");
    QTest::addColumn<QString>("chosen");

    // With no stored choice the first entry wins, and it is also written to the settings: the test
    // reads "Speakers" back from playoutDevice.
    QTest::newRow("nothing stored: the first") << QStringList{"Speakers", "Headset"} << "" << "Speakers";
    QTest::newRow("stored and present") << QStringList{"Speakers", "Headset"} << "Headset" << "Headset";
    QTest::newRow("stored but gone") << QStringList{"Speakers", "Headset"} << "HDMI" << "Speakers";
    // Names are matched with their case: "headset" is not found in the list, so the choice falls
    // to the first entry, just as for "HDMI".
    QTest::newRow("case differs: gone") << QStringList{"Speakers", "Headset"} << "headset" << "Speakers";
    // An empty list must not wipe the stored choice, so a headset that comes back later can be
    // picked again.
    QTest::newRow("no devices keep the choice") << QStringList{} << "Headset" << "Headset";
}

void SystemManagerTest::refreshDevicesTakesOnlyPlayoutDevices()
{
    QFETCH(QStringList, outputs);
    QFETCH(QString, storedChoice);
    QFETCH(QString, chosen);

    m_audio.outputs = outputs;
    // A microphone is present on purpose. Without one, the empty input list checked below would
    // prove nothing.
    m_audio.inputs = QStringList{QStringLiteral("Microphone")};
    SettingsManager::instance()->setPlayoutDevice(storedChoice);
    auto *monitor = new ScriptedAudioMonitor;
    SystemManager manager(nullptr, monitor);
    manager.setDevices(orvel::LocalSystemDevices::instance());
    // The spies are attached after setDevices, so the counts of 1 and 0 below belong to
    // refreshDevices alone.
    QSignalSpy outputsChanged(&manager, &SystemManager::outputDevicesChanged);
    QSignalSpy outputChanged(&manager, &SystemManager::outputDeviceChanged);
    QSignalSpy inputsChanged(&manager, &SystemManager::inputDevicesChanged);

    manager.refreshDevices();
    QCOMPARE(manager.outputDevices(), outputs);
    QCOMPARE(SettingsManager::instance()->playoutDevice(), chosen);
    // In the row without devices the stored choice is still "Headset", but it is not among the
    // outputs, so the device in use must be reported as empty.
    QCOMPARE(manager.outputDevice(), outputs.contains(chosen) ? chosen : QString());
    QCOMPARE(outputsChanged.count(), 1);
    QCOMPARE(outputChanged.count(), 1);
    // This build has no VoIP: microphones and cameras are left alone.
    QCOMPARE(inputsChanged.count(), 0);
    QVERIFY(manager.inputDevices().isEmpty());
    QCOMPARE(monitor->watches, 1);
}

// The column current is an index into before. The column newDevice is compared only in rows that
// expect an announcement.
void SystemManagerTest::deviceNodeChanges_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("newDevice");

    const QStringList two{"Speakers", "Headset"};
    QTest::newRow("arrival, current stays") << two << 0 << QStringList{"Speakers", "Headset", "Dock"} << true << "Speakers";
    // Index 1 is "Headset", which is missing from the new list, so the announcement has to name
    // the remaining "Speakers".
    QTest::newRow("current removed, one left") << two << 1 << QStringList{"Speakers"} << true << "Speakers";
    // Losing the last device is still announced, with an empty name because there is nothing to
    // switch to.
    QTest::newRow("last removed") << QStringList{"Headset"} << 0 << QStringList{} << true << "";
    // Two devices before and two after: no signal is expected, and the manager goes on listing
    // "Headset" rather than "USB Audio".
    QTest::newRow("swapped, same count") << two << 1 << QStringList{"Speakers", "USB Audio"} << false << "";
}

void SystemManagerTest::deviceNodeChanges()
{
    QFETCH(QStringList, before);
    QFETCH(int, current);
    QFETCH(QStringList, after);
    QFETCH(bool, announced);
    QFETCH(QString, newDevice);

    m_audio.outputs = before;
    // Speakers and microphones get the same names, so one set of columns serves the checks in both
    // directions.
    m_audio.inputs = before;
    SystemManager manager(nullptr, nullptr);
    manager.setDevices(orvel::LocalSystemDevices::instance());
    manager.refreshDevices();
    // The microphone list is taken over by a recording-device notification.
    QMetaObject::invokeMethod(&manager, "onInputDevicesChanged");
    // Set after the first refresh, so that the speaker chosen by that refresh cannot replace the
    // index the row asks for.
    m_audio.output = current;
    m_audio.input = current;

    // The devices change, then the filter reports a device node change.
    m_audio.outputs = after;
    m_audio.inputs = after;
    // Plays the engine's part when its current device vanishes. For "last removed", index 0 is
    // "Headset", the new list is empty, and both indexes become -1.
    if (!after.contains(before.value(current))) {
        m_audio.output = -1;
        m_audio.input = -1;
    }
    // Created after the starting lists were taken over, so those earlier changes are not counted.
    QSignalSpy newOutput(&manager, &SystemManager::newOutputDevice);
    QSignalSpy newInput(&manager, &SystemManager::newInputDevice);
    QSignalSpy outputs(&manager, &SystemManager::outputDevicesChanged);
    // The slot is called by name, and invokeMethod returns false if no such slot exists. Manager
    // and test share a thread, so the call is direct and its effects can be checked at once.
    QVERIFY(QMetaObject::invokeMethod(&manager, "onDeviceNodeChanged"));

    QCOMPARE(newOutput.count(), announced ? 1 : 0);
    QCOMPARE(newInput.count(), announced ? 1 : 0);
    QCOMPARE(outputs.count(), announced ? 1 : 0);
    // Guards the at(0) calls, which need at least one recorded signal.
    if (announced) {
        QCOMPARE(newOutput.at(0).at(0).toString(), newDevice);
        QCOMPARE(newInput.at(0).at(0).toString(), newDevice);
    }
    QCOMPARE(manager.outputDevices(), announced ? after : before);
}

void SystemManagerTest::workerThreadNotificationsArriveOnTheMainThread()
{
    m_audio.outputs = QStringList{QStringLiteral("Speakers")};
    auto *filter = new ThreadedFilter;
    SystemManager manager(filter, nullptr);
    manager.setDevices(orvel::LocalSystemDevices::instance());
    QCOMPARE(filter->registrations, 1);
    manager.refreshDevices();

    QThread *receivedOn = nullptr;
    connect(&manager, &SystemManager::outputDevicesChanged, this, [&receivedOn] { receivedOn = QThread::currentThread(); });
    QSignalSpy cameras(&manager, &SystemManager::cameraDevicesChanged);
    // The engine's list grows without a refresh from the test, so the size of 2 checked at the end
    // can only come from the manager reacting to the signal.
    m_audio.outputs << QStringLiteral("Headset");
    filter->emitFromWorker(&orvel::NativeEventFilter::playoutDeviceChanged);
    filter->emitFromWorker(&orvel::NativeEventFilter::cameraAdded);
    // Waiting runs the event loop, without which calls queued from the worker would never be
    // delivered.
    QVERIFY(QTest::qWaitFor([&] { return receivedOn != nullptr; }, 2000));
    QCOMPARE(receivedOn, QThread::currentThread());
    QVERIFY(CastwellTest::waitForCount(cameras, 1, 2000));
    QCOMPARE(manager.outputDevices().size(), 2);
}

void SystemManagerTest::defaultSpeakerAndVolumeAreForwarded()
{
    auto *monitor = new ScriptedAudioMonitor;
    {
        // The manager owns the monitor and deletes it.
        SystemManager manager(nullptr, monitor);
        manager.setDevices(orvel::LocalSystemDevices::instance());
        QCOMPARE(monitor->starts, 1);
        QSignalSpy defaultOutput(&manager, &SystemManager::defaultOutputDeviceChanged);
        QSignalSpy volume(&manager, &SystemManager::systemAudioChanged);

        // This flag is expected to come back as the second argument of defaultOutputDeviceChanged,
        // checked below as false.
        m_audio.enabled = false;
        std::thread soundThread([monitor] {
            // The first report is forwarded here because refreshDevices was not called. Compare
            // storedSpeakerStaysInUseWhenTheWatchStarts, where the first report after a refresh is
            // held back.
            Q_EMIT monitor->defaultOutputDeviceChanged(QStringLiteral("alsa_output.usb-headset"));
            Q_EMIT monitor->audioChanged(0.25f, true);
        });
        soundThread.join();
        QVERIFY(CastwellTest::waitForCount(defaultOutput, 1, 2000));
        QVERIFY(CastwellTest::waitForCount(volume, 1, 2000));
        QCOMPARE(defaultOutput.at(0).at(0).toString(), QStringLiteral("alsa_output.usb-headset"));
        QCOMPARE(defaultOutput.at(0).at(1).toBool(), false);
        QCOMPARE(volume.at(0).at(0).toFloat(), 0.25f);
        QCOMPARE(volume.at(0).at(1).toBool(), true);

        // The opposite direction: an id given to the manager must reach the engine unchanged.
        manager.setDefaultOutputDevice(QStringLiteral("alsa_output.usb-headset"));
        QCOMPARE(m_audio.defaultOutput, QStringLiteral("alsa_output.usb-headset"));
    }
}

void SystemManagerTest::storedSpeakerStaysInUseWhenTheWatchStarts()
{
    m_audio.outputs = QStringList{QStringLiteral("Speakers"), QStringLiteral("Headset")};
    // The engine starts on index 0, "Speakers", so finding "Headset" in use after the refresh
    // shows that the stored choice was applied.
    m_audio.output = 0;
    // Chosen in an earlier run; the system's default is the other one.
    SettingsManager::instance()->setPlayoutDevice(QStringLiteral("Headset"));
    auto *monitor = new ScriptedAudioMonitor;
    SystemManager manager(nullptr, monitor);
    manager.setDevices(orvel::LocalSystemDevices::instance());
    QSignalSpy defaultOutput(&manager, &SystemManager::defaultOutputDeviceChanged);
    manager.refreshDevices();
    QCOMPARE(monitor->watches, 1);
    QCOMPARE(manager.outputDevice(), QStringLiteral("Headset"));

    // The watch names the default it starts from, then the default changes
    // (from the sound thread, as the monitor reports).
    std::thread soundThread([monitor] {
        // Two reports, one expected signal: "speakers-sink" is only the starting point and is
        // swallowed, while "hdmi-sink" is a real change and is passed on.
        Q_EMIT monitor->defaultOutputDeviceChanged(QStringLiteral("speakers-sink"));
        Q_EMIT monitor->defaultOutputDeviceChanged(QStringLiteral("hdmi-sink"));
    });
    soundThread.join();
    QVERIFY(CastwellTest::waitForCount(defaultOutput, 1, 2000));
    // The wait returns at the first signal. Delivering what is still queued makes the following
    // count of 1 also rule out a late second one.
    QCoreApplication::processEvents();
    QCOMPARE(defaultOutput.count(), 1);
    QCOMPARE(defaultOutput.at(0).at(0).toString(), QStringLiteral("hdmi-sink"));
    QCOMPARE(manager.outputDevice(), QStringLiteral("Headset"));
    // A change of the system default is only reported; it must not be written back to the engine.
    QVERIFY(m_audio.defaultOutput.isEmpty());
}

void SystemManagerTest::destroyedManagerCancelsPendingDeviceWaits()
{
    // Both counters are shared with the filter's callback, whose copies keep them alive whichever
    // side ends first. They are atomic because the callback may run on another thread.
    auto recording = std::make_shared<std::atomic<int>>(1);
    auto polls = std::make_shared<std::atomic<int>>(0);
    auto *filter = new orvel::NativeEventFilterLinux([recording, polls](orvel::NativeEventFilterLinux::Category) {
        ++*polls;
        return recording->load();
    });
    // Built with new because the test has to destroy the manager halfway, while the waits begun by
    // the device event are still pending.
    auto *manager = new SystemManager(filter, nullptr);
    manager->setDevices(orvel::LocalSystemDevices::instance());
    int inputsChanged = 0;
    connect(manager, &SystemManager::inputDevicesChanged, this, [&inputsChanged] { ++inputsChanged; });
    filter->handleDeviceEvent(QStringLiteral("add"), QStringLiteral("usb"), QStringLiteral("usb_interface"), false);
    QTest::qWait(100);

    delete manager;
    const int pollsAtDestruction = *polls;
    *recording = 3;
    // Together with the changed number above, this gives a wait that survived the manager
    // something to find and report.
    m_audio.inputs = QStringList{QStringLiteral("Microphone")};
    QTest::qWait(400);
    // Up to three polls are tolerated for waits already under way at destruction; a wait that went
    // on polling would exceed that.
    QVERIFY(*polls - pollsAtDestruction <= 3);
    QCOMPARE(inputsChanged, 0);
}

void SystemManagerTest::networkMonitorStartsOnceAndAppliesTheProxySilently()
{
    SystemManager manager(nullptr, nullptr);
    manager.setDevices(orvel::LocalSystemDevices::instance());
    QVERIFY(!manager.online());
    QSignalSpy ip(&manager, &SystemManager::ipChanged);
    QSignalSpy proxyConfigured(manager.proxy(), &orvel::ProxyUtils::proxyConfigured);
    // Called twice on purpose. Each call announces the address, giving two ipChanged signals, but
    // the second must not create another monitor, hence two direct children in all.
    manager.initNetworkMonitor();
    manager.initNetworkMonitor();
    QCOMPARE(ip.count(), 2);
    QCOMPARE(manager.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 2); // proxy and monitor
    // The proxy type was set to 0 in initTestCase; applying it must leave NoProxy in force without
    // raising the signal.
    QCOMPARE(proxyConfigured.count(), 0);
    QCOMPARE(manager.proxy()->proxyType(), orvel::ProxyUtils::NoProxy);
    // Rules out a loopback address. An empty one passes, so the test does not need a machine with
    // a network.
    QVERIFY(!manager.ip().startsWith(QStringLiteral("127.")));
}

void SystemManagerTest::platformFactsAreLinux()
{
    SystemManager manager(nullptr, nullptr);
    manager.setDevices(orvel::LocalSystemDevices::instance());
    QCOMPARE(manager.type(), SystemManager::Linux);
    QCOMPARE(manager.device(), SystemManager::PC);
    QCOMPARE(manager.name(), QHostInfo::localHostName());
    QVERIFY(!manager.accessPoint());
}

// Until the meeting layer hands over its devices the manager lists none and
// its device writes go nowhere, instead of reaching a missing service.
void SystemManagerTest::withoutDeviceServiceDevicesAreEmpty()
{
    // The engine does have devices, so the empty lists below come from the missing setDevices call
    // and not from an empty engine.
    m_audio.outputs = QStringList{QStringLiteral("Speakers")};
    m_audio.inputs = QStringList{QStringLiteral("Microphone")};
    SettingsManager::instance()->setPlayoutDevice(QStringLiteral("Headset"));
    SystemManager manager(nullptr, nullptr);
    QSignalSpy outputsChanged(&manager, &SystemManager::outputDevicesChanged);

    manager.refreshDevices();
    manager.setOutputDevice(QStringLiteral("Speakers"));
    QVERIFY(manager.outputDevices().isEmpty());
    QVERIFY(manager.outputDevice().isEmpty());
    QVERIFY(manager.cameraDevices().isEmpty());
    QCOMPARE(outputsChanged.count(), 0);
    QCOMPARE(SettingsManager::instance()->playoutDevice(), QStringLiteral("Headset"));
    // The index still has its starting value, which shows that setOutputDevice did not get through
    // to the engine.
    QCOMPARE(m_audio.output, -1);

    // The same manager must recover once it has the service; it need not be built again.
    manager.setDevices(orvel::LocalSystemDevices::instance());
    manager.refreshDevices();
    QCOMPARE(manager.outputDevices(), QStringList{QStringLiteral("Speakers")});
}

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
CASTWELL_TEST_MAIN(SystemManagerTest)
#include "SystemManagerTest.moc"
