// The canvas's pointer input: mouse, the front end's stylus calls, touch and
// the custom eraser event reach the current tool or the eraser tool.
#include "WhiteboardCanvas.h"

#include "DrawingTool.h"
#include "WhiteboardPenEvent.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>

#include <cmath>

namespace {
// The touch-rate measurement, shared by every canvas (GUI thread only).
struct TouchRate
{
    // Wall-clock milliseconds of the latest TouchBegin.
    double startTime = 0;
    // Counts the moves before the current one; cleared at TouchEnd, not at TouchBegin.
    double moveCount = 0;
    double lastRate = 0;
};
TouchRate g_touchRate;

// The flag a platform sets on the touch points of a stylus's eraser end.
constexpr int kEraserEndFlag = 0x1000;

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Rounds each coordinate to a whole number, so (12.4, 7.6) becomes (12, 8).
QPointF rounded(const QPointF &point)
{
    return QPointF(qRound(point.x()), qRound(point.y()));
}
} // namespace

// Shared by mouse and stylus presses. The long-press timer starts even when toTool is false, so a
// press with another mouse button can become a long press without the tool seeing it.
void WhiteboardCanvas::pointerPress(const QPointF &position, bool toTool)
{
    m_flickable = true;
    Q_EMIT flickableChanged(nullptr);
    m_pressPoint = position;
    m_longPressTimer->start(kLongPressMs);
    if (toTool)
        m_currentTool->pressEvent(position, 0, 0);
}

void WhiteboardCanvas::pointerMove(const QPointF &position)
{
    // Measured from the press point, not the last position, so slow drift adds up. Coming back
    // within the tolerance does not restart the timer.
    if (distance(m_pressPoint, position) > kLongPressTolerance)
        m_longPressTimer->stop();
    m_currentTool->moveEvent(position, 0, 0);
}

void WhiteboardCanvas::mousePressEvent(QMouseEvent *event)
{
    pointerPress(event->localPos(), event->button() == Qt::LeftButton);
}

void WhiteboardCanvas::mouseMoveEvent(QMouseEvent *event)
{
    pointerMove(event->localPos());
}

void WhiteboardCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    // The tool hears of the left button only, matching mousePressEvent, while the canvas's own
    // releaseEvent signal goes out for whichever button was released.
    if (event->button() == Qt::LeftButton)
        m_currentTool->releaseEvent(event->localPos(), 0, 0);
    Q_EMIT releaseEvent(event->localPos().toPoint());
}

QPointF WhiteboardCanvas::fromGlobal(const QPointF &point) const
{
    return rounded(mapFromGlobal(point));
}

void WhiteboardCanvas::penPressEvent(QPointF point)
{
    pointerPress(fromGlobal(point), true);
}

void WhiteboardCanvas::penMoveEvent(QPointF point)
{
    pointerMove(fromGlobal(point));
}

void WhiteboardCanvas::penReleaseEvent(QPointF point)
{
    const QPointF position = fromGlobal(point);
    m_longPressTimer->stop();
    m_currentTool->releaseEvent(position, 0, 0);
    Q_EMIT releaseEvent(position.toPoint());
}

// The tool is reset before the signal, so the stroke begun by this press is dropped by the time
// listeners react. The point is multiplied by the item's scale: (10, 20) at scale 2 is reported as
// (20, 40).
void WhiteboardCanvas::onLongPressed()
{
    m_longPressTimer->stop();
    m_currentTool->reset();
    Q_EMIT longPressStarted(m_pressPoint * scale());
}

void WhiteboardCanvas::clearCurrentDrawing()
{
    m_currentTool->reset();
}

// Eraser events go straight to the eraser tool, without touching the long-press timer or the
// current tool, and their position is not rounded as fromGlobal does. The base class still gets
// every event afterwards, handled or not.
bool WhiteboardCanvas::event(QEvent *event)
{
    if (event->type() == WhiteboardPenEvent::kType) {
        auto *pen = static_cast<WhiteboardPenEvent *>(event);
        if (pen->kind() == WhiteboardPenEvent::kEraserKind) {
            const QPointF position = mapFromGlobal(pen->globalPosition());
            switch (pen->phase()) {
            case WhiteboardPenEvent::Press:
                m_eraserTool->pressEventForEraser(position, 0, 0);
                break;
            case WhiteboardPenEvent::Move:
                m_eraserTool->moveEvent(position, 0, 0);
                break;
            case WhiteboardPenEvent::Release:
                m_eraserTool->releaseEvent(position, 0, 0);
                break;
            default:
                break;
            }
        }
    }
    return QQuickItem::event(event);
}

