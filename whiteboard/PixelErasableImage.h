#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QRect>
#include <QUrl>
#include <QVector>

class IShape;

// The raster layer of the canvas: paints the registered pen strokes and
// geometric shapes (their own items stay hidden) in creation order, so that an
// eraser stroke or an eraser rectangle, painted with the source composition
// mode in a transparent colour, clears the pixels of whatever was painted
// before it. Only the area that changed is repainted.
//
// Threads: addShape, removeShape and addImage on the GUI thread; paint on the
// render thread while the GUI thread waits.
// (A QQuickItem is already a QML parser status.)
class PixelErasableImage : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit PixelErasableImage(QQuickItem *parent = nullptr);

    Q_INVOKABLE void addImage(QUrl imagePath);
    // Kept for the front end; the layer has nothing to prepare.
    Q_INVOKABLE void createPaths(int numDrawings);

    void addShape(IShape *shape);
    void removeShape(IShape *shape);
    const QList<IShape *> &shapes() const { return m_shapes; }
    const QVector<QImage> &images() const { return m_images; }

    void paint(QPainter *painter) override;

    // The frame of an item in canvas coordinates.
    static QRect frameOf(const IShape *shape);

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void markDirty(const QRect &rect);
    void markAllDirty();
    void sortShapes();

    QVector<QImage> m_images;
    QVector<QRect> m_dirtyRects;
    QList<IShape *> m_shapes;
};
