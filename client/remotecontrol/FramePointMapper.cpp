/*
 * Converts between a view and the frame shown centred inside it with its aspect ratio kept. Both
 * public functions take the same scale, and toFrame() also takes its offset from pictureRect(), so
 * drawing and pointer mapping agree.
 */
#include "FramePointMapper.h"

#include <QtGlobal>

namespace orvel::remotecontrol {

namespace {

// Keeps zero or negative sizes away from the divisions in scaleOf().
bool known(const QSizeF &size)
{
    return size.width() > 0 && size.height() > 0;
}

// View pixels per frame pixel: the frame fills the view's width when it is
// relatively wider than the view, else its height.
qreal scaleOf(const QSizeF &viewSize, const QSizeF &frameSize)
{
    // A 1000x1000 frame in a 1000x500 view has ratio 1 against 2, so height decides and the scale
    // is 0.5.
    const bool frameWider = frameSize.width() / frameSize.height() > viewSize.width() / viewSize.height();
    return frameWider ? viewSize.width() / frameSize.width() : viewSize.height() / frameSize.height();
}

} // namespace

QRectF FramePointMapper::pictureRect(const QSizeF &viewSize, const QSizeF &frameSize)
{
    if (!known(viewSize) || !known(frameSize))
        return QRectF(QPointF(0, 0), viewSize);
    const QSizeF picture = frameSize * scaleOf(viewSize, frameSize);
    // In that example the picture is 500x500 and starts at x = 250.
    return QRectF(QPointF((viewSize.width() - picture.width()) / 2, (viewSize.height() - picture.height()) / 2),
                  picture);
}

QPointF FramePointMapper::toFrame(const QPointF &viewPoint, const QSizeF &viewSize, const QSizeF &frameSize)
{
    if (!known(viewSize) || !known(frameSize))
        return QPointF(0, 0);
    const qreal scale = scaleOf(viewSize, frameSize);
    const QPointF offset = pictureRect(viewSize, frameSize).topLeft();
    const QPointF point = (viewPoint - offset) / scale;
    // There, view point (100, 250) gives x = -300, clamped to 0, and y = 500. The upper bound is
    // the full width or height, itself included.
    return QPointF(qBound<qreal>(0, point.x(), frameSize.width()), qBound<qreal>(0, point.y(), frameSize.height()));
}

} // namespace orvel::remotecontrol
