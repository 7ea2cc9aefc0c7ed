/*
 * Connects an office document's model to its item and reports finished resizes. The model is
 * adopted on demand, and binding ties its frame and url changes to the item. Drawing is not done
 * here.
 */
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
    bindFrame();
    connect(m_model, &OfficeDocumentModel::urlChanged, this, &OfficeDocumentItem::urlChanged);
}

// The tolerance is ignored: the frame itself is the hit area.
bool OfficeDocumentItem::isInHitArea(QPointF point, int)
{
    return boundingRect().contains(point);
}

void OfficeDocumentItem::resizeFinished(QPointF positionValue, QSizeF sizeValue, bool notifyPersistence)
{
    if (!m_model)
        return;
    // Applies the frame first, then emits only if it moved or changed size, so a resize that ends
    // where it began is not reported.
    const FrameChange change = applyResizedFrame(positionValue, sizeValue);
    if (change.moved || change.resized)
        Q_EMIT resized(QString::fromLatin1(id()), ShapeResize{positionValue, sizeValue}, notifyPersistence);
}
