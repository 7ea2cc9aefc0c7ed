/*
 * Overrides only the frame pen: 3 wide with round joins, whatever the model's line colour.
 */
#include "PostItItem.h"

PostItItem::PostItItem(QQuickItem *parent, TextModel *model)
    : PostItShapeItem(parent, model)
{
}

QPen PostItItem::framePen() const
{
    return QPen(QBrush(Qt::transparent), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
