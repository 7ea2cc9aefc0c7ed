/*
 * Stores one track change with its stream id and logs it; inside the constructor body the names
 * mean the parameters.
 */
#include "TrackAction.h"

#include <QDebug>

namespace cwrtc {

TrackAction::TrackAction(int type, const TrackConfig &track, const QString &streamId)
    : type(type)
    , track(track)
    , streamId(streamId)
{
    qDebug() << "Type: " << type << ", track id: " << track.id() << ", streamId: " << streamId;
}

} // namespace cwrtc
