#include "PixelErasableImage.h"

#include "FixedShapeModel.h"
#include "IShape.h"
#include "PenModel.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
// How far a repainted stroke reaches beyond the changed area, so that the
// round caps and joins of strokes crossing its edge are drawn whole.
constexpr int kClipMargin = 27;

// Items found out of order by the last sort (GUI thread only).
QSet<IShape *> g_movedShapes;
bool g_shapesMoved = false;

QRectF fixedRect(const IShape *shape, const FixedShapeModel *model)
{
    const QPointF start = shape->position() + model->startPoint();
    const QPointF end = shape->position() + model->endPoint();
    return QRectF(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
}

// The part of path near area: every segment whose control points lie in a
// box touching area is kept, the others only move the current point, so a
// long stroke is rasterised only where it can change the repainted pixels.
QPainterPath pathNear(const QPainterPath &path, const QRectF &area, bool *drawable)
{
    QPainterPath near;
    *drawable = false;
    QPointF current;
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            current = element;
            open = false;
            continue;
        }
        QPolygonF controls;
        controls << current;
        if (element.isCurveTo() && i + 2 < path.elementCount()) {
            controls << QPointF(element) << QPointF(path.elementAt(i + 1)) << QPointF(path.elementAt(i + 2));
            if (controls.boundingRect().intersects(area) || area.contains(controls.first())) {
                if (!open)
                    near.moveTo(current);
                near.cubicTo(controls.at(1), controls.at(2), controls.at(3));
                open = true;
                *drawable = true;
            } else {
                open = false;
            }
            current = controls.at(3);
            i += 2;
            continue;
        }
        const QPointF to = element;
        const QRectF box = QRectF(current, to).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
        if (box.intersects(area)) {
            if (!open)
                near.moveTo(current);
            near.lineTo(to);
            open = true;
            *drawable = true;
        } else {
            open = false;
        }
        current = to;
    }
    return near;
}

void drawStroke(QPainter *painter, IShape *shape, const QRectF &area)
{
    auto *model = qobject_cast<PenModel *>(shape->model());
    if (!model)
        return;
    QPen pen = shape->pen();
    if (shape->type() == FennickTypes::Eraser) {
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        pen.setColor(Qt::transparent);
    }
    const QPainterPath path = model->smoothedPath().translated(shape->x(), shape->y());
    // A segment further than the pen's half width from the area leaves it untouched.
    const double reach = pen.widthF() / 2 + 1;
    bool drawable = false;
    const QPainterPath near = pathNear(path, area.adjusted(-reach, -reach, reach, reach), &drawable);
    if (!drawable)
        return;
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(near);
}

void drawArrow(QPainter *painter, IShape *shape, const FixedShapeModel *model)
{
    const QPointF s = model->startPoint();
    const QPointF e = model->endPoint();
    const QPointF position = shape->position();
    painter->setPen(shape->pen());
    painter->drawLine(position + s, position + e);
    const double length = std::hypot(e.x() - s.x(), e.y() - s.y());
    if (length == 0)
        return;
    const double L = shape->lineWidth() + 10;
    double a = std::acos((e.x() - s.x()) / length);
    if (e.y() - s.y() >= 0)
        a = 2 * M_PI - a;
    const QPointF h1(e.x() - L * std::sin(a + M_PI / 3), e.y() - L * std::cos(a + M_PI / 3));
    const QPointF h2(e.x() - L * std::sin(a + 2 * M_PI / 3), e.y() - L * std::cos(a + 2 * M_PI / 3));
    QPainterPath head;
    head.moveTo(position + h1);
    head.lineTo(position + e);
    head.lineTo(position + h2);
    head.closeSubpath();
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(head);
}

