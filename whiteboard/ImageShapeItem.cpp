#include "ImageShapeItem.h"

ImageShapeItem::ImageShapeItem(QQuickItem *parent, ImageModel *model)
    : Shape<ImageModel>(parent, model)
{
}

void ImageShapeItem::createModel()
{
    if (!m_model)
        adoptModel(new ImageModel(QString()));
}

void ImageShapeItem::bindModel()
{
    if (!m_model)
        return;
    // Colours and width do not change a picture: only the frame links.
    bindFrame();
    // A new frame size scales the picture anew.
    connect(m_model, &ShapeModel::sizeChanged, this, [this] { repaint(); });
    bindTransferProgress();
    connect(m_model, &ImageModel::imageLoaded, this, [this] { repaint(); });
}

bool ImageShapeItem::isValid() const
{
    return m_model && !m_model->image().isNull();
}

bool ImageShapeItem::isInHitArea(QPointF point, int)
{
    return boundingRect().contains(point);
}
