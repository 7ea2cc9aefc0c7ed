#pragma once

#include <QObject>
#include <QPointF>

class PenModel;

// Tracks the bounding box of a freehand stroke, with a margin for the pen's width.
class PenFrameCreator : public QObject
{
    Q_OBJECT

public:
    explicit PenFrameCreator(PenModel *model);

    void addPoint(const QPointF &point);
    void reset();
    // Moves the model's frame onto the box and its path by the opposite amount,
    // so that the drawing stays where it is on the canvas.
    void finish();

private:
    double m_minX;
    double m_minY;
    double m_maxX;
    double m_maxY;
    PenModel *m_model;
};
