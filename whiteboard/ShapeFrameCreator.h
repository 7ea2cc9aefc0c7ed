#pragma once

#include <QObject>
#include <QPointF>

class FixedShapeModel;

// Grows a two-point shape from input points: the first point is the anchor, the
// latest one the end; the frame keeps a 36-unit margin around both and a drag
// never spans more than 2560 x 1440 units from the anchor.
class ShapeFrameCreator : public QObject
{
    Q_OBJECT

public:
    explicit ShapeFrameCreator(FixedShapeModel *model);

    void addPoint(const QPointF &point);
    QPointF anchor() const { return m_anchor; }

private:
    QPointF m_anchor;
    FixedShapeModel *m_model;
};
