#pragma once

#include <cwrtc/VideoDevice.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QUuid>

namespace cwrtc {

class Call;
class CWRtcPrivate;
class IceServers;

// The media engine's front door: starts the engine, creates and closes
// calls, takes the STUN/TURN servers and the screen-capture limits, and
// switches the camera.
// Main thread. One instance, destroyed at process exit before the engine's
// threads stop: its destruction closes the calls still open.
class CWRtc : public QObject
{
    Q_OBJECT

public:
    static CWRtc *instance();
    ~CWRtc() override;

    void init();
    // A null id gives the call a fresh one.
    QSharedPointer<Call> createCall(const QUuid &callId);
    // Starts the hang-up; the call leaves the registry once Disconnected.
    void closeCall(QSharedPointer<Call> call);
    // For calls created from now on.
    void setIceServers(const IceServers &iceServers);
    void setMaxDesktopSize(const QSize &size);
    void setMaxFps(const int &fps);
    // False, touching nothing, when the device is the current one (same
    // name); otherwise every call's camera senders move to the new device.
    bool setCameraDevice(const VideoDevice &device);
    VideoDevice currentCameraDevice() const;
    QList<VideoDevice> cameraDevices() const;
    // Closes every call that has not disconnected, at once; also run by the
    // destructor.
    void deinit();

    // The calls the registry holds (created and not yet Disconnected).
    QList<QSharedPointer<Call>> calls() const;

private:
    CWRtc();

    CWRtcPrivate *d = nullptr;
};

} // namespace cwrtc
