#pragma once

namespace orvel {

// Binds LocalAudio and LocalCamera to the media engine's audio manager and
// camera devices for the rest of the process. Called once the engine is
// initialised (cwrtc::CWRtc::init); binding again changes nothing. Main thread.
class EngineDevices
{
public:
    static void bind();
};

} // namespace orvel
