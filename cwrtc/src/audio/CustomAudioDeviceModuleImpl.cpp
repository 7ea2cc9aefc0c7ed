/*
 * Bridges libwebrtc's audio device interface to PulseAudio: m_connection handles devices, mute and
 * volume, while m_capture and m_playback move samples between the server and m_audioDeviceBuffer.
 * In each direction the order is select device and channel count, Init, Start, Stop; Init freezes
 * the selection and Stop releases it. Recorded audio goes out through deliverRecorded, and audio
 * to play is pulled in by fillPlayout. The two paths share m_playoutDelayMs, which playout writes
 * and recording reads. Selected devices are kept as names under m_mutex, since mute and volume
 * calls may come from other threads.
 */
#include "CustomAudioDeviceModuleImpl.h"

#include "api/make_ref_counted.h"
#include "rtc_base/logging.h"

#include <cmath>
#include <cstring>

namespace cwrtc {

namespace {

// Given to the audio buffer in the Init calls and to the Pulse streams in the Start calls; both
// sides must agree, as nothing here resamples between them.
constexpr uint32_t kSampleRate = 48000;
// Both the upper bound SetSpeakerVolume accepts and the scale between libwebrtc's integers and the
// connection's fractions.
constexpr uint32_t kMaxSpeakerVolume = 100;

// Zero-fills both buffers and copies the texts in, cut to fit.
void writeDeviceName(char name[webrtc::kAdmMaxDeviceNameSize], char guid[webrtc::kAdmMaxGuidSize],
                     const std::string &nameText, const std::string &guidText)
{
    std::memset(name, 0, webrtc::kAdmMaxDeviceNameSize);
    std::memset(guid, 0, webrtc::kAdmMaxGuidSize);
    // Copying at most size - 1 bytes leaves the last zero from memset in place, so a text that is
    // cut still ends in a terminator, which strncpy alone does not guarantee.
    std::strncpy(name, nameText.c_str(), webrtc::kAdmMaxDeviceNameSize - 1);
    std::strncpy(guid, guidText.c_str(), webrtc::kAdmMaxGuidSize - 1);
}

// The server's description is the name people see (its name when it has
// none); the server's name, stable across restarts, is the id.
void writeDeviceName(char name[webrtc::kAdmMaxDeviceNameSize], char guid[webrtc::kAdmMaxGuidSize],
                     const PulseDeviceEntry &entry)
{
    writeDeviceName(name, guid, entry.description.empty() ? entry.name : entry.description, entry.name);
}

} // namespace

rtc::scoped_refptr<CustomAudioDeviceModuleImpl>
CustomAudioDeviceModuleImpl::CreateDevice(AudioLayer audioLayer, bool muteSpeakerOnLoopback,
                                          webrtc::TaskQueueFactory *taskQueueFactory)
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    if (audioLayer != kPlatformLayer) {
        RTC_LOG(LS_ERROR) << "Unsupported audio layer " << static_cast<int>(audioLayer);
        return nullptr;
    }
    // The audio buffer built in the constructor needs the factory, so its absence is reported here
    // as null instead of surfacing later.
    if (!taskQueueFactory)
        return nullptr;
    return rtc::make_ref_counted<CustomAudioDeviceModuleImpl>(audioLayer, muteSpeakerOnLoopback, taskQueueFactory);
}

// Both streams are handed m_connection, which the class declares before them: it is therefore
// constructed first and destroyed last. Keep that order when members are added.
CustomAudioDeviceModuleImpl::CustomAudioDeviceModuleImpl(AudioLayer audioLayer, bool muteSpeakerOnLoopback,
                                                         webrtc::TaskQueueFactory *taskQueueFactory)
    : m_audioLayer(audioLayer)
    , m_muteSpeakerOnLoopback(muteSpeakerOnLoopback)
    , m_audioDeviceBuffer(std::make_unique<webrtc::AudioDeviceBuffer>(taskQueueFactory))
    , m_capture(m_connection)
    , m_playback(m_connection)
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
}

CustomAudioDeviceModuleImpl::~CustomAudioDeviceModuleImpl()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    // Stops both streams while all members still exist, because their callbacks capture this and
    // use m_audioDeviceBuffer.
    Terminate();
}

