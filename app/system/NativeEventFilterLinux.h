#pragma once

#include "NativeEventFilter.h"

#include <functional>
#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace orvel {

class WorkerExecutor;

// The Linux device filter: a udev monitor for USB device interfaces and for
// camera (video4linux) and sound device nodes. After a USB interface arrives
// or leaves it polls the counts of cameras, capture and playback devices on
// three workers (one per kind, so waits of one kind never overlap) until the
// count moves the expected way: cameras 40 times 50 ms apart, audio 100 times
// 150 ms apart. Destroying the filter cancels pending waits; a wait never
// signals through a destroyed filter.
class NativeEventFilterLinux : public NativeEventFilter
{
    Q_OBJECT

public:
    enum class Category { Camera, RecordingDevice, PlayoutDevice };
    // Counts the devices of one kind; called on the worker threads.
    using DeviceCounter = std::function<int(Category)>;

    // Without a counter, the devices udev lists are counted.
    explicit NativeEventFilterLinux(DeviceCounter counter = DeviceCounter(), QObject *parent = nullptr);
    ~NativeEventFilterLinux() override;

    // Starts the udev monitor; the window is not needed on Linux.
    void registerEvent(QWindow *window) override;

    // One udev event ("add", "remove", ...) of a device of this subsystem and
    // type, with or without a device node; called by the monitor.
    void handleDeviceEvent(const QString &action, const QString &subsystem, const QString &deviceType,
                           bool hasDeviceNode);

    // The devices of one kind that udev lists now.
    static int udevDeviceCount(Category category);

Q_SIGNALS:
    void deviceArrival();
    void deviceRemoved();

private:
    struct Shared;

    void onMonitorReadable();
    void startDeviceWaits(bool removed);
    static void waitForCount(const std::shared_ptr<Shared> &shared, Category category, bool removed);

    std::shared_ptr<Shared> m_shared;
    WorkerExecutor *m_cameraWorker = nullptr;
    WorkerExecutor *m_recordingWorker = nullptr;
    WorkerExecutor *m_playoutWorker = nullptr;
    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace orvel
