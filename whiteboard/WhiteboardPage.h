#pragma once

#include <QList>
#include <QQuickPaintedItem>

class IShape;

// A saved board: the shape items a canvas put away for a fresh page, kept as
// its children (owned, deleted with it) until the canvas takes them back.
// Every page of the process gets the next number in its object name
// (WhiteboardPage0, WhiteboardPage1, ...). GUI thread only.
class WhiteboardPage : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit WhiteboardPage(QQuickItem *parent = nullptr);
    ~WhiteboardPage() override;

    // Each item becomes the page's child and is marked saved, in order.
    void addShapes(const QList<IShape *> &shapes);
    // The page forgets its items without deleting them.
    void releaseShapes() { m_shapes.clear(); }
    const QList<IShape *> &shapes() const { return m_shapes; }

    void paint(QPainter *painter) override;

private:
    QList<IShape *> m_shapes;
};