int32_t CustomAudioDeviceModuleImpl::ActiveAudioLayer(AudioLayer *audioLayer) const
{
    if (!audioLayer)
        return -1;
    *audioLayer = m_audioLayer;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::RegisterAudioCallback(webrtc::AudioTransport *audioCallback)
{
    return m_audioDeviceBuffer->RegisterAudioCallback(audioCallback);
}

int32_t CustomAudioDeviceModuleImpl::Init()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    if (m_initialized)
        return 0;
    // Without a server the engine still runs (calls without local sound);
    // every later operation tries to reach the server again.
    if (!m_connection.ensureConnected())
        RTC_LOG(LS_WARNING) << "Audio devices are not available until a PulseAudio server runs";
    m_initialized = true;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::Terminate()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    // Streams stop before the connection they were built on is closed. Both stop calls return
    // early when their direction was not initialized, so Terminate can be repeated, as happens
    // when the destructor follows an explicit call.
    StopRecording();
    StopPlayout();
    m_connection.disconnect();
    m_initialized = false;
    m_speakerInitialized = false;
    m_microphoneInitialized = false;
    return 0;
}

bool CustomAudioDeviceModuleImpl::Initialized() const
{
    return m_initialized;
}

int16_t CustomAudioDeviceModuleImpl::PlayoutDevices()
{
    return static_cast<int16_t>(m_connection.speakers().size());
}

int16_t CustomAudioDeviceModuleImpl::RecordingDevices()
{
    // One more than the microphones, for the loopback device at the end. With two microphones the
    // count is 3: indexes 0 and 1 are microphones and 2 is the loopback. With none, the loopback
    // is index 0.
    return static_cast<int16_t>(m_connection.microphones().size() + 1);
}

int32_t CustomAudioDeviceModuleImpl::PlayoutDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                                       char guid[webrtc::kAdmMaxGuidSize])
{
    if (!name || !guid)
        return -1;
    // The default index is tested before the range check, which would otherwise reject 65535 as
    // too large.
    if (index == kDefaultDeviceIndex) {
        const std::optional<PulseDeviceEntry> speaker = m_connection.defaultSpeaker();
        if (!speaker)
            return -1;
        writeDeviceName(name, guid, *speaker);
        return 0;
    }
    const std::vector<PulseDeviceEntry> speakers = m_connection.speakers();
    if (index >= speakers.size())
        return -1;
    writeDeviceName(name, guid, speakers[index]);
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                                         char guid[webrtc::kAdmMaxGuidSize])
{
    if (!name || !guid)
        return -1;
    if (index == kDefaultDeviceIndex) {
        const std::optional<PulseDeviceEntry> microphone = m_connection.defaultMicrophone();
        if (!microphone)
            return -1;
        writeDeviceName(name, guid, *microphone);
        return 0;
    }
    const std::vector<PulseDeviceEntry> microphones = m_connection.microphones();
    // Unlike the playout list, an index equal to the size is valid here, since it names the
    // loopback device. With two microphones, 2 passes and 3 is refused.
    if (index > microphones.size())
        return -1;
    if (index == microphones.size())
        writeDeviceName(name, guid, kLoopbackName, kLoopbackGuid);
    else
        writeDeviceName(name, guid, microphones[index]);
    return 0;
}

// Stores the sink's name instead of the index, so the selection doesn't shift when devices come or
// go and the list is renumbered. An empty name stands for the server's default sink. A wrong index
// leaves the earlier selection untouched.
int32_t CustomAudioDeviceModuleImpl::SetPlayoutDevice(uint16_t index)
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__ << "(" << index << ")";
    if (m_playoutInitialized) {
        RTC_LOG(LS_ERROR) << "Cannot change the playout device while playout is initialized";
        return -1;
    }
    std::string sink;
    if (index != kDefaultDeviceIndex) {
        const std::vector<PulseDeviceEntry> speakers = m_connection.speakers();
        if (index >= speakers.size()) {
            RTC_LOG(LS_ERROR) << "Wrong index " << index;
            return -1;
        }
        sink = speakers[index].name;
    }
    // Taken only now, after the server has been asked, so threads reading the selection don't wait
    // for that query.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_outputName = sink;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetPlayoutDevice(WindowsDeviceType)
{
    // Whichever device type is passed, the server's default is selected.
    return SetPlayoutDevice(kDefaultDeviceIndex);
}

