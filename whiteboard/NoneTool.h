#pragma once

#include "WhiteboardTool.h"

// The tool of kinds that draw nothing: pointer input has no effect.
class NoneTool : public WhiteboardTool
{
    Q_OBJECT

public:
    explicit NoneTool(WhiteboardCanvas *canvas);

    void pressEvent(const QPointF &, uchar, qint64) override {}
    void releaseEvent(const QPointF &, uchar, qint64) override {}
    void moveEvent(const QPointF &, uchar, qint64) override {}
};
