#pragma once

#include "ShapeModel.h"

#include <QMutex>
#include <QPainterPath>
#include <QVector>

class NoiseReductionSmooth;
class PenFrameCreator;
class SmoothAlgorithm;

// A freehand stroke (pen, highlighter, pen eraser). Keeps the raw input points
// (the JSON form and the peers get these), a painter path of the stroke relative
// to the position, the stroke's bounding frame and the smoother that feeds the
// pen item's scene graph.
//
// Threads: addPoint, translate, applyScale, resetStroke and the forms run on the
// GUI thread; the path is also read on the render thread and may be translated
// on a task thread, so every access to it holds the model's lock.
class PenModel : public ShapeModel
{
    Q_OBJECT

public:
    explicit PenModel(QObject *parent = nullptr);
    ~PenModel() override;

    void addPoint(const QPointF &point) override;
    void setSmoothParameters(const double &factor, const int &stretch, const int &backwardMatch) override;
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *ok = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void emitAllChanged() override;
    void applyScale(const double &factor, bool keepPosition) override;

    const QVector<QPointF> &points() const { return m_points; }
    void reservePoints(int count);
    void finishFrame();
    void setPathOffset(const QPointF &offset) { m_pathOffset = offset; }
    QPointF pathOffset() const { return m_pathOffset; }
    QPainterPath smoothedPath();
    bool closeDot();
    void resetStroke();
    void translate(const double &dx, const double &dy);
    SmoothAlgorithm *smoother() const;

Q_SIGNALS:
    void pointsChanged(QPointF point);
    void translated(double offsetX, double offsetY);

private:
    // Appends the dot segment that makes a stroke of at most two points visible.
    bool appendDot();
    void translatePath(const double &dx, const double &dy);

    QPainterPath m_path;
    mutable QMutex m_lock;
    bool m_started = false;
    QVector<QPointF> m_points;
    PenFrameCreator *m_frameCreator;
    NoiseReductionSmooth *m_smoother;
    QPointF m_pathOffset;
};
