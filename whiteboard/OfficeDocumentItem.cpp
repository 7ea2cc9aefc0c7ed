#include "OfficeDocumentItem.h"

OfficeDocumentItem::OfficeDocumentItem(QQuickItem *parent, OfficeDocumentModel *model)
    : Shape<OfficeDocumentModel>(parent, model)
{
}

void OfficeDocumentItem::createModel()
{
    if (!m_model)
        adoptModel(new OfficeDocumentModel);
}

void OfficeDocumentItem::bindModel()
{
    if (!m_model)
        return;
    connect(m_model, &ShapeModel::currentStateChanged, this, [this] { Q_EMIT currentStateChanged(); });
    connect(m_model, &ShapeModel::positionChanged, this, [this] {
        if (!isGrouped())
            setPosition(m_model->position());
    });
    connect(m_model, &ShapeModel::rotationChanged, this, [this] {
        if (!isGrouped())
            setRotation(m_model->rotation());
    });
    connect(m_model, &ShapeModel::sizeChanged, this, [this] { setSize(m_model->size()); });
    connect(m_model, &ShapeModel::creationDateChanged, this, [this] { setZ(double(m_model->creationDate())); });
    connect(m_model, &OfficeDocumentModel::urlChanged, this, &OfficeDocumentItem::urlChanged);
}

bool OfficeDocumentItem::isInHitArea(QPointF point, int)
{
    return boundingRect().contains(point);
}

void OfficeDocumentItem::resizeFinished(QPointF positionValue, QSizeF sizeValue, bool notifyPersistence)
{
    if (!m_model)
        return;
    bool changed = false;
    if (!(positionValue == m_lastDragPosition)) {
        m_lastDragPosition = positionValue;
        m_model->setPosition(positionValue);
        changed = true;
    }
    if (!qFuzzyCompare(sizeValue.width(), m_lastResizeSize.width())
        || !qFuzzyCompare(sizeValue.height(), m_lastResizeSize.height())) {
        m_lastResizeSize = sizeValue;
        m_model->setSize(sizeValue);
        changed = true;
    }
    if (changed)
        Q_EMIT resized(QString::fromLatin1(id()), ShapeResize{positionValue, sizeValue}, notifyPersistence);
}
