#pragma once

#include "WhiteboardTool.h"

// Places a text box where the pointer is pressed; a press while a text box is
// being edited only ends the editing.
class TextTool : public WhiteboardTool
{
    Q_OBJECT

public:
    static constexpr int kDefaultWidth = 450;
    static constexpr int kDefaultHeight = 60;
    static constexpr int kMinimumExtent = 200;

    explicit TextTool(WhiteboardCanvas *canvas);

    void pressEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void releaseEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void moveEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void startShape(IShape *shape, const QPointF &position) override;
    void updateShape(const QPointF &position) override;
    void endShape(const QPointF &position, bool notify) override;
    void reset() override;

private:
    static void applyDefaultSize(IShape *item);
};