void drawShape(QPainter *painter, IShape *shape, const QRectF &area)
{
    const FennickTypes::ShapeType type = shape->type();
    switch (type) {
    case FennickTypes::Pen:
    case FennickTypes::Highlight:
    case FennickTypes::Eraser:
        drawStroke(painter, shape, area);
        return;
    default:
        break;
    }
    auto *model = qobject_cast<FixedShapeModel *>(shape->model());
    if (!model)
        return;
    switch (type) {
    case FennickTypes::Rectangle:
        painter->setPen(shape->pen());
        painter->setBrush(QBrush(model->brushColor(), Qt::SolidPattern));
        painter->drawRect(fixedRect(shape, model));
        break;
    case FennickTypes::EraseSelection: {
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        QPen pen = shape->pen();
        pen.setColor(Qt::transparent);
        painter->setPen(pen);
        painter->setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        painter->drawRect(fixedRect(shape, model));
        break;
    }
    case FennickTypes::Ellipse:
        painter->setPen(shape->pen());
        painter->setBrush(QBrush(model->brushColor(), Qt::SolidPattern));
        painter->drawEllipse(fixedRect(shape, model));
        break;
    case FennickTypes::Line:
        painter->setPen(shape->pen());
        painter->drawLine(shape->position() + model->startPoint(), shape->position() + model->endPoint());
        break;
    case FennickTypes::Arrow:
        drawArrow(painter, shape, model);
        break;
    default:
        break;
    }
}
} // namespace

PixelErasableImage::PixelErasableImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(QQuickItem::ItemHasContents);
    // An image keeps the pixels outside the repainted area between paints.
    setRenderTarget(QQuickPaintedItem::Image);
}

QRect PixelErasableImage::frameOf(const IShape *shape)
{
    // A shape that is not laid out yet can report a frame no integer
    // rectangle holds; the part that can be painted is what counts.
    const QRectF frame = shape->boundingRect().translated(shape->position());
    if (!qIsFinite(frame.x()) || !qIsFinite(frame.y()) || !qIsFinite(frame.width()) || !qIsFinite(frame.height()))
        return QRect();
    static const QRectF representable(-1e9, -1e9, 2e9, 2e9);
    return frame.intersected(representable).toAlignedRect();
}

void PixelErasableImage::addImage(QUrl imagePath)
{
    if (!imagePath.isEmpty()) {
        // A file URL becomes a local path the platform's way; the URL of a
        // resource keeps its path.
        const QString path = imagePath.isLocalFile() ? imagePath.toLocalFile() : imagePath.path(QUrl::FullyDecoded);
        const QImage image(path);
        if (!image.isNull())
            m_images.append(image);
    }
    update();
}

void PixelErasableImage::createPaths(int)
{
}

void PixelErasableImage::addShape(IShape *shape)
{
    if (!shape)
        return;
    // A stroke takes its smoothed path (and with it its final frame) here, on
    // the GUI thread, so that painting only reads it.
    if (auto *pen = qobject_cast<PenModel *>(shape->model()))
        pen->smoothedPath();
    m_shapes.append(shape);
    sortShapes();
    markDirty(frameOf(shape));
}

void PixelErasableImage::removeShape(IShape *shape)
{
    if (!shape)
        return;
    m_shapes.removeAll(shape);
    markDirty(frameOf(shape));
}

void PixelErasableImage::sortShapes()
{
    g_movedShapes.clear();
    g_shapesMoved = false;
    std::stable_sort(m_shapes.begin(), m_shapes.end(), [](IShape *a, IShape *b) {
        const bool before = a->model() && b->model() && a->model()->creationDate() < b->model()->creationDate();
        if (before) {
            g_movedShapes.insert(a);
            g_shapesMoved = true;
        }
        return before;
    });
    if (g_shapesMoved) {
        for (IShape *shape : qAsConst(g_movedShapes))
            markDirty(frameOf(shape));
    }
    g_movedShapes.clear();
    g_shapesMoved = false;
}

void PixelErasableImage::markDirty(const QRect &rect)
{
    m_dirtyRects.append(rect);
    update(rect);
}

void PixelErasableImage::markAllDirty()
{
    markDirty(boundingRect().toAlignedRect());
}

void PixelErasableImage::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    // A resized layer gets a new, empty image: everything is painted again.
    if (newGeometry.size() != oldGeometry.size())
        markAllDirty();
}

void PixelErasableImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A layer shown in a (new) window starts from an empty image as well.
    if (change == ItemSceneChange && value.window)
        markAllDirty();
}

void PixelErasableImage::paint(QPainter *painter)
{
    if (m_shapes.isEmpty() || m_dirtyRects.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);

    QRect changed = m_dirtyRects.constFirst();
    for (const QRect &rect : qAsConst(m_dirtyRects))
        changed = changed.united(rect);
    const QRectF area = QRectF(changed).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);

    const QList<IShape *> shapes = m_shapes;
    for (IShape *shape : shapes) {
        if (!frameOf(shape).intersects(changed))
            continue;
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawShape(painter, shape, area);
        painter->restore();
    }
    m_dirtyRects.clear();
}
