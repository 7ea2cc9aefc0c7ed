/*
 * Counts open gestures and signals the first opening and last closing; the shape-driving methods
 * do nothing here and are left to subclasses.
 */
#include "WhiteboardTool.h"

#include "IShape.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardLog.h"

WhiteboardTool::WhiteboardTool(WhiteboardCanvas *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
}

WhiteboardTool::~WhiteboardTool()
{
    if (m_actionCount != 0)
        Q_EMIT actionEnd();
}

void WhiteboardTool::pressEvent(const QPointF &, uchar, qint64)
{
    if (m_actionCount++ == 0)
        Q_EMIT actionStart();
}

void WhiteboardTool::releaseEvent(const QPointF &, uchar, qint64)
{
    // A release arriving after reset() finds the count at zero and is ignored, so it cannot go
    // negative.
    if (m_actionCount == 0)
        return;
    if (--m_actionCount == 0)
        Q_EMIT actionEnd();
}

void WhiteboardTool::startShape(IShape *, const QPointF &)
{
}

void WhiteboardTool::updateShape(const QPointF &)
{
}

void WhiteboardTool::endShape(const QPointF &, bool)
{
}

// Forgets the items without deleting them. However many gestures were open, actionEnd goes out
// once, while openActions() still returns the old count.
void WhiteboardTool::reset()
{
    m_shapesInProgress.clear();
    if (m_actionCount != 0)
        Q_EMIT actionEnd();
    m_actionCount = 0;
}

bool WhiteboardTool::hasShapesInProgress() const
{
    return !m_shapesInProgress.isEmpty();
}

void WhiteboardTool::warnInvalid(const char *function, IShape *shape)
{
    WhiteboardLog::warn(function, QStringLiteral("Shape with id %1 is not valid").arg(QString::fromLatin1(shape->id())));
}
