#pragma once

#include "ImageShapeItem.h"

#include <QImage>

// Shows the picture as a texture once the model has loaded it.
class ImageItem : public ImageShapeItem
{
    Q_OBJECT

public:
    explicit ImageItem(QQuickItem *parent = nullptr, ImageModel *model = nullptr);

protected:
    void refreshSnapshot() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QImage m_paintImage;
    bool m_paintImageFresh = false;
};