int32_t CustomAudioDeviceModuleImpl::SetRecordingDevice(uint16_t index)
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__ << "(" << index << ")";
    // A refused selection keeps the device (and mode) that recording uses.
    if (m_recordingInitialized) {
        RTC_LOG(LS_ERROR) << "Cannot change the recording device while recording is initialized";
        return -1;
    }
    Input input = Input::Default;
    std::string source;
    if (index != kDefaultDeviceIndex) {
        const std::vector<PulseDeviceEntry> microphones = m_connection.microphones();
        if (index > microphones.size()) {
            RTC_LOG(LS_ERROR) << "Wrong index " << index;
            return -1;
        }
        if (index == microphones.size()) {
            RTC_LOG(LS_INFO) << "SetRecordingDeviceLoopback";
            // Looked up only to refuse the loopback when the default sink has no monitor, and for
            // the log. The name is not stored, because the default sink may change before
            // recording starts.
            const std::optional<std::string> monitor = m_connection.monitorOf(std::string());
            if (!monitor) {
                RTC_LOG(LS_ERROR) << "Cannot get default audio endpoint";
                return -1;
            }
            RTC_LOG(LS_INFO) << "friendly name: \"" << *monitor << "\"";
            input = Input::Loopback;
        } else {
            input = Input::Named;
            source = microphones[index].name;
        }
    }
    // Mode and name change together under the lock, so a reader never pairs a new mode with an old
    // name. The name is empty for both Default and Loopback; only m_input tells them apart.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_input = input;
    m_inputName = source;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetRecordingDevice(WindowsDeviceType)
{
    return SetRecordingDevice(kDefaultDeviceIndex);
}

int32_t CustomAudioDeviceModuleImpl::PlayoutIsAvailable(bool *available)
{
    if (!available)
        return -1;
    *available = m_connection.ensureConnected();
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::InitPlayout()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    // Must precede the next check: while playing, m_playoutInitialized is set as well, and testing
    // it first would report success for a device in use.
    if (m_playing)
        return -1;
    if (m_playoutInitialized)
        return 0;
    if (!m_connection.ensureConnected())
        return -1;
    m_audioDeviceBuffer->SetPlayoutSampleRate(kSampleRate);
    // StartPlayout derives its channel count from the same flag, and SetStereoPlayout is refused
    // from here until StopPlayout, so buffer and stream keep the same layout.
    m_audioDeviceBuffer->SetPlayoutChannels(m_stereoPlayout ? 2 : 1);
    m_playoutInitialized = true;
    return 0;
}

bool CustomAudioDeviceModuleImpl::PlayoutIsInitialized() const
{
    return m_playoutInitialized;
}

int32_t CustomAudioDeviceModuleImpl::RecordingIsAvailable(bool *available)
{
    if (!available)
        return -1;
    *available = m_connection.ensureConnected();
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::InitRecording()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    // Tested before m_recordingInitialized, which is also set during recording, so that a running
    // device gives an error and a merely prepared one gives success.
    if (m_recording) {
        RTC_LOG(LS_ERROR) << "Cannot init device that is already recording";
        return -1;
    }
    if (m_recordingInitialized) {
        RTC_LOG(LS_INFO) << "Recording is already initialized. Skipped";
        return 0;
    }
    if (!m_connection.ensureConnected())
        return -1;
    bool loopback;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        loopback = m_input == Input::Loopback;
    }
    if (loopback && m_muteSpeakerOnLoopback)
        m_connection.setSinkMute(std::string(), true);
    m_audioDeviceBuffer->SetRecordingSampleRate(kSampleRate);
    m_audioDeviceBuffer->SetRecordingChannels(m_stereoRecording ? 2 : 1);
    m_recordingInitialized = true;
    return 0;
}

bool CustomAudioDeviceModuleImpl::RecordingIsInitialized() const
{
    return m_recordingInitialized;
}

int32_t CustomAudioDeviceModuleImpl::StartPlayout()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    if (!m_playoutInitialized)
        return -1;
    if (m_playing)
        return 0;
    // The buffer is started before the stream, because the stream's callback may ask it for
    // samples as soon as the stream runs.
    m_audioDeviceBuffer->StartPlayout();
    const size_t channels = m_stereoPlayout ? 2 : 1;
    if (!m_playback.start(outputSinkName(), kSampleRate, channels,
                          [this](int16_t *samples, size_t frames, int delayMs) { fillPlayout(samples, frames, delayMs); })) {
        // Undoes the buffer's start. m_playoutInitialized stays set, so StartPlayout can be tried
        // again without another InitPlayout.
        m_audioDeviceBuffer->StopPlayout();
        return -1;
    }
    m_playing = true;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::StopPlayout()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    if (!m_playoutInitialized)
        return 0;
    // The stream stops first, so that the buffer isn't stopped while playout is still being fed
    // from it. This also runs when playout was initialized but never started; only the buffer's
    // stop depends on m_playing.
    m_playback.stop();
    if (m_playing)
        m_audioDeviceBuffer->StopPlayout();
    m_playing = false;
    // Unlocks the device and channel setters; a new InitPlayout is needed before the next
    // StartPlayout.
    m_playoutInitialized = false;
    return 0;
}

bool CustomAudioDeviceModuleImpl::Playing() const
{
    return m_playing;
}

