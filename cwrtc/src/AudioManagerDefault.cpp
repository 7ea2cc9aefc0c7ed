/*
 * Lists, selects and controls the microphones and speakers of libwebrtc's audio device module.
 * refreshDevices reads the module's devices into cached lists; a selection switches the module on
 * the engine's worker thread, then records the new device and signals the change. The lists, the
 * current devices and the input to return to after loopback are shared under m_mutex, which is
 * released before the module is switched or a signal is emitted, so slots can use the getters.
 * Mute and volume calls go straight to the module on the calling thread.
 */
#include "AudioManagerDefault.h"

#include "AsyncWithTimeout.h"
#include "audio/CustomAudioDeviceModuleImpl.h"
#include "WebRTCCore.h"

#include "modules/audio_device/include/audio_device.h"

#include <QDebug>
#include <QMutexLocker>

namespace cwrtc {

namespace {

constexpr int kWorkerWaitMs = 5000;
constexpr quint16 kDefaultDeviceIndex = 65535;
constexpr int kNameSize = webrtc::kAdmMaxDeviceNameSize;
// The loopback input is recognised by this name alone, so it must match the name the module
// reports.
const QString kLoopbackDeviceName = QStringLiteral("AudioLoopBack");

using Module = webrtc::AudioDeviceModule;

// The module's calls for recording (input) or playout (output).
struct DirectionCalls
{
    // These point to virtual functions of the interface, so a call through them still reaches the
    // concrete module's override.
    int16_t (Module::*count)();
    int32_t (Module::*name)(uint16_t, char *, char *);
    bool (Module::*isInitialized)() const;
    int32_t (Module::*stop)();
    int32_t (Module::*setDevice)(uint16_t);
    int32_t (Module::*init)();
    int32_t (Module::*start)();
};

// The entries must follow the field order: stop, init and start share one signature, so swapping
// them would still compile.
constexpr DirectionCalls kRecordingCalls{&Module::RecordingDevices, &Module::RecordingDeviceName,
                                         &Module::RecordingIsInitialized, &Module::StopRecording,
                                         &Module::SetRecordingDevice, &Module::InitRecording,
                                         &Module::StartRecording};
constexpr DirectionCalls kPlayoutCalls{&Module::PlayoutDevices, &Module::PlayoutDeviceName,
                                       &Module::PlayoutIsInitialized, &Module::StopPlayout,
                                       &Module::SetPlayoutDevice, &Module::InitPlayout,
                                       &Module::StartPlayout};

const DirectionCalls &callsFor(bool input)
{
    return input ? kRecordingCalls : kPlayoutCalls;
}

// The module's name and id of one device; false when the module refuses.
bool deviceName(Module *module, bool input, quint16 index, AudioDevice &device)
{
    char name[kNameSize] = {};
    char guid[webrtc::kAdmMaxGuidSize] = {};
    // On refusal the device is left untouched, which lets the default device getters return an
    // empty one.
    if ((module->*callsFor(input).name)(index, name, guid) == -1)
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
    // Order counts too: [A, B] and [B, A] differ at position 0, so a mere reordering replaces the
    // cached list.
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).name != b.at(i).name)
            return false;
    }
    return true;
}

// Stops, switches and, when it had been initialised, restarts recording or
// playout; on the worker thread. The module's answers are not needed: the
// caller reports the device it asked for.
void switchDevice(Module *module, bool input, quint16 index)
{
    const DirectionCalls &calls = callsFor(input);
    // Must be read before the stop, which ends the initialised state. The stop itself is needed
    // because libwebrtc's modules refuse a device change while the direction is initialised.
    const bool initialized = (module->*calls.isInitialized)();
    (module->*calls.stop)();
    (module->*calls.setDevice)(index);
    // An idle direction is only switched, not started, so choosing a microphone outside a call
    // does not open it.
    if (initialized) {
        (module->*calls.init)();
        (module->*calls.start)();
    }
}

// Enabled unless the module reports the device muted; false without a module.
bool notMuted(Module *module, int32_t (Module::*readMute)(bool *) const)
{
    if (!module)
        return false;
    // Stays false when the module writes no answer, so the device then counts as enabled.
    bool muted = false;
    (module->*readMute)(&muted);
    return !muted;
}

