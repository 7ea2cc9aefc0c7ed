/*
 * Turns udev events into device signals. The socket notifier runs onMonitorReadable, which unpacks
 * one event for handleDeviceEvent; a camera or sound node is signalled at once, while a USB
 * interface also queues one counting job on each of three workers. Those jobs work on Shared, not
 * on the filter: it holds the last counts, the cancel flag and the pointer to signal through, and
 * it lives until the last job lets go of it. The first counts are taken in the constructor, but
 * events arrive only once registerEvent has set up the monitor.
 */
#include "NativeEventFilterLinux.h"

#include "WorkerExecutor.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QString>

#include <libudev.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace orvel {

namespace {

const QString usbSubsystem = QStringLiteral("usb");
const QString usbInterfaceType = QStringLiteral("usb_interface");
const QString cameraSubsystem = QStringLiteral("video4linux");
const QString soundSubsystem = QStringLiteral("sound");
const QString addAction = QStringLiteral("add");
const QString removeAction = QStringLiteral("remove");

// How long a job keeps looking: up to polls counts, with pauseMs of sleep after each count that
// shows no expected change.
struct WaitPlan
{
    int polls;
    int pauseMs;
};

WaitPlan planFor(NativeEventFilterLinux::Category category)
{
    // The pauses of a full camera wait add up to 40 x 50 = 2000 ms, those of an audio wait to 100
    // x 150 = 15000 ms; the time spent counting comes on top.
    return category == NativeEventFilterLinux::Category::Camera ? WaitPlan{40, 50} : WaitPlan{100, 150};
}

} // namespace

// What the wait jobs share with the filter. The filter pointer is cleared,
// under the mutex, when the filter goes; a job signals only while holding
// the mutex with the pointer set, so it never touches a destroyed filter.
struct NativeEventFilterLinux::Shared
{
    std::mutex mutex;
    NativeEventFilterLinux *filter = nullptr;
    // Atomic because jobs read it at each poll without taking the mutex.
    std::atomic<bool> cancelled{false};
    // Set before the workers exist and not changed later, so they read it without the mutex. Three
    // workers may call it at the same time, so a supplied counter has to allow that.
    DeviceCounter counter;
    std::atomic<int> counts[3] = {{0}, {0}, {0}};

    // The enum value is the index, Camera 0 to PlayoutDevice 2, so a further category needs a
    // larger counts array.
    std::atomic<int> &count(Category category) { return counts[int(category)]; }
};

NativeEventFilterLinux::NativeEventFilterLinux(DeviceCounter counter, QObject *parent)
    : NativeEventFilter(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->filter = this;
    m_shared->counter = counter ? std::move(counter) : DeviceCounter(&NativeEventFilterLinux::udevDeviceCount);
    // The first baselines, counted on the constructing thread. Without them the counts would start
    // at 0, and devices already present would look like arrivals to the first wait after an "add".
    for (Category category : {Category::Camera, Category::RecordingDevice, Category::PlayoutDevice})
        m_shared->count(category) = m_shared->counter(category);
    m_cameraWorker = WorkerExecutor::create(false, "CameraWatch");
    m_recordingWorker = WorkerExecutor::create(false, "RecordingWatch");
    m_playoutWorker = WorkerExecutor::create(false, "PlayoutWatch");
}

NativeEventFilterLinux::~NativeEventFilterLinux()
{
    {
        // Waits for a job that is signalling right now; a job that takes the mutex later finds a
        // null filter and returns.
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->filter = nullptr;
        m_shared->cancelled = true;
    }
    // Each worker ends after the jobs queued before its release, which now
    // return at once, and then frees itself.
    for (WorkerExecutor *worker : {m_cameraWorker, m_recordingWorker, m_playoutWorker})
        worker->post([worker] { WorkerExecutor::release(worker); });
    // The notifier watches the monitor's descriptor, so it has to go before the monitor is
    // released.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void NativeEventFilterLinux::registerEvent(QWindow *window)
{
    Q_UNUSED(window)
    if (m_monitor)
        return;
    m_udev = udev_new();
    m_monitor = m_udev ? udev_monitor_new_from_netlink(m_udev, "udev") : nullptr;
    if (!m_monitor) {
        qWarning().noquote() << "Failed to register device notification: no udev monitor";
        return;
    }
    // The matches add up: an event passes when it fits one of them, and a null device type fits
    // every type. They are installed before receiving is enabled, so no unfiltered events are
    // queued.
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_interface");
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "video4linux", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "sound", nullptr);
    const int result = udev_monitor_enable_receiving(m_monitor);
    if (result < 0) {
        qWarning().noquote() << "Failed to register device notification:" << result;
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &NativeEventFilterLinux::onMonitorReadable);
}

void NativeEventFilterLinux::onMonitorReadable()
{
    // Takes one event per activation; the notifier fires again while more are waiting. The device
    // is a reference owned here, hence the unref at the end.
    udev_device *device = udev_monitor_receive_device(m_monitor);
    if (!device) {
        qDebug().noquote() << "Unable to get message from dispatcher";
        return;
    }
    // udev gives null for a property the device lacks, such as a device type; an empty string then
    // simply matches none of the names compared.
    const auto text = [](const char *value) { return QString::fromUtf8(value ? value : ""); };
    handleDeviceEvent(text(udev_device_get_action(device)), text(udev_device_get_subsystem(device)),
                      text(udev_device_get_devtype(device)), udev_device_get_devnode(device) != nullptr);
    udev_device_unref(device);
}