int32_t CustomAudioDeviceModuleImpl::StartRecording()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    if (!m_recordingInitialized)
        return -1;
    if (m_recording)
        return 0;
    Input input;
    std::string source;
    {
        // Copies the selection and releases the lock before the stream starts, so mute queries
        // aren't held up meanwhile.
        std::lock_guard<std::mutex> guard(m_mutex);
        input = m_input;
        source = m_inputName;
    }
    m_audioDeviceBuffer->StartRecording();
    const size_t channels = m_stereoRecording ? 2 : 1;
    // For loopback the source name is empty, and the flag alone asks for the default sink's
    // monitor.
    if (!m_capture.start(source, input == Input::Loopback, kSampleRate, channels,
                         [this](const int16_t *samples, size_t frames, int delayMs) {
                             deliverRecorded(samples, frames, delayMs);
                         })) {
        // The buffer was started ahead of the stream, so a failed start has to be rolled back.
        // Recording stays initialized and can be started again.
        m_audioDeviceBuffer->StopRecording();
        return -1;
    }
    m_recording = true;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::StopRecording()
{
    RTC_LOG(LS_VERBOSE) << __FUNCTION__;
    if (!m_recordingInitialized) {
        RTC_LOG(LS_INFO) << "Recording isn't initialized. Skipped.";
        return 0;
    }
    // Capture ends before the buffer is stopped, keeping deliverRecorded from handing samples to a
    // stopped buffer.
    m_capture.stop();
    if (m_recording)
        m_audioDeviceBuffer->StopRecording();
    m_recording = false;
    m_recordingInitialized = false;
    return 0;
}

bool CustomAudioDeviceModuleImpl::Recording() const
{
    return m_recording;
}

int32_t CustomAudioDeviceModuleImpl::InitSpeaker()
{
    m_speakerInitialized = true;
    return 0;
}

bool CustomAudioDeviceModuleImpl::SpeakerIsInitialized() const
{
    return m_speakerInitialized;
}

int32_t CustomAudioDeviceModuleImpl::InitMicrophone()
{
    m_microphoneInitialized = true;
    return 0;
}

bool CustomAudioDeviceModuleImpl::MicrophoneIsInitialized() const
{
    return m_microphoneInitialized;
}

