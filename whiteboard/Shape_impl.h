/*
 * Ties a Qt Quick item to the model it shows. Model signals drive the item's position, rotation,
 * size, stacking and pens, while finished drags, pinches and resizes are written back to the
 * model. The item owns its model and disposes of it when another takes its place or the item is
 * destroyed. In a group the item's position is relative to the group but the model's stays in
 * canvas coordinates, so the group paths convert between the two. The last drag, pinch and resize
 * values are remembered to drop repeated reports.
 */
#pragma once

// Member definitions of the Shape<T> template; included by Shape.h only.

#include <QtMath>

namespace ShapeItemDetail {
constexpr double kLargest = std::numeric_limits<double>::max();
} // namespace ShapeItemDetail

// The largest double marks the remembered values as unset, so a first drag, pinch or resize is not
// taken for a repeat. A model given here is adopted but not connected; setModel and replaceModel
// do both.
template <typename T>
Shape<T>::Shape(QQuickItem *parent, T *model)
    : IShape(parent)
    , m_lastDragPosition(ShapeItemDetail::kLargest, ShapeItemDetail::kLargest)
    , m_lastPinchScale(ShapeItemDetail::kLargest)
    , m_lastPinchRotation(ShapeItemDetail::kLargest)
    , m_lastResizeSize(ShapeItemDetail::kLargest, ShapeItemDetail::kLargest)
{
    if (model)
        adoptModel(model);
    else
        setZ(ShapeItemDetail::kLargest);
    setFlag(QQuickItem::ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    setTransformOrigin(QQuickItem::Center);
    Q_EMIT typeChanged();
    Q_EMIT currentStateChanged();
    Q_EMIT minRotationChanged();
    Q_EMIT maxRotationChanged();
}

template <typename T>
Shape<T>::~Shape()
{
    delete m_pen;
    delete m_glowPen;
    if (m_model) {
        unbindModel();
        m_model->deleteLater();
    }
}

template <typename T>
void Shape<T>::adoptModel(T *model)
{
    m_model = model;
    setFlag(QQuickItem::ItemHasContents);
    rebuildPens();
}

template <typename T>
void Shape<T>::unbindModel()
{
    if (m_model)
        QObject::disconnect(m_model, nullptr, this, nullptr);
}

// Writes into the existing pen objects, so pointers to them stay valid. The glow pen is a tenth
// wider, in the line colour at alpha 31 of 255: line width 10 gives 11.
template <typename T>
void Shape<T>::rebuildPens()
{
    if (!m_model)
        return;
    if (!m_pen)
        m_pen = new QPen;
    *m_pen = QPen(QBrush(m_model->lineColor()), m_model->lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!m_glowPen)
        m_glowPen = new QPen;
    *m_glowPen = *m_pen;
    m_glowPen->setWidthF(m_model->lineWidth() * 1.1);
    QColor glow = m_model->lineColor();
    glow.setAlpha(31);
    m_glowPen->setColor(glow);
}

template <typename T>
void Shape<T>::bindModel()
{
    if (!m_model)
        return;
    ShapeModel *model = m_model;
    QObject::connect(model, &ShapeModel::typeChanged, this, [this] { Q_EMIT typeChanged(); });
    QObject::connect(model, &ShapeModel::lineColorChanged, this, [this] {
        // The pens hold copies of the model's colour and width, so they must be rebuilt before the
        // repaint.
        rebuildPens();
        repaint();
        emitUpdated();
    });
    QObject::connect(model, &ShapeModel::lineWidthChanged, this, [this] {
        rebuildPens();
        repaint();
        emitUpdated();
    });
    QObject::connect(model, &ShapeModel::brushColorChanged, this, [this] {
        repaint();
        emitUpdated();
    });
    bindFrame();
    bindTransferProgress();
}

template <typename T>
void Shape<T>::bindFrame()
{
    if (!m_model)
        return;
    ShapeModel *model = m_model;
    QObject::connect(model, &ShapeModel::currentStateChanged, this, [this] { Q_EMIT currentStateChanged(); });
    QObject::connect(model, &ShapeModel::positionChanged, this, [this] {
        // A grouped item is placed relative to its group, so the model's canvas position must not
        // be copied in.
        if (m_model && !isGrouped())
            setPosition(m_model->position());
    });
    QObject::connect(model, &ShapeModel::rotationChanged, this, [this] {
        if (m_model && !isGrouped())
            setRotation(m_model->rotation());
    });
    QObject::connect(model, &ShapeModel::sizeChanged, this, [this] {
        if (m_model)
            setSize(m_model->size());
    });
    QObject::connect(model, &ShapeModel::creationDateChanged, this, [this] {
        if (m_model)
            setZ(double(m_model->creationDate()));
    });
}

template <typename T>
void Shape<T>::bindTransferProgress()
{
    if (!m_model)
        return;
    ShapeModel *model = m_model;
    QObject::connect(model, &ShapeModel::uploadingPercentChanged, this, [this] { Q_EMIT uploadingPercentChanged(); });
    QObject::connect(model, &ShapeModel::downloadingPercentChanged, this,
                     [this] { Q_EMIT downloadingPercentChanged(); });
}

template <typename T>
typename Shape<T>::FrameChange Shape<T>::applyResizedFrame(QPointF position, QSizeF size)
{
    FrameChange change;
    if (!m_model)
        return change;
    // Shares m_lastDragPosition with dragFinished, so a drag report of the position just resized
    // to is dropped.
    if (!(position == m_lastDragPosition)) {
        m_lastDragPosition = position;
        m_model->setPosition(position);
        change.moved = true;
    }
    if (!qFuzzyCompare(size.width(), m_lastResizeSize.width())
        || !qFuzzyCompare(size.height(), m_lastResizeSize.height())) {
        m_lastResizeSize = size;
        m_model->setSize(size);
        change.resized = true;
    }
    return change;
}

template <typename T>
void Shape<T>::setModel(ShapeModel *model)
{
    if (m_model) {
        unbindModel();
        m_model->deleteLater();
    }
    // A model that is not a T casts to null and leaves the shape without one.
    adoptModel(qobject_cast<T *>(model));
    bindModel();
    // Runs after binding so that the handlers pull the new model's values into the item.
    if (m_model)
        m_model->emitAllChanged();
}

// Unlike setModel, does nothing on a shape without a model and sends no change signals, so the
// item keeps its frame until the new model next signals.
template <typename T>
void Shape<T>::replaceModel(ShapeModel *model)
{
    if (!m_model)
        return;
    unbindModel();
    m_model->deleteLater();
    adoptModel(qobject_cast<T *>(model));
    bindModel();
}

// Takes a canvas position; in a group the item gets it mapped into the group's coordinates, while
// the model keeps the canvas value.
template <typename T>
void Shape<T>::setShapePosition(const QPointF &position)
{
    QPointF itemPosition = position;
    if (isGrouped() && parentItem())
        itemPosition = parentItem()->mapFromItem(parentItem()->parentItem(), position);
    setPosition(itemPosition);
    if (m_model)
        m_model->setPosition(position);
}

template <typename T>
QRectF Shape<T>::shapeRect() const
{
    const QRectF bounds = boundingRect();
    QRectF rect(0, 0, bounds.right() * scale(), bounds.bottom() * scale());
    if (m_model) {
        rect.moveTo(m_model->position());
    } else {
        // Scaling grows the item about its centre, so half the growth lies left of and above
        // position(): width 100 at scale 2 moves the left edge by 50.
        const QPointF growth((scale() - 1) * width() / 2, (scale() - 1) * height() / 2);
        rect.moveTo(position() - growth);
    }
    return rect;
}

template <typename T>
void Shape<T>::joinGroup(QQuickItem *group)
{
    setCurrentState(FennickTypes::Grouped);
    // Mapped before reparenting, while parentItem() is still the space that position() refers to.
    const QPointF inGroup = group->mapFromItem(parentItem(), position());
    setParentItem(group);
    setPosition(inGroup);
}

// The state is changed before setShapePosition, which picks the coordinate space by isGrouped().
// Changing the parent leaves x and y as set, so canvas values can be assigned before the move. The
// group's scale is multiplied in to carry it over: 1.5 in a group at 2 gives 3.
template <typename T>
void Shape<T>::leaveGroup(QQuickItem *newParent)
{
    QQuickItem *group = parentItem();
    setCurrentState(FennickTypes::Drawed);
    setScale(scale() * (group ? group->scale() : 1.0));
    if (m_model) {
        setShapePosition(m_model->position());
        setRotation(m_model->rotation());
        m_model->setRotation(rotation());
    }
    setParentItem(newParent);
}

template <typename T>
QPointF Shape<T>::groupedCanvasPosition(double factor) const
{
    QQuickItem *group = parentItem();
    if (!group)
        return position();
    QQuickItem *canvas = group->parentItem();
    const QPointF p = group->mapToItem(canvas, position());
    const QSizeF size(width() * factor, height() * factor);
    const double s = group->scale();
    const QPointF q = p + QPointF((s * size.width() - size.width()) / 2, (s * size.height() - size.height()) / 2);
    const double angle = qDegreesToRadians(group->rotation());
    const QPointF centre = QRectF(q, size).center();
    const QPointF d = q - centre;
    const QPointF m(d.x() * std::cos(angle) - d.y() * std::sin(angle) + centre.x(),
                    d.x() * std::sin(angle) + d.y() * std::cos(angle) + centre.y());
    // m is q turned about the centre of an unrotated frame at q, so this yields the unrotated
    // top-left whose turned corner falls on q. Group scale 1, rotation 90, size 4 x 2 and q (3,
    // -1) give centre (5, 0), m (6, -2) and result (0, 0).
    return 2 * q - m;
}

template <typename T>
void Shape<T>::dragFinished(QPointF position, bool notifyPersistence)
{
    if (m_markedForDeletion) {
        Q_EMIT removed();
        return;
    }
    QPointF p = position;
    if (isGrouped())
        p = groupedCanvasPosition(scale());
    if (p == m_lastDragPosition)
        return;
    m_lastDragPosition = p;
    if (!m_model)
        return;
    m_model->setTransform(p, m_model->rotation(), scale(), false);
    if (!isGrouped())
        Q_EMIT trasformed(QString::fromLatin1(id()), ShapeTransform{scale(), m_model->rotation(), p}, notifyPersistence);
}

template <typename T>
void Shape<T>::pinchFinished(double scaleFactor, double rotationDelta, bool notifyPersistence)
{
    if (m_markedForDeletion) {
        Q_EMIT removed();
        return;
    }
    if (scaleFactor == m_lastPinchScale && rotationDelta == m_lastPinchRotation)
        return;
    QPointF p = position();
    double r = rotation();
    if (isGrouped()) {
        // groupedCanvasPosition reads position(), so the item must move first: (10, 20) with
        // factor 2 becomes (20, 40).
        setPosition(position() * scaleFactor);
        p = groupedCanvasPosition(scaleFactor);
        r = rotation() + rotationDelta;
    }
    m_lastPinchScale = scaleFactor;
    m_lastPinchRotation = r;
    // The factor goes into the model's size, so an item scale left in place would count it twice.
    setScale(1.0);
    if (m_model) {
        // Outside the canvas (in a group) the position is already the scaled one.
        const bool keepPosition = parentItem() && isGrouped();
        m_model->setTransform(p, r, scaleFactor, keepPosition);
    }
    if (!isGrouped())
        Q_EMIT trasformed(QString::fromLatin1(id()), ShapeTransform{scaleFactor, r, p}, notifyPersistence);
    updateHitPath();
}
