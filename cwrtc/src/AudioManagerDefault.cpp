#include "AudioManagerDefault.h"

#include "AsyncWithTimeout.h"
#include "WebRTCCore.h"

#include "modules/audio_device/include/audio_device.h"

#include <QDebug>
#include <QMutexLocker>

namespace cwrtc {

namespace {

constexpr int kWorkerWaitMs = 5000;
constexpr quint16 kDefaultDeviceIndex = 65535;
constexpr int kNameSize = webrtc::kAdmMaxDeviceNameSize;
const QString kLoopbackDeviceName = QStringLiteral("AudioLoopBack");

// The module's name and id of one device; false when the module refuses.
bool deviceName(webrtc::AudioDeviceModule *module, bool input, quint16 index, AudioDevice &device)
{
    char name[kNameSize] = {};
    char guid[webrtc::kAdmMaxGuidSize] = {};
    const int32_t result =
        input ? module->RecordingDeviceName(index, name, guid) : module->PlayoutDeviceName(index, name, guid);
    if (result == -1)
        return false;
    device.name = QString::fromUtf8(name);
    device.id = QString::fromUtf8(guid);
    return true;
}

// Same size and the same name at every position.
bool sameNames(const QList<AudioDevice> &a, const QList<AudioDevice> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).name != b.at(i).name)
            return false;
    }
    return true;
}

// Stops, switches and, when it had been initialised, restarts recording or
// playout; on the worker thread. The module's answers are not needed: the
// caller reports the device it asked for.
void switchDevice(webrtc::AudioDeviceModule *module, bool input, quint16 index)
{
    if (input) {
        const bool initialized = module->RecordingIsInitialized();
        module->StopRecording();
        module->SetRecordingDevice(index);
        if (initialized) {
            module->InitRecording();
            module->StartRecording();
        }
    } else {
        const bool initialized = module->PlayoutIsInitialized();
        module->StopPlayout();
        module->SetPlayoutDevice(index);
        if (initialized) {
            module->InitPlayout();
            module->StartPlayout();
        }
    }
}

} // namespace

AudioManagerDefault::AudioManagerDefault(QObject *parent)
    : AudioManager(parent)
    , m_core(WebRTCCore::instance())
{
}

AudioManagerDefault::~AudioManagerDefault() = default;

void AudioManagerDefault::refreshDevices()
{
    refreshInputDevices();
    refreshOutputDevices();
}

void AudioManagerDefault::refreshInputDevices()
{
    refreshList(Direction::Input);
}

void AudioManagerDefault::refreshOutputDevices()
{
    refreshList(Direction::Output);
}

void AudioManagerDefault::refreshList(Direction direction)
{
    const bool input = direction == Direction::Input;
    QList<AudioDevice> devices;
    if (webrtc::AudioDeviceModule *module = m_core->audioDeviceModule()) {
        const int count = input ? module->RecordingDevices() : module->PlayoutDevices();
        for (int index = 0; index < count; ++index) {
            AudioDevice device;
            if (!deviceName(module, input, static_cast<quint16>(index), device))
                continue;
            qDebug() << "Devices size: " << devices.size() << ", adding one more element.";
            devices.append(device);
            qDebug() << "New devices size: " << devices.size();
        }
    }
    bool selectDefault = false;
    {
        QMutexLocker locker(&m_mutex);
        QList<AudioDevice> &list = input ? m_inputDevices : m_outputDevices;
        if (sameNames(list, devices))
            return;
        list = devices;
        const AudioDevice &current = input ? m_inputDevice : m_outputDevice;
        selectDefault = current.name.isEmpty() && !devices.isEmpty();
    }
    if (selectDefault)
        selectByIndex(direction, kDefaultDeviceIndex);
    Q_EMIT input ? inputDevicesChanged() : outputDevicesChanged();
}

void AudioManagerDefault::selectInputByIndex(quint16 index)
{
    selectByIndex(Direction::Input, index);
}

void AudioManagerDefault::selectOutputByIndex(quint16 index)
{
    selectByIndex(Direction::Output, index);
}

void AudioManagerDefault::selectByIndex(Direction direction, quint16 index)
{
    const bool input = direction == Direction::Input;
    webrtc::AudioDeviceModule *module = m_core->audioDeviceModule();
    rtc::Thread *worker = m_core->workerThread();
    if (!module || !worker)
        return;
    AudioDevice device;
    if (!deviceName(module, input, index, device))
        return;
    asyncWithTimeout(worker, [module, input, index] { switchDevice(module, input, index); }, kWorkerWaitMs);
    {
        QMutexLocker locker(&m_mutex);
        (input ? m_inputDevice : m_outputDevice) = device;
    }
    Q_EMIT input ? inputDeviceChanged() : outputDeviceChanged();
}

AudioDevice AudioManagerDefault::inputDevice()
{
    QMutexLocker locker(&m_mutex);
    return m_inputDevice;
}

AudioDevice AudioManagerDefault::outputDevice()
{
    QMutexLocker locker(&m_mutex);
    return m_outputDevice;
}

QList<AudioDevice> AudioManagerDefault::inputDevices()
{
    QMutexLocker locker(&m_mutex);
    return m_inputDevices;
}

