#pragma once

#include <cwrtc/TrackConfig.h>

#include <QString>

namespace cwrtc {

// One queued change of a call's tracks; the action worker owns it.
struct TrackAction
{
    enum TrackActionType { Add = 0, Remove = 1, Close = 2 };

    // streamId: for Add, the call id as text with braces; empty otherwise.
    TrackAction(int type, const TrackConfig &track, const QString &streamId);

    int type;
    TrackConfig track;
    QString streamId;
};

} // namespace cwrtc