// Runs work with the module on the worker thread and waits for it; warns
// and does nothing when the engine has no module or no worker thread.
template <typename Work>
void runOnWorker(WebRTCCore *core, Work work)
{
    Module *module = core->audioDeviceModule();
    rtc::Thread *worker = core->workerThread();
    if (!module) {
        qWarning() << "Couldn't retrieve the audio device.";
        return;
    }
    if (!worker) {
        qWarning() << "Couldn't retrieve the worker thread.";
        return;
    }
    // If the worker does not begin the task within the limit, the task is dropped and cannot run
    // later; once begun, it is waited for to its end.
    asyncWithTimeout(worker, [module, work] { work(module); }, kWorkerWaitMs);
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
    refreshList(Direction::Input);
    refreshList(Direction::Output);
}

void AudioManagerDefault::refreshList(Direction direction)
{
    const bool input = direction == Direction::Input;
    // Stays empty without a module, so a list filled earlier is then replaced by an empty one and
    // the change is signalled.
    QList<AudioDevice> devices;
    if (Module *module = m_core->audioDeviceModule()) {
        // A negative count, the module's error answer, skips the loop just as zero does.
        const int count = (module->*callsFor(input).count)();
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
        // The module was queried before locking, so slow driver calls do not hold up the getters.
        QMutexLocker locker(&m_mutex);
        QList<AudioDevice> &list = input ? m_inputDevices : m_outputDevices;
        // An unchanged list ends the refresh here, with no default selected and no signal.
        if (sameNames(list, devices))
            return;
        list = devices;
        const AudioDevice &current = input ? m_inputDevice : m_outputDevice;
        // With no current device and a new list [A, B] the default gets selected; an existing
        // choice is kept.
        selectDefault = current.name.isEmpty() && !devices.isEmpty();
    }
    // Runs after the lock is released because selectByIndex takes the same mutex, and before the
    // list signal, so listeners to that signal can already find the selected device.
    if (selectDefault)
        selectByIndex(direction, kDefaultDeviceIndex);
    Q_EMIT input ? inputDevicesChanged() : outputDevicesChanged();
}

void AudioManagerDefault::selectByIndex(Direction direction, quint16 index)
{
    const bool input = direction == Direction::Input;
    Module *module = m_core->audioDeviceModule();
    rtc::Thread *worker = m_core->workerThread();
    if (!module || !worker)
        return;
    AudioDevice device;
    // Asked before the switch, so an index the module refuses leaves the running device alone.
    if (!deviceName(module, input, index, device))
        return;
    // Blocks the caller until the switch is done, or gives up if it has not begun within 5000 ms;
    // on the worker thread itself it runs at once.
    asyncWithTimeout(worker, [module, input, index] { switchDevice(module, input, index); }, kWorkerWaitMs);
    {
        QMutexLocker locker(&m_mutex);
        (input ? m_inputDevice : m_outputDevice) = device;
    }
    // Emitted even when the same device is selected again.
    Q_EMIT input ? inputDeviceChanged() : outputDeviceChanged();
}

AudioDevice AudioManagerDefault::inputDevice()
{
    QMutexLocker locker(&m_mutex);
    // The returned copy is made while the lock is still held, since the locker is destroyed only
    // after it.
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

// The module names the system's default device under the default index.
AudioDevice AudioManagerDefault::defaultInputDevice()
{
    AudioDevice device;
    if (Module *module = m_core->audioDeviceModule())
        deviceName(module, true, kDefaultDeviceIndex, device);
    return device;
}

AudioDevice AudioManagerDefault::defaultOutputDevice()
{
    AudioDevice device;
    if (Module *module = m_core->audioDeviceModule())
        deviceName(module, false, kDefaultDeviceIndex, device);
    return device;
}

bool AudioManagerDefault::speakerMuteSilencesLoopback()
{
    // With another kind of module, or none at all, the cast gives null and the answer is false.
    auto *module = dynamic_cast<CustomAudioDeviceModuleImpl *>(m_core->audioDeviceModule());
    return module && module->speakerMuteSilencesLoopback();
}

void AudioManagerDefault::setInputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name;
    int index;
    {
        QMutexLocker locker(&m_mutex);
        index = m_inputDevices.indexOf(device);
        // The loopback is left out here so that resetUserInput can go back to the input chosen
        // before it.
        if (index >= 0 && device.name != kLoopbackDeviceName)
            m_userInputDevice = m_inputDevices.at(index);
    }
    if (index < 0) {
        qWarning() << "Device not found in input device list!!" << device.name;
        return;
    }
    selectByIndex(Direction::Input, static_cast<quint16>(index));
}

