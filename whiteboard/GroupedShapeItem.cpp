/*
 * Passes colour, width, drag and pinch on to the member shapes, and after a drag or pinch reports
 * the transforms of the members in one signal. The group's own model supplies only its frame.
 */
#include "GroupedShapeItem.h"

#include "RectangleModel.h"

GroupedShapeItem::GroupedShapeItem(QQuickItem *parent)
    : FixedShapeItem(parent, nullptr)
{
    setFlag(QQuickItem::ItemHasContents);
}

GroupedShapeItem::~GroupedShapeItem()
{
    // Only forgets the pointers; members are neither deleted nor released here.
    m_children.clear();
}

void GroupedShapeItem::setLineColor(const QColor &color)
{
    for (IShape *child : qAsConst(m_children))
        child->setLineColor(color);
}

void GroupedShapeItem::setLineWidth(int width)
{
    for (IShape *child : qAsConst(m_children))
        child->setLineWidth(width);
}

void GroupedShapeItem::setBrushColor(const QColor &color)
{
    for (IShape *child : qAsConst(m_children))
        child->setBrushColor(color);
}

void GroupedShapeItem::createModel()
{
    if (m_model)
        return;
    auto *model = new RectangleModel;
    model->setType(FennickTypes::GroupedShape);
    adoptModel(model);
    bindModel();
}

bool GroupedShapeItem::isInHitArea(QPointF point, int)
{
    return boundingRect().contains(point);
}

void GroupedShapeItem::addChild(IShape *child)
{
    if (!child)
        return;
    m_children.append(child);
    m_childIds.append(QUuid(child->id()));
    child->joinGroup(this);
}

// Without release only the member list shrinks: the child keeps its parent, and its id stays in
// childIds. With release the child is offered the group's own parent item, even if it was not a
// member.
bool GroupedShapeItem::removeChild(IShape *child, bool release)
{
    const bool wasMember = m_children.removeOne(child);
    if (release && child) {
        child->leaveGroup(parentItem());
        m_childIds.removeOne(QUuid(child->id()));
    }
    return wasMember;
}

void GroupedShapeItem::dragFinished(QPointF position, bool notifyPersistence)
{
    // A drag that ends at the last drag position moves no member and emits nothing.
    if (position == m_lastDragPosition)
        return;
    FixedShapeItem::dragFinished(position, true);
    QList<ShapeTransform> transforms;
    for (IShape *child : qAsConst(m_children)) {
        child->dragFinished(position, notifyPersistence);
        // The drag reports the drop position it was given, while the pinch reads each member's own
        // position after the member has finished its pinch.
        transforms.append(ShapeTransform{child->scale(), child->rotation(), position});
    }
    Q_EMIT multipleTrasformed(m_childIds, transforms, notifyPersistence);
}

// The rotation argument is ignored: the group passes 0 for itself and its current rotation to the
// members.
void GroupedShapeItem::pinchFinished(double scale, double, bool notifyPersistence)
{
    FixedShapeItem::pinchFinished(scale, 0, true);
    QList<ShapeTransform> transforms;
    for (IShape *child : qAsConst(m_children)) {
        child->pinchFinished(scale, rotation(), notifyPersistence);
        transforms.append(ShapeTransform{child->scale(), child->rotation(), child->position()});
    }
    Q_EMIT multipleTrasformed(m_childIds, transforms, notifyPersistence);
}