void NativeEventFilterLinux::handleDeviceEvent(const QString &action, const QString &subsystem,
                                               const QString &deviceType, bool hasDeviceNode)
{
    const bool added = action == addAction;
    const bool removed = action == removeAction;
    if (!added && !removed)
        return;
    // A sound or video device without a node, such as a sound card object, falls through to the
    // USB test and is dropped there.
    if (hasDeviceNode && (subsystem == cameraSubsystem || subsystem == soundSubsystem)) {
        Q_EMIT devNodeChanged();
        return;
    }
    if (subsystem != usbSubsystem || deviceType != usbInterfaceType)
        return;
    if (added)
        Q_EMIT deviceArrival();
    else
        Q_EMIT deviceRemoved();
    startDeviceWaits(removed);
}

void NativeEventFilterLinux::startDeviceWaits(bool removed)
{
    // The jobs capture this copy instead of the filter, so the state stays valid for a job that
    // outlives the filter.
    const std::shared_ptr<Shared> shared = m_shared;
    m_cameraWorker->post([shared, removed] { waitForCount(shared, Category::Camera, removed); });
    m_recordingWorker->post([shared, removed] { waitForCount(shared, Category::RecordingDevice, removed); });
    m_playoutWorker->post([shared, removed] { waitForCount(shared, Category::PlayoutDevice, removed); });
}

// Runs on the category's worker thread.
void NativeEventFilterLinux::waitForCount(const std::shared_ptr<Shared> &shared, Category category, bool removed)
{
    const WaitPlan plan = planFor(category);
    std::atomic<int> &stored = shared->count(category);
    // The baseline is read when the job starts, not when the event came. A job queued behind one
    // that already saw the change starts from the new count, so it signals only for a further
    // change.
    const int remembered = stored;
    for (int poll = 0; poll < plan.polls; ++poll) {
        if (shared->cancelled)
            return;
        const int fresh = shared->counter(category);
        // Stored at every poll, even without the expected change, so the next job of this category
        // starts from the latest count.
        stored = fresh;
        // With 1 remembered after an "add", counts of 1, 1, 2 signal at the third poll; after a
        // "remove" the count has to fall below 1. If the polls run out, the job ends without a
        // signal.
        if (removed ? fresh < remembered : fresh > remembered) {
            // Held while signalling, so the destructor cannot finish while slots called directly
            // from here are still running.
            std::lock_guard<std::mutex> lock(shared->mutex);
            NativeEventFilterLinux *filter = shared->filter;
            if (!filter)
                return;
            switch (category) {
            case Category::Camera:
                qDebug().noquote() << (removed ? "CAMERAREMOVED" : "CAMERAADDED");
                if (removed)
                    Q_EMIT filter->cameraRemoved();
                else
                    Q_EMIT filter->cameraAdded();
                break;
            case Category::RecordingDevice:
                qDebug().noquote() << "AUDIO RECORDING DEVICE CHANGED";
                Q_EMIT filter->recordingDeviceChanged();
                break;
            case Category::PlayoutDevice:
                qDebug().noquote() << "AUDIO PLAYOUT DEVICE CHANGED";
                Q_EMIT filter->playoutDeviceChanged();
                break;
            }
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(plan.pauseMs));
    }
}

int NativeEventFilterLinux::udevDeviceCount(Category category)
{
    // A context per call: udev contexts must not be shared between threads.
    udev *context = udev_new();
    if (!context)
        return 0;
    udev_enumerate *enumeration = udev_enumerate_new(context);
    if (!enumeration) {
        udev_unref(context);
        return 0;
    }
    udev_enumerate_add_match_subsystem(enumeration, category == Category::Camera ? "video4linux" : "sound");
    udev_enumerate_scan_devices(enumeration);

    int count = 0;
    udev_list_entry *entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration))
    {
        // Null when the device has gone since the scan; it is then left out of the count.
        udev_device *device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        const QString name = QString::fromUtf8(udev_device_get_sysname(device));
        if (category == Category::Camera) {
            // Metadata nodes of a camera are listed too; only capture nodes count.
            const char *capabilities = udev_device_get_property_value(device, "ID_V4L_CAPABILITIES");
            // A node without the property counts as a camera too.
            if (!capabilities || QString::fromUtf8(capabilities).contains(QStringLiteral(":capture:")))
                ++count;
        } else if (name.startsWith(QStringLiteral("pcmC"))) {
            // ALSA PCM nodes end in "c" for capture and "p" for playback.
            const QChar direction = category == Category::RecordingDevice ? QLatin1Char('c') : QLatin1Char('p');
            // "pcmC0D0c" counts as a recording device and "pcmC0D0p" as a playout device; other
            // sound entries, such as control nodes, fail the prefix test above.
            if (name.endsWith(direction))
                ++count;
        }
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumeration);
    udev_unref(context);
    return count;
}

} // namespace orvel
