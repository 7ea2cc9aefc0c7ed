#pragma once

#include <QObject>
#include <QPointF>

class QPainterPath;
class QSGNode;
class StrokeNodeBuilder;

// Base of stroke smoothers: turns the input points of a freehand stroke into
// the painter paths that the pen item draws.
class SmoothAlgorithm : public QObject
{
    Q_OBJECT

public:
    explicit SmoothAlgorithm(QObject *parent = nullptr);

    virtual void setParameters(const double &factor, const int &stretch, const int &backwardMatch);
    // point in canvas coordinates; offset is what the segment paths are relative to.
    virtual void addPoint(const QPointF &point, const QPointF &offset) = 0;
    // The whole stroke relative to offset, when it changed since it was last taken.
    virtual bool takePath(QPainterPath &out, const QPointF &offset) = 0;
    // Scene-graph synchronisation of the pen item (render thread, GUI thread blocked).
    virtual QSGNode *updateNode(StrokeNodeBuilder &item, QSGNode *oldNode) = 0;
    virtual void reset() = 0;
    virtual void translate(const double &dx, const double &dy);
    virtual void scale(const double &factor);
};
