/*
 * Extends the base model with two points that travel through every form of storage and scale with
 * the shape.
 */
#pragma once

#include "ShapeModel.h"

class ShapeFrameCreator;

// A shape defined by two points (line, arrow, ellipse, rectangle, rectangular
// eraser); both points are relative to the position.
class FixedShapeModel : public ShapeModel
{
    Q_OBJECT

public:
    // Both points start at the largest double rather than (0, 0), which is a valid point.
    explicit FixedShapeModel(QObject *parent = nullptr);

    void addPoint(const QPointF &point) override;
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *ok = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void emitAllChanged() override;
    void applyScale(const double &factor, bool keepPosition) override;

    QPointF startPoint() const { return m_startPoint; }
    QPointF endPoint() const { return m_endPoint; }
    // Emits only when the point differs from the stored one, so setting an equal point causes no
    // repaint.
    void setStartPoint(const QPointF &point);
    void setEndPoint(const QPointF &point);

Q_SIGNALS:
    void startPointChanged();
    void endPointChanged();

private:
    QPointF m_startPoint;
    QPointF m_endPoint;
    ShapeFrameCreator *m_frameCreator;
};
