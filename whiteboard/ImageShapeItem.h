#pragma once

#include "ImageModel.h"
#include "Shape.h"

// A picture on the board: hit anywhere in its frame, kept once it holds a picture.
class ImageShapeItem : public Shape<ImageModel>
{
    Q_OBJECT

public:
    explicit ImageShapeItem(QQuickItem *parent = nullptr, ImageModel *model = nullptr);

    void createModel() override;
    void bindModel() override;
    bool isValid() const override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;
};
