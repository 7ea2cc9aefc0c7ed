#pragma once

#include <QString>

namespace cwrtc {

// What the engine core asks of a video source factory: the device (its
// unique id is also the cache key) and the capture limits that apply.
struct VideoSourceRequest
{
    QString uniqueId;
    QString name;
    int screenId = -1;
    int windowId = 0;
    int width = 0;
    int height = 0;
    int maxFps = 0;
};

} // namespace cwrtc
