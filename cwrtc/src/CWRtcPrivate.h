#pragma once

#include <cwrtc/IceServers.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

namespace cwrtc {

class Call;
class VideoDevice;

// The facade's registry of live calls and the count of who uses the screen
// and the camera, so that the engine drops cached capture sources when the
// last user is gone. Main thread.
class CWRtcPrivate : public QObject
{
    Q_OBJECT

public:
    explicit CWRtcPrivate(QObject *parent = nullptr);
    ~CWRtcPrivate() override;

    QSharedPointer<Call> createCall(const QUuid &callId);
    void closeCall(const QSharedPointer<Call> &call);
    void closeAll();

    QList<QSharedPointer<Call>> m_calls;
    IceServers m_iceServers;
    QList<QUuid> m_screenUsers;
    QList<QUuid> m_cameraUsers;

private Q_SLOTS:
    void onCallStateChanged();
    void onCallLocalTrackAdded(QString id);
    void onCallLocalTrackRemoved(QString id);
    void onCameraManagerStarted();
    void onCameraManagerStopped();

public:
    bool setCameraDevice(const VideoDevice &device);
    // The camera preview counts as a camera user while it runs.
    void followCameraManager();

private:
    void addTrackUser(const QString &kind, const QUuid &user);
    void removeTrackUser(const QString &kind, const QUuid &user);
};

} // namespace cwrtc
