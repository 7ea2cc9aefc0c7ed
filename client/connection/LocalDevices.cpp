/*
 * Reconciles the devices present with the stored choices and with what the engine uses. The first
 * reading in start() and each later refresh() follow one path: readLists() fills the three models,
 * then keepChoice() runs for each kind against the fresh lists. The settings hold the user's wish
 * and LocalAudio the device at work; deviceInUse() weighs the two, and its answer marks the
 * current entry. For a camera the settings alone decide, as nothing here hands its name to the
 * engine. refresh() does nothing until start() has run.
 */
#include "LocalDevices.h"

#include "DeviceListModel.h"
#include "LocalAudio.h"
#include "LocalCamera.h"
#include "SettingsManager.h"
#include "V4l2Cameras.h"

#include <QDebug>

namespace orvel {
namespace client {

namespace {

// The engine's recording pseudo device for the computer's sound: it is
// chosen by sharing the sound, never as a microphone.
const QString kLoopbackDevice = QStringLiteral("AudioLoopBack");

} // namespace

LocalDevices::LocalDevices(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_microphones(new DeviceListModel(this))
    , m_speakers(new DeviceListModel(this))
    , m_cameras(new DeviceListModel(this))
    , m_camerasFolder(V4l2Cameras::systemFolder())
{
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &LocalDevices::refresh);
    connect(m_cameras, &DeviceListModel::countChanged, this, &LocalDevices::cameraAvailableChanged);
}

LocalDevices::~LocalDevices()
{
    m_refreshTimer.stop();
}

bool LocalDevices::cameraAvailable() const
{
    return m_cameras->rowCount() > 0;
}

cwrtc::VideoSource *LocalDevices::previewSource() const
{
    // Asked of LocalCamera at each read and not kept here; start() signals a change so that a
    // binding evaluated earlier reads it again.
    return LocalCamera::instance()->previewSource();
}

void LocalDevices::setCamerasFolder(const QString &folder)
{
    // Only remembered here: the next readLists() uses it, so it must be set before start() to
    // count for the first reading.
    m_camerasFolder = folder;
}

void LocalDevices::start()
{
    m_started = true;
    Q_EMIT previewSourceChanged();
    readLists();
    // At the start the stored choice wins over whatever the engine happens to use, hence true;
    // later refreshes pass false.
    for (Kind kind : {Kind::Microphone, Kind::Speaker, Kind::Camera})
        keepChoice(kind, true);
    m_refreshTimer.start();
}

void LocalDevices::stop()
{
    m_refreshTimer.stop();
    setCameraPreview(false);
}

void LocalDevices::refresh()
{
    if (!m_started)
        return;
    readLists();
    for (Kind kind : {Kind::Microphone, Kind::Speaker, Kind::Camera})
        keepChoice(kind, false);
    // The last camera went away during the preview. The preview does not resume by itself when a
    // camera returns.
    if (m_cameraPreview && !cameraAvailable())
        setCameraPreview(false);
}

void LocalDevices::onDevicesChanged()
{
    refresh();
}

void LocalDevices::readLists()
{
    LocalAudio *audio = LocalAudio::instance();
    audio->refreshDevices();
    QStringList microphones = audio->recordingDevices();
    // Once out of the list it fails contains(), so neither chooseMicrophone() nor the fallback in
    // keepChoice() can pick it.
    microphones.removeAll(kLoopbackDevice);
    m_microphones->setDevices(microphones, audio->defaultRecordingDevice());
    m_speakers->setDevices(audio->playoutDevices(), audio->defaultPlayoutDevice());
    const QStringList cameras = V4l2Cameras::names(m_camerasFolder);
    // The kernel has no default camera; the first one stands for it.
    m_cameras->setDevices(cameras, cameras.value(0));
}

void LocalDevices::keepChoice(Kind kind, bool putStoredInUse)
{
    DeviceListModel *list = listOf(kind);
    const QString stored = storedChoice(kind);
    QString wanted = stored;
    // Say "USB" is stored but gone and the default is "Built-in": "Built-in" is stored in its
    // place and the notice names both. The old name is overwritten, so "USB" is not chosen again
    // when it comes back. An empty stored name is no loss and raises no notice.
    if (!list->contains(wanted)) {
        wanted = list->contains(list->defaultName()) ? list->defaultName() : list->nameAt(0);
        if (!stored.isEmpty() && stored != wanted) {
            qInfo().noquote() << "The device" << stored << "has gone; now using" << (wanted.isEmpty() ? "none" : wanted);
            setLostDevice(stored, wanted);
        }
        storeChoice(kind, wanted);
        putStoredInUse = true;
    }
    // Otherwise the engine keeps what it uses while that is present: the
    // system's default speaker may have been followed since the choice.
    const QString inUse = deviceInUse(kind);
    if (!list->contains(inUse))
        putStoredInUse = true;
    // The comparison spares the engine a new selection at every refresh while the right device is
    // in use.
    if (putStoredInUse && !wanted.isEmpty() && inUse != wanted)
        putInUse(kind, wanted);
    // Read back instead of assuming wanted, so that the mark shows the device really in use, such
    // as a default speaker that was followed.
    list->setCurrent(deviceInUse(kind));
}

void LocalDevices::chooseMicrophone(const QString &name)
{
    if (!m_microphones->contains(name))
        return;
    // Stored before it is put in use: while the computer's sound is recorded, putInUse() leaves
    // the engine alone and deviceInUse() answers from the settings, which must hold the new name
    // by then.
    storeChoice(Kind::Microphone, name);
    putInUse(Kind::Microphone, name);
    m_microphones->setCurrent(deviceInUse(Kind::Microphone));
}

void LocalDevices::chooseSpeaker(const QString &name)
{
    if (!m_speakers->contains(name))
        return;
    storeChoice(Kind::Speaker, name);
    putInUse(Kind::Speaker, name);
    m_speakers->setCurrent(deviceInUse(Kind::Speaker));
}

void LocalDevices::chooseCamera(const QString &name)
{
    if (!m_cameras->contains(name))
        return;
    storeChoice(Kind::Camera, name);
    m_cameras->setCurrent(name);
}

void LocalDevices::setCameraPreview(bool on)
{
    if (on && !cameraAvailable()) {
        qWarning().noquote() << Q_FUNC_INFO << "No camera found";
        setCameraMissing(true);
        return;
    }
    // Comes before the comparison, so that switching off a preview that is off already still
    // clears the flag.
    setCameraMissing(false);
    if (on == m_cameraPreview)
        return;
    m_cameraPreview = on;
    LocalCamera::instance()->enableCamera(on);
    Q_EMIT cameraPreviewChanged();
}

void LocalDevices::dismissNotice()
{
    setLostDevice(QString(), QString());
}

QString LocalDevices::storedChoice(Kind kind) const
{
    switch (kind) {
    case Kind::Microphone:
        return m_settings->recordingDevice();
    case Kind::Speaker:
        return m_settings->playoutDevice();
    case Kind::Camera:
        return m_settings->cameraDevice();
    }
    return QString();
}

void LocalDevices::storeChoice(Kind kind, const QString &name)
{
    switch (kind) {
    case Kind::Microphone:
        m_settings->setRecordingDevice(name);
        break;
    case Kind::Speaker:
        m_settings->setPlayoutDevice(name);
        break;
    case Kind::Camera:
        m_settings->setCameraDevice(name);
        break;
    }
}

QString LocalDevices::deviceInUse(Kind kind) const
{
    switch (kind) {
    case Kind::Microphone: {
        // While the computer's sound is shared the engine records the
        // loopback device; the microphone chosen is still the one shown.
        const QString recording = LocalAudio::instance()->recordingDevice();
        return recording == kLoopbackDevice ? m_settings->recordingDevice() : recording;
    }
    case Kind::Speaker:
        return LocalAudio::instance()->playoutDevice();
    case Kind::Camera:
        // The engine takes the first camera that opens; the choice is the
        // user's.
        return m_cameras->contains(m_settings->cameraDevice()) ? m_settings->cameraDevice() : QString();
    }
    return QString();
}

void LocalDevices::putInUse(Kind kind, const QString &name)
{
    switch (kind) {
    case Kind::Microphone:
        // Not while the engine records the computer's sound: it returns to
        // the stored microphone when the sharing ends.
        if (LocalAudio::instance()->recordingDevice() != kLoopbackDevice)
            LocalAudio::instance()->setRecordingDevice(name);
        break;
    case Kind::Speaker:
        LocalAudio::instance()->setPlayoutDevice(name);
        break;
    case Kind::Camera:
        break;
    }
}

DeviceListModel *LocalDevices::listOf(Kind kind) const
{
    switch (kind) {
    case Kind::Microphone:
        return m_microphones;
    case Kind::Speaker:
        return m_speakers;
    case Kind::Camera:
        return m_cameras;
    }
    // Reached only by a value outside the enum; keepChoice() uses the result without a null check.
    return m_microphones;
}

void LocalDevices::setCameraMissing(bool missing)
{
    if (missing == m_cameraMissing)
        return;
    m_cameraMissing = missing;
    Q_EMIT cameraMissingChanged();
}

void LocalDevices::setLostDevice(const QString &lost, const QString &replacement)
{
    if (lost == m_lostDevice && replacement == m_replacementDevice)
        return;
    // Both are set before the one signal that serves both properties, so its receivers never see a
    // new name beside an old one.
    m_lostDevice = lost;
    m_replacementDevice = replacement;
    Q_EMIT lostDeviceChanged();
}

} // namespace client
} // namespace orvel
