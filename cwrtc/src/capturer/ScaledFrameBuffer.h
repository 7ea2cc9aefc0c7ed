#pragma once

// The output buffer of a screen or window capture module. Private to the
// media engine (includes libwebrtc).

#include "modules/desktop_capture/desktop_frame.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace cwrtc {

// Holds one 32-bit ARGB picture, reused while its byte count stays the same.
// Used only on the owning module's capture thread.
class ScaledFrameBuffer
{
public:
    // Scales frame down (bilinear) to fit boundWidth x boundHeight; false when
    // the result would be empty.
    bool fit(const webrtc::DesktopFrame &frame, int boundWidth, int boundHeight);
    // A black picture of width x height.
    bool fillBlack(int width, int height);

    uint8_t *data() const { return m_data.get(); }
    size_t length() const { return m_length; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    bool reserve(int width, int height);

    std::unique_ptr<uint8_t[]> m_data;
    size_t m_length = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace cwrtc
