#pragma once

#include <cwrtc/TrackConfig.h>

#include <QString>

namespace cwrtc {

// A track change that arrived during a negotiation; replayed, with its own
// offer, once signalling is stable again.
struct PendingTrackTask
{
    enum Type { Add = 0, Remove = 1 };

    TrackConfig track;
    QString streamId;
    int type = Add;
};

} // namespace cwrtc
