#pragma once

#include <QSize>

#include <algorithm>

namespace cwrtc {

// The size a captured frame of frameWidth x frameHeight is scaled to so that
// it fits into boundWidth x boundHeight with its aspect ratio kept. Frames are
// never enlarged. Single precision and truncation, as the capture modules
// have always done: a 1366 x 768 screen bounded by 1280 x 720 gives 1280 x 719.
inline QSize fitFrameSize(int frameWidth, int frameHeight, int boundWidth, int boundHeight)
{
    if (frameWidth <= 0 || frameHeight <= 0 || boundWidth <= 0 || boundHeight <= 0)
        return QSize(0, 0);
    const float scale = std::min({float(boundWidth) / float(frameWidth), float(boundHeight) / float(frameHeight), 1.0f});
    return QSize(int(unsigned(float(frameWidth) * scale)), int(unsigned(float(frameHeight) * scale)));
}

} // namespace cwrtc
