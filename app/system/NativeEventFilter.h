#pragma once

#include <QObject>

class QWindow;

namespace orvel {

// Tells the system manager when devices come and go: devNodeChanged for any
// camera or sound device node, and, after a USB device interface arrived or
// left, a camera or audio signal once the count of that kind of device has
// moved. Lives on the main thread; the device signals may be emitted from
// worker threads, so receivers connect with automatic (queued) connections.
class NativeEventFilter : public QObject
{
    Q_OBJECT

public:
    // A new filter for this platform, without parent.
    static NativeEventFilter *create();

    ~NativeEventFilter() override;

    // Starts watching device notifications.
    Q_INVOKABLE virtual void registerEvent(QWindow *window) = 0;

Q_SIGNALS:
    void devNodeChanged();
    void cameraAdded();
    void cameraRemoved();
    void recordingDeviceChanged();
    void playoutDeviceChanged();

protected:
    explicit NativeEventFilter(QObject *parent = nullptr);
};

} // namespace orvel
