/*
 * Gives the line item an arrow model on demand and keeps one already there.
 */
#include "ArrowShapeItem.h"

#include "ArrowModel.h"

ArrowShapeItem::ArrowShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : LineItem(parent, model)
{
}

void ArrowShapeItem::createModel()
{
    if (!m_model)
        adoptModel(new ArrowModel);
}
