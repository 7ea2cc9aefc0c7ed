/*
 * Copies a libwebrtc capture capability into the public Capability under a given name, with the
 * video type held as a plain int.
 */
#include <cwrtc/Capability.h>

#include "modules/video_capture/video_capture_defines.h"

namespace cwrtc {

Capability::Capability(const QString &name, const webrtc::VideoCaptureCapability &capability)
    : m_name(name)
    , m_width(capability.width)
    , m_height(capability.height)
    , m_maxFps(capability.maxFPS)
    , m_videoType(int(capability.videoType))
    , m_interlaced(capability.interlaced)
{
}

} // namespace cwrtc
