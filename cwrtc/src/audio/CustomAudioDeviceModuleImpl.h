#pragma once

// The engine's audio device module over PulseAudio. Private to the media
// engine (includes libwebrtc).

#include "PulseCapture.h"
#include "PulseConnection.h"
#include "PulsePlayback.h"

#include "api/scoped_refptr.h"
#include "api/task_queue/task_queue_factory.h"
#include "modules/audio_device/audio_device_buffer.h"
#include "modules/audio_device/include/audio_device.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace cwrtc {

// Recording devices are the server's sources without the sinks' monitors
// (the microphones), followed by one pseudo device, "AudioLoopBack", that
// records what the default sink plays (its monitor) and follows the default
// sink when it changes. Playout devices are the server's sinks. The index
// 65535 is the server's default device.
//
// Thread: created, started, stopped and destroyed on the engine's worker
// thread (libwebrtc's audio buffer checks that); device names, mute and
// volume may be asked from any thread. Audio flows on a capture and a playout
// thread of the module's own.
class CustomAudioDeviceModuleImpl : public webrtc::AudioDeviceModule
{
public:
    static constexpr uint16_t kDefaultDeviceIndex = 65535;
    static constexpr char kLoopbackName[] = "AudioLoopBack";
    static constexpr char kLoopbackGuid[] = "0000-0000-0000";
    // The one layer the module serves: the platform's own sound system.
    static constexpr AudioLayer kPlatformLayer = kPlatformDefaultAudio;

    // Null when the layer is not kPlatformLayer or the module cannot
    // be set up. A missing sound server is not a failure: the module then
    // lists only the loopback device and connects when a server appears.
    static rtc::scoped_refptr<CustomAudioDeviceModuleImpl>
    CreateDevice(AudioLayer audioLayer, bool muteSpeakerOnLoopback, webrtc::TaskQueueFactory *taskQueueFactory);

    CustomAudioDeviceModuleImpl(AudioLayer audioLayer, bool muteSpeakerOnLoopback,
                                webrtc::TaskQueueFactory *taskQueueFactory);
    ~CustomAudioDeviceModuleImpl() override;

    int32_t ActiveAudioLayer(AudioLayer *audioLayer) const override;
    int32_t RegisterAudioCallback(webrtc::AudioTransport *audioCallback) override;
    int32_t Init() override;
    int32_t Terminate() override;
    bool Initialized() const override;

    int16_t PlayoutDevices() override;
    int16_t RecordingDevices() override;
    int32_t PlayoutDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                              char guid[webrtc::kAdmMaxGuidSize]) override;
    int32_t RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                char guid[webrtc::kAdmMaxGuidSize]) override;
    int32_t SetPlayoutDevice(uint16_t index) override;
    int32_t SetPlayoutDevice(WindowsDeviceType device) override;
    int32_t SetRecordingDevice(uint16_t index) override;
    int32_t SetRecordingDevice(WindowsDeviceType device) override;

    int32_t PlayoutIsAvailable(bool *available) override;
    int32_t InitPlayout() override;
    bool PlayoutIsInitialized() const override;
    int32_t RecordingIsAvailable(bool *available) override;
    int32_t InitRecording() override;
    bool RecordingIsInitialized() const override;
    int32_t StartPlayout() override;
    int32_t StopPlayout() override;
    bool Playing() const override;
    int32_t StartRecording() override;
    int32_t StopRecording() override;
    bool Recording() const override;

    int32_t InitSpeaker() override;
    bool SpeakerIsInitialized() const override;
    int32_t InitMicrophone() override;
    bool MicrophoneIsInitialized() const override;

    // Speaker volume from 0 to 100 (the sink's nominal volume).
    int32_t SpeakerVolumeIsAvailable(bool *available) override;
    int32_t SetSpeakerVolume(uint32_t volume) override;
    int32_t SpeakerVolume(uint32_t *volume) const override;
    int32_t MaxSpeakerVolume(uint32_t *maxVolume) const override;
    int32_t MinSpeakerVolume(uint32_t *minVolume) const override;
    int32_t MicrophoneVolumeIsAvailable(bool *available) override;
    int32_t SetMicrophoneVolume(uint32_t volume) override;
    int32_t MicrophoneVolume(uint32_t *volume) const override;
    int32_t MaxMicrophoneVolume(uint32_t *maxVolume) const override;
    int32_t MinMicrophoneVolume(uint32_t *minVolume) const override;

    // Mute acts on the device itself (the selected sink or source), as the
    // system's sound settings show it.
    int32_t SpeakerMuteIsAvailable(bool *available) override;
    int32_t SetSpeakerMute(bool enable) override;
    int32_t SpeakerMute(bool *enabled) const override;
    // Whether muting the speaker now would also silence the computer's
    // sound as the loopback device records it: the speaker is the default
    // sink (whose monitor that device records) and mutes in software.
    bool speakerMuteSilencesLoopback() const;
    int32_t MicrophoneMuteIsAvailable(bool *available) override;
    int32_t SetMicrophoneMute(bool enable) override;
    int32_t MicrophoneMute(bool *enabled) const override;

    int32_t StereoPlayoutIsAvailable(bool *available) const override;
    int32_t SetStereoPlayout(bool enable) override;
    int32_t StereoPlayout(bool *enabled) const override;
    int32_t StereoRecordingIsAvailable(bool *available) const override;
    int32_t SetStereoRecording(bool enable) override;
    int32_t StereoRecording(bool *enabled) const override;
    int32_t PlayoutDelay(uint16_t *delayMS) const override;

    bool BuiltInAECIsAvailable() const override;
    bool BuiltInAGCIsAvailable() const override;
    bool BuiltInNSIsAvailable() const override;
    int32_t EnableBuiltInAEC(bool enable) override;
    int32_t EnableBuiltInAGC(bool enable) override;
    int32_t EnableBuiltInNS(bool enable) override;

private:
    enum class Input { Default, Named, Loopback };

    // The source that mute acts on; empty for the server's default.
    std::string inputSourceName() const;
    std::string outputSinkName() const;
    void deliverRecorded(const int16_t *samples, size_t frames, int delayMs);
    void fillPlayout(int16_t *samples, size_t frames, int delayMs);

    const AudioLayer m_audioLayer;
    const bool m_muteSpeakerOnLoopback;
    std::unique_ptr<webrtc::AudioDeviceBuffer> m_audioDeviceBuffer;
    // Mutable: the const getters of the interface ask the server.
    mutable PulseConnection m_connection;
    PulseCapture m_capture;
    PulsePlayback m_playback;

    // Guards the selection below against the threads that ask for mute.
    mutable std::mutex m_mutex;
    Input m_input = Input::Default;
    std::string m_inputName;
    std::string m_outputName;

    bool m_initialized = false;
    bool m_speakerInitialized = false;
    bool m_microphoneInitialized = false;
    std::atomic<bool> m_recordingInitialized{false};
    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_playoutInitialized{false};
    std::atomic<bool> m_playing{false};
    bool m_stereoRecording = false;
    bool m_stereoPlayout = false;
    std::atomic<int> m_playoutDelayMs{0};
};

} // namespace cwrtc
