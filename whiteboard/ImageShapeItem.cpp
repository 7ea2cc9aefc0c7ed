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
    connect(m_model, &ShapeModel::currentStateChanged, this, [this] { Q_EMIT currentStateChanged(); });
    connect(m_model, &ShapeModel::positionChanged, this, [this] {
        if (!isGrouped())
            setPosition(m_model->position());
    });
    connect(m_model, &ShapeModel::rotationChanged, this, [this] {
        if (!isGrouped())
            setRotation(m_model->rotation());
    });
    connect(m_model, &ShapeModel::sizeChanged, this, [this] {
        setSize(m_model->size());
        repaint();
    });
    connect(m_model, &ShapeModel::creationDateChanged, this, [this] { setZ(double(m_model->creationDate())); });
    connect(m_model, &ShapeModel::uploadingPercentChanged, this, [this] { Q_EMIT uploadingPercentChanged(); });
    connect(m_model, &ShapeModel::downloadingPercentChanged, this, [this] { Q_EMIT downloadingPercentChanged(); });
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