int32_t CustomAudioDeviceModuleImpl::SpeakerVolumeIsAvailable(bool *available)
{
    if (!available)
        return -1;
    *available = m_connection.ensureConnected();
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetSpeakerVolume(uint32_t volume)
{
    if (volume > kMaxSpeakerVolume)
        return -1;
    // Scales to a fraction of the nominal volume: 50 becomes 0.5 and 100 becomes 1.0. The cast
    // comes before the division, since integer division would turn every value below 100 into 0.
    return m_connection.setSinkVolume(outputSinkName(), static_cast<double>(volume) / kMaxSpeakerVolume) ? 0 : -1;
}

int32_t CustomAudioDeviceModuleImpl::SpeakerVolume(uint32_t *volume) const
{
    if (!volume)
        return -1;
    const std::optional<double> fraction = m_connection.sinkVolume(outputSinkName());
    if (!fraction)
        return -1;
    *volume = static_cast<uint32_t>(std::lround(*fraction * kMaxSpeakerVolume));
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::MaxSpeakerVolume(uint32_t *maxVolume) const
{
    if (!maxVolume)
        return -1;
    *maxVolume = kMaxSpeakerVolume;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::MinSpeakerVolume(uint32_t *minVolume) const
{
    if (!minVolume)
        return -1;
    *minVolume = 0;
    return 0;
}

// The microphone level is left to the system's settings and libwebrtc's
// digital gain control.
int32_t CustomAudioDeviceModuleImpl::MicrophoneVolumeIsAvailable(bool *available)
{
    if (!available)
        return -1;
    *available = false;
    return 0;
}

// Fails like the other microphone level calls below, in line with MicrophoneVolumeIsAvailable
// reporting false.
int32_t CustomAudioDeviceModuleImpl::SetMicrophoneVolume(uint32_t)
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::MicrophoneVolume(uint32_t *) const
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::MaxMicrophoneVolume(uint32_t *) const
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::MinMicrophoneVolume(uint32_t *) const
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::SpeakerMuteIsAvailable(bool *available)
{
    if (!available)
        return -1;
    *available = m_connection.ensureConnected();
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetSpeakerMute(bool enable)
{
    return m_connection.setSinkMute(outputSinkName(), enable) ? 0 : -1;
}

// An empty selection is first resolved to the default sink's name, so that it compares equal to
// it. The answer is false when no default is known, when another sink is selected, or when the
// server can't say how the sink mutes.
bool CustomAudioDeviceModuleImpl::speakerMuteSilencesLoopback() const
{
    const std::string defaultSink = m_connection.defaultSinkName();
    std::string speaker = outputSinkName();
    if (speaker.empty())
        speaker = defaultSink;
    if (speaker.empty() || speaker != defaultSink)
        return false;
    return m_connection.sinkMutesInSoftware(speaker).value_or(false);
}

int32_t CustomAudioDeviceModuleImpl::SpeakerMute(bool *enabled) const
{
    if (!enabled)
        return -1;
    const std::optional<bool> mute = m_connection.sinkMute(outputSinkName());
    if (!mute)
        return -1;
    *enabled = *mute;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::MicrophoneMuteIsAvailable(bool *available)
{
    if (!available)
        return -1;
    *available = m_connection.ensureConnected();
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetMicrophoneMute(bool enable)
{
    const std::string source = inputSourceName();
    return m_connection.setSourceMute(source, enable) ? 0 : -1;
}

int32_t CustomAudioDeviceModuleImpl::MicrophoneMute(bool *enabled) const
{
    if (!enabled)
        return -1;
    const std::optional<bool> mute = m_connection.sourceMute(inputSourceName());
    if (!mute)
        return -1;
    *enabled = *mute;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::StereoPlayoutIsAvailable(bool *available) const
{
    if (!available)
        return -1;
    *available = true;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetStereoPlayout(bool enable)
{
    // InitPlayout has already given the channel count to the buffer; a change now would let
    // StartPlayout open a stream with a different one.
    if (m_playoutInitialized)
        return -1;
    m_stereoPlayout = enable;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::StereoPlayout(bool *enabled) const
{
    if (!enabled)
        return -1;
    *enabled = m_stereoPlayout;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::StereoRecordingIsAvailable(bool *available) const
{
    if (!available)
        return -1;
    *available = true;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetStereoRecording(bool enable)
{
    if (m_recordingInitialized)
        return -1;
    m_stereoRecording = enable;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::StereoRecording(bool *enabled) const
{
    if (!enabled)
        return -1;
    *enabled = m_stereoRecording;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::PlayoutDelay(uint16_t *delayMS) const
{
    if (!delayMS)
        return -1;
    *delayMS = static_cast<uint16_t>(m_playoutDelayMs.load());
    return 0;
}

// No built-in echo cancellation, gain control or noise suppression is offered, which leaves these
// to libwebrtc's own processing; the matching Enable calls fail.
bool CustomAudioDeviceModuleImpl::BuiltInAECIsAvailable() const
{
    return false;
}

bool CustomAudioDeviceModuleImpl::BuiltInAGCIsAvailable() const
{
    return false;
}

bool CustomAudioDeviceModuleImpl::BuiltInNSIsAvailable() const
{
    return false;
}

int32_t CustomAudioDeviceModuleImpl::EnableBuiltInAEC(bool)
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::EnableBuiltInAGC(bool)
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::EnableBuiltInNS(bool)
{
    return -1;
}

std::string CustomAudioDeviceModuleImpl::inputSourceName() const
{
    Input input;
    std::string name;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        input = m_input;
        name = m_inputName;
    }
    // Resolved on each call, so mute follows the default sink when it changes. The lock is already
    // released before the server is asked.
    if (input == Input::Loopback)
        return m_connection.monitorOf(std::string()).value_or(std::string());
    return name;
}

std::string CustomAudioDeviceModuleImpl::outputSinkName() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_outputName;
}

// Runs on the capture thread. Samples and delays must be set before DeliverRecordedData, which
// passes them together to the registered transport. The echo canceller uses both delays to align
// what was played with what was recorded.
void CustomAudioDeviceModuleImpl::deliverRecorded(const int16_t *samples, size_t frames, int delayMs)
{
    m_audioDeviceBuffer->SetRecordedBuffer(samples, frames);
    m_audioDeviceBuffer->SetVQEData(m_playoutDelayMs, delayMs);
    m_audioDeviceBuffer->DeliverRecordedData();
}

// Runs on the playout thread. RequestPlayoutData has the transport produce the frames inside the
// buffer, and GetPlayoutData then copies them into samples; the reverse order would hand out the
// previous block.
void CustomAudioDeviceModuleImpl::fillPlayout(int16_t *samples, size_t frames, int delayMs)
{
    // Atomic, because the capture thread reads it in deliverRecorded.
    m_playoutDelayMs = delayMs;
    m_audioDeviceBuffer->RequestPlayoutData(frames);
    m_audioDeviceBuffer->GetPlayoutData(samples);
}

} // namespace cwrtc
