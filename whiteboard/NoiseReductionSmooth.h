#pragma once

#include "SmoothAlgorithm.h"

#include <QList>
#include <QPainterPath>
#include <QVector>

// Midpoint-curve smoother: the stroke is a chain of quadratic curves whose
// control points are the input points and whose end points are the midpoints
// between consecutive input points. The stroke is split into segments of 50
// points, so that a scene-graph update while drawing rebuilds only the open
// segment however long the stroke grows.
//
// The node tree it builds under the pen item is one container node whose
// children are the segment nodes, in stroke order.
class NoiseReductionSmooth : public SmoothAlgorithm
{
    Q_OBJECT

public:
    static constexpr int kSegmentPoints = 50;

    explicit NoiseReductionSmooth(QObject *parent = nullptr);

    void setParameters(const double &factor, const int &stretch, const int &backwardMatch) override;
    void addPoint(const QPointF &point, const QPointF &offset) override;
    bool takePath(QPainterPath &out, const QPointF &offset) override;
    QSGNode *updateNode(StrokeNodeBuilder &item, QSGNode *oldNode) override;
    void reset() override;
    void translate(const double &dx, const double &dy) override;
    void scale(const double &factor) override;

    // Read access for the item and for tests.
    const QVector<QPointF> &points() const { return m_points; }
    const QPainterPath &wholePath() const { return m_wholePath; }
    const QPainterPath &segmentPath() const { return m_segmentPath; }
    const QList<QPainterPath> &closedSegments() const { return m_closedSegments; }
    double smoothingFactor() const { return m_smoothingFactor; }
    int stretchSize() const { return m_stretchSize; }
    int backwardMatch() const { return m_backwardMatch; }

private:
    static void dropNodesAfter(QSGNode *root, int count);
    QSGNode *segmentNode(StrokeNodeBuilder &item, QSGNode *root, int index, const QPainterPath &path, bool opaque);

    QVector<QPointF> m_points;
    double m_smoothingFactor = 0.9;
    int m_stretchSize = 10;
    int m_backwardMatch = 2;
    QPainterPath m_wholePath;
    QPainterPath m_segmentPath;
    QList<QPainterPath> m_closedSegments;
    bool m_pathDelivered = false;
    bool m_newSegmentPending = true;
    // Segments whose nodes already hold their final geometry.
    int m_builtClosedSegments = 0;
};
