#pragma once

#include "FixedShapeItem.h"

#include <QList>
#include <QUuid>

// A temporary shape that holds several shapes so that they move, scale and
// recolour together. Members are reparented into the group while they belong
// to it (they stay owned by the canvas) and must be released before the group
// is destroyed.
class GroupedShapeItem : public FixedShapeItem
{
    Q_OBJECT

public:
    explicit GroupedShapeItem(QQuickItem *parent = nullptr);
    ~GroupedShapeItem() override;

    void setLineColor(const QColor &color) override;
    void setLineWidth(int width) override;
    void setBrushColor(const QColor &color) override;
    void replaceModel(ShapeModel *) override {}
    double minRotation() const override { return 0; }
    double maxRotation() const override { return 0; }
    bool pinchEnabled() const override { return false; }
    void pinchFinished(double scale, double rotation, bool notifyPersistence = true) override;
    void dragFinished(QPointF position, bool notifyPersistence = true) override;
    void createModel() override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;

    void addChild(IShape *child);
    bool removeChild(IShape *child, bool release);
    QList<IShape *> children() const { return m_children; }
    QList<QUuid> childIds() const { return m_childIds; }
    bool isEmpty() const { return m_children.isEmpty(); }
    bool isDrawn() const { return currentState() == FennickTypes::Drawed; }

private:
    QList<IShape *> m_children;
    QList<QUuid> m_childIds;
};