QList<AudioDevice> AudioManagerDefault::outputDevices()
{
    QMutexLocker locker(&m_mutex);
    return m_outputDevices;
}

void AudioManagerDefault::setInputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name;
    int index;
    {
        QMutexLocker locker(&m_mutex);
        index = m_inputDevices.indexOf(device);
        if (index >= 0 && device.name != kLoopbackDeviceName)
            m_userInputDevice = m_inputDevices.at(index);
    }
    if (index < 0) {
        qWarning() << "Device not found in input device list!!" << device.name;
        return;
    }
    selectInputByIndex(static_cast<quint16>(index));
}

void AudioManagerDefault::setOutputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name;
    int index;
    {
        QMutexLocker locker(&m_mutex);
        index = m_outputDevices.indexOf(device);
    }
    if (index < 0) {
        qWarning() << "Device not found in output device list!!" << device.name;
        return;
    }
    selectOutputByIndex(static_cast<quint16>(index));
}

void AudioManagerDefault::setOutputDeviceById(const QString &id)
{
    webrtc::AudioDeviceModule *module = m_core->audioDeviceModule();
    if (!module)
        return;
    const int count = module->PlayoutDevices();
    for (int index = 0; index < count; ++index) {
        AudioDevice device;
        if (deviceName(module, false, static_cast<quint16>(index), device) && device.id == id) {
            selectOutputByIndex(static_cast<quint16>(index));
            return;
        }
    }
}

void AudioManagerDefault::setInputEnabled(const bool &enabled)
{
    qDebug() << "Enable: " << enabled;
    if (webrtc::AudioDeviceModule *module = m_core->audioDeviceModule())
        module->SetMicrophoneMute(!enabled);
    else
        qDebug() << "There is no audio device.";
}

bool AudioManagerDefault::isInputEnabled()
{
    webrtc::AudioDeviceModule *module = m_core->audioDeviceModule();
    if (!module)
        return false;
    bool muted = false;
    module->MicrophoneMute(&muted);
    return !muted;
}

void AudioManagerDefault::setOutputEnabled(const bool &enabled)
{
    qDebug() << "Enable: " << enabled;
    if (webrtc::AudioDeviceModule *module = m_core->audioDeviceModule())
        module->SetSpeakerMute(!enabled);
    else
        qWarning() << "There is no audio device.";
}

bool AudioManagerDefault::isOutputEnabled()
{
    webrtc::AudioDeviceModule *module = m_core->audioDeviceModule();
    if (!module)
        return false;
    bool muted = false;
    module->SpeakerMute(&muted);
    return !muted;
}

void AudioManagerDefault::setOutputVolume(const float &volume)
{
    qDebug() << "Volume: " << volume;
    if (webrtc::AudioDeviceModule *module = m_core->audioDeviceModule())
        module->SetSpeakerVolume(static_cast<uint32_t>(volume * 100));
    else
        qWarning() << "There is no audio device.";
}

float AudioManagerDefault::outputVolume()
{
    webrtc::AudioDeviceModule *module = m_core->audioDeviceModule();
    if (!module)
        return 1.0f;
    uint32_t volume = 0;
    module->SpeakerVolume(&volume);
    return static_cast<float>(volume) / 100;
}

bool AudioManagerDefault::setLoopbackInput()
{
    AudioDevice loopback;
    bool found = false;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_inputDevice.name.isEmpty()) {
            if (m_inputDevice.name != kLoopbackDeviceName)
                m_userInputDevice = m_inputDevice;
        } else if (!m_inputDevices.isEmpty()) {
            m_userInputDevice = m_inputDevices.first();
        }
        for (const AudioDevice &device : qAsConst(m_inputDevices)) {
            if (device.name == kLoopbackDeviceName) {
                loopback = device;
                found = true;
                break;
            }
        }
    }
    if (!found)
        return false;
    setInputDevice(loopback);
    return true;
}

bool AudioManagerDefault::resetUserInput()
{
    AudioDevice device;
    {
        QMutexLocker locker(&m_mutex);
        device = m_userInputDevice.name.isEmpty() ? m_inputDevice : m_userInputDevice;
    }
    setInputDevice(device);
    return true;
}

void AudioManagerDefault::startPlayout()
{
    webrtc::AudioDeviceModule *module = m_core->audioDeviceModule();
    rtc::Thread *worker = m_core->workerThread();
    if (!module) {
        qWarning() << "Couldn't retrieve the audio device.";
        return;
    }
    if (!worker) {
        qWarning() << "Couldn't retrieve the worker thread.";
        return;
    }
    asyncWithTimeout(
        worker,
        [module] {
            module->InitPlayout();
            module->StartPlayout();
        },
        kWorkerWaitMs);
}

void AudioManagerDefault::stopPlayout()
{
    webrtc::AudioDeviceModule *module = m_core->audioDeviceModule();
    rtc::Thread *worker = m_core->workerThread();
    if (!module) {
        qWarning() << "Couldn't retrieve the audio device.";
        return;
    }
    if (!worker) {
        qWarning() << "Couldn't retrieve the worker thread.";
        return;
    }
    asyncWithTimeout(worker, [module] { module->StopPlayout(); }, kWorkerWaitMs);
}

} // namespace cwrtc
