/*
 * Keeps the list of calls and, beside it, the ids of those using the screen and the camera. A
 * call's signals drive both: track signals add and remove users, and the Disconnected state takes
 * the call off the list and out of both user lists. When a user list runs empty, the engine is
 * told to drop the matching capturers. Closing everything at once and switching the camera bypass
 * the signals and walk the calls directly.
 */
#include "CWRtcPrivate.h"

#include <cwrtc/Call.h>
#include <cwrtc/CameraManager.h>

#include "VideoSourceRequest.h"
#include "WebRTCCore.h"

#include <QDebug>

namespace cwrtc {

namespace {

const QString kScreenKind = QStringLiteral("screen");
const QString kCameraKind = QStringLiteral("camera");

} // namespace

CWRtcPrivate::CWRtcPrivate(QObject *parent)
    : QObject(parent)
{
}

CWRtcPrivate::~CWRtcPrivate()
{
    closeAll();
}

QSharedPointer<Call> CWRtcPrivate::createCall(const QUuid &callId)
{
    // A null id asks for a fresh one, so the call has an id that signalling messages can be
    // matched against.
    const QUuid id = callId.isNull() ? QUuid::createUuid() : callId;
    QSharedPointer<Call> call = QSharedPointer<Call>::create(id, m_iceServers);
    connect(call.get(), &Call::stateChanged, this, &CWRtcPrivate::onCallStateChanged);
    connect(call.get(), &Call::localTrackAdded, this, &CWRtcPrivate::onCallLocalTrackAdded);
    connect(call.get(), &Call::localTrackRemoved, this, &CWRtcPrivate::onCallLocalTrackRemoved);
    qDebug() << "Adding call to calls list. Current size: " << m_calls.size();
    m_calls.append(call);
    qDebug() << "New calls list size: " << m_calls.size();
    return call;
}

void CWRtcPrivate::closeCall(const QSharedPointer<Call> &call)
{
    if (!call) {
        qWarning() << "The call is NULL";
        return;
    }
    if (!m_calls.contains(call)) {
        qWarning() << "The call are not managed by us";
        return;
    }
    // This only begins the closing: the call leaves the list in onCallStateChanged, once it
    // reports Disconnected.
    call->hangUp();
}

void CWRtcPrivate::closeAll()
{
    // The calls' libwebrtc objects must go while the engine's threads still
    // run: each call's peer is closed at once, as on a received hang-up,
    // and the remote party is told.
    QList<QSharedPointer<Call>> calls = m_calls;
    // The local copy holds the calls alive while the member list is already empty, so a second
    // closeAll, as from the destructor after deinit, finds nothing to close.
    m_calls.clear();
    QList<QWeakPointer<Call>> closed;
    for (const QSharedPointer<Call> &call : qAsConst(calls)) {
        // With the connections cut, the state changes below do not reach onCallStateChanged; the
        // lists are cleared here instead.
        disconnect(call.get(), nullptr, this, nullptr);
        qDebug() << "Closing call" << call->callId() << "in state" << Call::stateName(call->state());
        // The order matters: this closes an active peer directly, after which hangUp sends the
        // message but queues no Close. With hangUp first, the call would already be Disconnecting
        // and its peer would wait for the 150 ms action timer.
        call->onHangUpReceived(call->callId());
        call->hangUp();
        closed.append(call);
    }
    // The strong copies go before the check, so a weak reference that still resolves means someone
    // outside this method holds the call.
    calls.clear();
    for (const QWeakPointer<Call> &call : qAsConst(closed)) {
        if (const QSharedPointer<Call> held = call.toStrongRef())
            qWarning() << "The call" << held->callId() << "is still held elsewhere after the engine closed it";
    }
    m_screenUsers.clear();
    m_cameraUsers.clear();
}

void CWRtcPrivate::onCallStateChanged()
{
    auto *sender = qobject_cast<Call *>(QObject::sender());
    if (!sender)
        return;
    for (int i = 0; i < m_calls.size(); ++i) {
        if (m_calls.at(i)->callId() != sender->callId())
            continue;
        qDebug() << "Call state: " << Call::stateName(sender->state());
        // A Failed call stays listed; hanging it up turns it to Disconnected and brings it back
        // here for removal.
        if (sender->state() != Call::Disconnected)
            return;
        const QUuid id = sender->callId();
        qDebug() << "Removing call " << id << " from list. Current size: " << m_calls.size();
        // Kept until the connections are cut: the last reference may be this one.
        const QSharedPointer<Call> call = m_calls.takeAt(i);
        // Both kinds are withdrawn whatever tracks the call had, so an ended call cannot keep a
        // capturer cached. The id is copied above because it is needed after the list changes.
        removeTrackUser(kScreenKind, id);
        removeTrackUser(kCameraKind, id);
        qDebug() << "New calls size: " << m_calls.size();
        disconnect(call.get(), nullptr, this, nullptr);
        return;
    }
}

void CWRtcPrivate::onCallLocalTrackAdded(QString id)
{
    qDebug() << "Track id: " << id;
    auto *call = qobject_cast<Call *>(QObject::sender());
    if (!call) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    // The track id doubles as the kind: "screen" and "camera" are counted, and other ids pass
    // through without effect.
    addTrackUser(id, call->callId());
}

void CWRtcPrivate::onCallLocalTrackRemoved(QString id)
{
    qDebug() << "Track id: " << id;
    auto *call = qobject_cast<Call *>(QObject::sender());
    if (!call) {
        qWarning() << "The object that emit the signal is null";
        return;
    }
    removeTrackUser(id, call->callId());
}

void CWRtcPrivate::onCameraManagerStarted()
{
    // The preview keeps the camera source cached even when no call sends it.
    m_cameraUsers.append(CameraManager::instance()->id());
}

void CWRtcPrivate::onCameraManagerStopped()
{
    // The preview is entered under the camera manager's own id, so stopping it leaves the entries
    // of calls that still send the camera.
    removeTrackUser(kCameraKind, CameraManager::instance()->id());
}

void CWRtcPrivate::followCameraManager()
{
    CameraManager *cameras = CameraManager::instance();
    connect(cameras, &CameraManager::started, this, &CWRtcPrivate::onCameraManagerStarted, Qt::UniqueConnection);
    // The unique connections let init run again without a second preview entry for one started
    // signal.
    connect(cameras, &CameraManager::stopped, this, &CWRtcPrivate::onCameraManagerStopped, Qt::UniqueConnection);
}

bool CWRtcPrivate::setCameraDevice(const VideoDevice &device)
{
    qDebug() << "Device: " << device.name();
    CameraManager *cameras = CameraManager::instance();
    const VideoDevice current = cameras->currentDevice();
    if (current == device) {
        qDebug() << "Old device is the same as new device.";
        return false;
    }
    // The switch runs in strict order: all calls let go of the camera tracks, the old source is
    // removed from the engine, the device changes, and the calls attach again. Thus the old source
    // is not removed under a call that has yet to be told.
    for (const QSharedPointer<Call> &call : qAsConst(m_calls)) {
        qDebug() << "Removing camera device for the call" << call->callId().toString();
        call->detachCameraTracks();
    }
    VideoSourceRequest old;
    old.uniqueId = current.uniqueId();
    old.name = current.name();
    WebRTCCore::instance()->removeVideoSource(old);
    cameras->setCurrentDevice(device);
    for (const QSharedPointer<Call> &call : qAsConst(m_calls)) {
        qDebug() << "Changing camera device for the call" << call->callId().toString();
        call->reattachCameraTracks();
    }
    return true;
}

void CWRtcPrivate::addTrackUser(const QString &kind, const QUuid &user)
{
    if (kind == kScreenKind)
        m_screenUsers.append(user);
    else if (kind == kCameraKind)
        m_cameraUsers.append(user);
}

void CWRtcPrivate::removeTrackUser(const QString &kind, const QUuid &user)
{
    WebRTCCore *core = WebRTCCore::instance();
    if (kind == kScreenKind) {
        m_screenUsers.removeAll(user);
        if (m_screenUsers.isEmpty()) {
            core->cleanDesktopCapturer();
            core->cleanWindowCapturer();
        }
    } else if (kind == kCameraKind) {
        // Removal drops all entries of this user at once, however often it was added. With the
        // preview and two calls on the camera, the list holds three ids, and the capturer is
        // cleaned when the third is gone.
        m_cameraUsers.removeAll(user);
        if (m_cameraUsers.isEmpty())
            core->cleanCameraCapturer();
    }
}

} // namespace cwrtc
