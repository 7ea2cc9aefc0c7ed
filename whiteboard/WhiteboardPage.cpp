#include "WhiteboardPage.h"

#include "IShape.h"

#include <QPainter>
#include <QPen>

namespace {
// Counts across every canvas of the process and is never reset.
int s_pageCounter = 0;
} // namespace

WhiteboardPage::WhiteboardPage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(metaObject()->className())).arg(s_pageCounter++));
    setFlag(QQuickItem::ItemHasContents);
    setRenderTarget(QQuickPaintedItem::Image);
}

WhiteboardPage::~WhiteboardPage()
{
    qDeleteAll(m_shapes);
}

void WhiteboardPage::addShapes(const QList<IShape *> &shapes)
{
    for (IShape *shape : shapes) {
        if (!shape)
            continue;
        // Owned as well as shown: the page's items go with it.
        shape->setParent(this);
        shape->setParentItem(this);
        shape->markSaved();
        m_shapes.append(shape);
    }
}

void WhiteboardPage::paint(QPainter *painter)
{
    painter->setPen(QPen(QBrush(Qt::blue), 20, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->drawRect(boundingRect());
}