void AudioManagerDefault::setOutputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name;
    int index;
    {
        QMutexLocker locker(&m_mutex);
        // No earlier output is remembered, because only the input is switched away for loopback.
        index = m_outputDevices.indexOf(device);
    }
    if (index < 0) {
        qWarning() << "Device not found in output device list!!" << device.name;
        return;
    }
    selectByIndex(Direction::Output, static_cast<quint16>(index));
}

void AudioManagerDefault::setOutputDeviceById(const QString &id)
{
    Module *module = m_core->audioDeviceModule();
    if (!module)
        return;
    // Asks the module instead of the cached list, so this works before the first refreshDevices;
    // an unknown id changes nothing.
    const int count = module->PlayoutDevices();
    for (int index = 0; index < count; ++index) {
        AudioDevice device;
        if (deviceName(module, false, static_cast<quint16>(index), device) && device.id == id) {
            selectByIndex(Direction::Output, static_cast<quint16>(index));
            return;
        }
    }
}

void AudioManagerDefault::setInputEnabled(const bool &enabled)
{
    qDebug() << "Enable: " << enabled;
    // The module keeps a mute flag, the opposite of enabled, hence the negation.
    if (Module *module = m_core->audioDeviceModule())
        module->SetMicrophoneMute(!enabled);
    else
        qDebug() << "There is no audio device.";
}

bool AudioManagerDefault::isInputEnabled()
{
    return notMuted(m_core->audioDeviceModule(), &Module::MicrophoneMute);
}

void AudioManagerDefault::setOutputEnabled(const bool &enabled)
{
    qDebug() << "Enable: " << enabled;
    if (Module *module = m_core->audioDeviceModule())
        module->SetSpeakerMute(!enabled);
    else
        qWarning() << "There is no audio device.";
}

bool AudioManagerDefault::isOutputEnabled()
{
    return notMuted(m_core->audioDeviceModule(), &Module::SpeakerMute);
}

void AudioManagerDefault::setOutputVolume(const float &volume)
{
    qDebug() << "Volume: " << volume;
    // The module gets whole hundredths with the rest cut off: 0.5 becomes 50 and 0.999 becomes 99.
    if (Module *module = m_core->audioDeviceModule())
        module->SetSpeakerVolume(static_cast<uint32_t>(volume * 100));
    else
        qWarning() << "There is no audio device.";
}

float AudioManagerDefault::outputVolume()
{
    Module *module = m_core->audioDeviceModule();
    // Without a module the volume reads as full.
    if (!module)
        return 1.0f;
    // Stays 0 when the module writes no answer; a reported 50 gives 0.5.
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
            // When the loopback is already current, the remembered input is kept; otherwise a
            // second call would make resetUserInput return to the loopback.
            if (m_inputDevice.name != kLoopbackDeviceName)
                m_userInputDevice = m_inputDevice;
        } else if (!m_inputDevices.isEmpty()) {
            // With no current input, the first listed one becomes the input to return to.
            m_userInputDevice = m_inputDevices.first();
        }
        // qAsConst keeps the loop from detaching the shared list.
        for (const AudioDevice &device : qAsConst(m_inputDevices)) {
            if (device.name == kLoopbackDeviceName) {
                // Copied, because the list may be replaced once the lock is released.
                loopback = device;
                found = true;
                break;
            }
        }
    }
    if (!found)
        return false;
    // Called outside the locked block because setInputDevice takes the mutex itself.
    setInputDevice(loopback);
    return true;
}

bool AudioManagerDefault::resetUserInput()
{
    AudioDevice device;
    {
        QMutexLocker locker(&m_mutex);
        // With nothing remembered, the current input is simply selected again.
        device = m_userInputDevice.name.isEmpty() ? m_inputDevice : m_userInputDevice;
    }
    setInputDevice(device);
    return true;
}

void AudioManagerDefault::startPlayout()
{
    runOnWorker(m_core, [](Module *module) {
        // Initialising must come first: libwebrtc does not start a playout that is not
        // initialised.
        module->InitPlayout();
        module->StartPlayout();
    });
}

void AudioManagerDefault::stopPlayout()
{
    // Once playout is stopped, switchDevice finds it uninitialised, so a later change of output
    // does not restart it.
    runOnWorker(m_core, [](Module *module) { module->StopPlayout(); });
}

} // namespace cwrtc
