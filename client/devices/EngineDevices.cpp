#include "EngineDevices.h"

#include <cwrtc/AudioManager.h>
#include <cwrtc/CWRtc.h>
#include "EngineAudioDevices.h"
#include "EngineCameraDevices.h"
#include "LocalAudio.h"
#include "LocalCamera.h"

namespace orvel {

void EngineDevices::bind()
{
    // Live as long as the process-wide objects they serve.
    static EngineAudioDevices audio(cwrtc::AudioManager::instance());
    static EngineCameraDevices cameras(cwrtc::CWRtc::instance());
    LocalAudio::instance()->bindEngine(&audio);
    LocalCamera::instance()->bindEngine(&cameras);
}

} // namespace orvel
