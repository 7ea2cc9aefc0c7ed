#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace orvel::remotecontrol {

// Where the receiver's returned picture lies in the view that shows it, and
// which of its pixels a point of that view is. The picture is fitted into
// the view with its aspect ratio kept and centred, leaving equal bars on
// the two sides where the shapes differ; the receiver reads positions in
// the frame's own pixels, never the view's. Pure functions; any thread.
class FramePointMapper
{
public:
    // The picture's rectangle inside a view of viewSize; the whole view
    // while the frame size is not known.
    static QRectF pictureRect(const QSizeF &viewSize, const QSizeF &frameSize);
    // The frame pixel under viewPoint: the bar offset taken off, divided by
    // the scale, each coordinate clamped to 0 .. the frame's width (height),
    // so a point on a bar lands on the picture's nearest edge. Without a
    // known frame or view size: (0, 0).
    static QPointF toFrame(const QPointF &viewPoint, const QSizeF &viewSize, const QSizeF &frameSize);
};

} // namespace orvel::remotecontrol