void WhiteboardCanvas::measureTouch(QTouchEvent *event)
{
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    switch (event->type()) {
    case QEvent::TouchBegin:
        g_touchRate.startTime = now;
        break;
    case QEvent::TouchEnd:
        g_touchRate.moveCount = 0;
        g_touchRate.lastRate = 0;
        break;
    default: {
        const auto &points = event->touchPoints();
        // Only the first point is looked at, so an event moving several fingers counts as one
        // move.
        if (points.isEmpty() || points.constFirst().state() != Qt::TouchPointMoved)
            break;
        // The wall clock can be set back during a gesture; clamping at zero keeps a negative
        // difference out of the unsigned conversion.
        const quint64 elapsed = quint64(std::max(0.0, now - g_touchRate.startTime));
        // Moves within the first millisecond have no rate yet.
        if (elapsed > 0) {
            // Moves per second, without the current one: with 30 moves counted and 500 ms elapsed,
            // 30 * 1000 / 500 gives 60.
            g_touchRate.lastRate = g_touchRate.moveCount * 1000 / double(elapsed);
            Q_EMIT touchEventMeasure(g_touchRate.lastRate);
        }
        g_touchRate.moveCount += 1;
        break;
    }
    }
}

void WhiteboardCanvas::routeTouchPoint(const QTouchEvent::TouchPoint &point)
{
    // The id is cut to eight bits, so 257 reaches the tool as 1. Stationary points match no case
    // and are not forwarded.
    const uchar id = uchar(point.id());
    switch (point.state()) {
    case Qt::TouchPointPressed:
        m_currentTool->pressEvent(point.pos(), id, 0);
        break;
    case Qt::TouchPointMoved:
        m_currentTool->moveEvent(point.pos(), id, 0);
        break;
    case Qt::TouchPointReleased:
        m_currentTool->releaseEvent(point.pos(), id, 0);
        break;
    default:
        break;
    }
}

void WhiteboardCanvas::touchEvent(QTouchEvent *event)
{
    if (m_resourceMonitor)
        measureTouch(event);
    m_flickable = true;

    const auto &points = event->touchPoints();
    if (!points.isEmpty()) {
        const QTouchEvent::TouchPoint &first = points.constFirst();
        // A lone new press arms the long press. After that the timer survives only events whose
        // first point moved and is still within the tolerance; a release, a longer move or a first
        // point resting while a second finger lands stops it.
        if (points.size() == 1 && first.state() == Qt::TouchPointPressed) {
            m_pressPoint = mapFromScene(first.scenePos());
            m_longPressTimer->start(kLongPressMs);
        } else if (!(first.state() == Qt::TouchPointMoved
                     && distance(m_pressPoint, mapFromScene(first.scenePos())) <= kLongPressTolerance)) {
            m_longPressTimer->stop();
        }
    }
    // Must come before the routing below, because resetting after it would discard the gesture
    // that this same event opens.
    if (event->type() == QEvent::TouchBegin) {
        Q_EMIT flickableChanged(nullptr);
        m_currentTool->reset();
    }
    // Here touches still drive the long press, the flickable signal and the reset above, but no
    // point reaches a tool.
    if (!m_touchMode && m_touchActions)
        return;
    for (const QTouchEvent::TouchPoint &point : points) {
        const int flags = int(point.flags());
        // Both flags are needed: a pen point without the eraser flag draws like a finger.
        if ((flags & QTouchEvent::TouchPoint::Pen) && (flags & kEraserEndFlag)) {
            switch (point.state()) {
            case Qt::TouchPointPressed:
                // Abandons what the current tool has in progress before the eraser takes over.
                m_currentTool->reset();
                m_eraserTool->pressEventForEraser(point.pos(), 0, 0);
                break;
            case Qt::TouchPointMoved:
                m_eraserTool->moveEvent(point.pos(), 0, 0);
                break;
            case Qt::TouchPointReleased:
                m_eraserTool->releaseEvent(point.pos(), 0, 0);
                break;
            default:
                break;
            }
            // One eraser point ends the handling of the whole event: points after it in the list
            // are dropped, those before it have already been routed.
            return;
        }
        routeTouchPoint(point);
    }
}
