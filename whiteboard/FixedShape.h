#pragma once

#include "FixedShapeModel.h"
#include "Shape.h"

// Logic shared by the two-point kinds: input points grow the model's frame,
// and a shape whose two points coincide is not worth keeping.
class FixedShape : public Shape<FixedShapeModel>
{
    Q_OBJECT

public:
    explicit FixedShape(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    void addPoint(const QPointF &point) override;
    void bindModel() override;
    bool isValid() const override;

protected:
    // The kinds with a cached hit path drop it when the points move.
    virtual void invalidateHitPath() {}
    // The square a hit test looks in, around point (item coordinates).
    static QRectF hitSquare(const QPointF &point, int tolerance);
    bool isFilled() const;
    bool isSelected() const { return currentState() == FennickTypes::Selected; }
};
