/*
 * Two paths lead to a note: touch events, which create the item when the last finger lifts, and
 * the startShape and endShape pair, which positions, sizes and hands over an item made by the
 * caller.
 */
#pragma once

#include "WhiteboardTool.h"

// Places a sticky note where the last finger lifts.
class PostitTool : public WhiteboardTool
{
    Q_OBJECT

public:
    static constexpr int kNoteWidth = 300;
    static constexpr int kNoteHeight = 300;

    explicit PostitTool(WhiteboardCanvas *canvas);

    void pressEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void releaseEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void moveEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void startShape(IShape *shape, const QPointF &position) override;
    void endShape(const QPointF &position, bool notify) override;
    void reset() override;
};
