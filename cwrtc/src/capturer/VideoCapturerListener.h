#pragma once

namespace cwrtc {

// What a capture module reports about its source. Called on the module's
// capture thread; what a listener hears on joining a module that has
// already reported, on the thread that adds it.
class VideoCapturerListener
{
public:
    virtual ~VideoCapturerListener() = default;
    // The source can no longer be captured (a window that has gone).
    virtual void onCaptureFailed(const int &sourceId) { (void)sourceId; }
    // The size of the delivered frames changed (also for the first frame).
    virtual void onResolutionChanged(const int &width, const int &height)
    {
        (void)width;
        (void)height;
    }
};

} // namespace cwrtc
