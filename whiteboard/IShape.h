/*
 * Sets the contract through which callers handle any kind of shape without knowing its model. The
 * methods are pure virtual, so each kind supplies or inherits the behaviour, and the signals carry
 * changes back out. An item needs a model before bindModel can link the two; after that, input
 * points, gestures and property changes go through this interface.
 */
#pragma once

#include "FennickTypes.h"
#include "ShapeProperties.h"
#include "ShapeResize.h"
#include "ShapeTransform.h"

#include <QList>
#include <QPen>
#include <QQuickItem>
#include <QUuid>

// A pointer is all the interface needs, so including this header does not pull in the model's
// definition.
class ShapeModel;

// The item interface of a whiteboard shape, as the canvas, the tools and QML
// see it. Items live on the GUI thread; their scene-graph update runs on the
// render thread while the GUI thread waits and reads only what the item
// prepared for it.
class IShape : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(FennickTypes::ShapeType type READ type NOTIFY typeChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool createByUser READ createByUser WRITE setCreateByUser)
    Q_PROPERTY(FennickTypes::ShapeState currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(double minRotation READ minRotation NOTIFY minRotationChanged)
    Q_PROPERTY(double maxRotation READ maxRotation NOTIFY maxRotationChanged)
    Q_PROPERTY(double uploadingPercent READ uploadingPercent WRITE setUploadingPercent NOTIFY uploadingPercentChanged)
    Q_PROPERTY(double downloadingPercent READ downloadingPercent WRITE setDownloadingPercent NOTIFY downloadingPercentChanged)

public:
    explicit IShape(QQuickItem *parent = nullptr);
    ~IShape() override;

    // A fixed shape hands the point to its model and drops it while there is none.
    virtual void addPoint(const QPointF &point) = 0;
    virtual void finishShape() = 0;
    virtual void setSurface(IShape *surface) = 0;
    virtual IShape *detachSurface() = 0;
    // A group builds a QUuid from these bytes, so they must be the text form of a UUID; anything
    // else becomes the null id.
    Q_INVOKABLE virtual QByteArray id() const = 0;
    virtual void setId(const QByteArray &id) = 0;
    Q_INVOKABLE virtual QByteArray externalId() const = 0;
    virtual void setExternalId(const QByteArray &id) = 0;
    virtual FennickTypes::ShapeType type() const = 0;
    virtual void setType(FennickTypes::ShapeType type) = 0;
    virtual bool createByUser() const = 0;
    virtual void setCreateByUser(bool byUser) = 0;
    virtual void setSmoothParameters(double factor, int stretchSize, int backwardMatch) = 0;
    // The colour and width properties have no NOTIFY signal, so a QML binding on them does not
    // follow later changes.
    virtual QColor lineColor() const = 0;
    virtual QRgb lineColorRgba() const = 0;
    virtual void setLineColor(const QColor &color) = 0;
    virtual int lineWidth() const = 0;
    virtual void setLineWidth(int width) = 0;
    virtual QColor brushColor() const = 0;
    virtual QRgb brushColorRgba() const = 0;
    // Alpha 0 leaves a two-point shape unfilled and drawn in the line colour; with any other alpha
    // it is filled and stroked in this colour.
    virtual void setBrushColor(const QColor &color) = 0;
    Q_INVOKABLE virtual int alphaLevel() const = 0;
    Q_INVOKABLE virtual void setAlphaLevel(int alpha) = 0;
    virtual ShapeModel *model() const = 0;
    // A group overrides this to do nothing and keeps the model it created.
    virtual void replaceModel(ShapeModel *model) = 0;
    virtual QPen pen() const = 0;
    virtual ShapeProperties properties() const = 0;
    // An implementation has to emit currentStateChanged on a change: GroupedShape hides or shows
    // its frame from that signal alone.
    virtual void setCurrentState(FennickTypes::ShapeState state) = 0;
    virtual FennickTypes::ShapeState currentState() const = 0;
    Q_INVOKABLE virtual void setUploadingPercent(double percent) = 0;
    Q_INVOKABLE virtual void setDownloadingPercent(double percent) = 0;
    Q_INVOKABLE virtual double uploadingPercent() const = 0;
    Q_INVOKABLE virtual double downloadingPercent() const = 0;
    // The bounds may coincide: a group returns 0 for both, which leaves no room to rotate.
    virtual double minRotation() const = 0;
    virtual double maxRotation() const = 0;
    virtual bool blurContour() const = 0;
    virtual void setBlurContour(bool blur) = 0;
    Q_INVOKABLE virtual bool pinchEnabled() const = 0;
    // Default arguments follow the static type of the call, so an override has to repeat true here
    // and in dragFinished, or callers would get different values.
    Q_INVOKABLE virtual void pinchFinished(double scale, double rotation, bool notifyPersistence = true) = 0;
    Q_INVOKABLE virtual void dragFinished(QPointF position, bool notifyPersistence = true) = 0;
    virtual void markSaved() = 0;
    virtual void markDrawn() = 0;
    // A group calls this last in addChild, when the member and its id are already in its lists.
    virtual void joinGroup(QQuickItem *group) = 0;
    virtual void leaveGroup(QQuickItem *newParent) = 0;
    virtual QRectF shapeRect() const = 0;
    // The group and image kinds create a model only while none is set, so a second call changes
    // nothing.
    virtual void createModel() = 0;
    virtual void bindModel() = 0;
    virtual void setShapePosition(const QPointF &position) = 0;
    virtual void setShapeX(double x) = 0;
    virtual void setShapeY(double y) = 0;
    virtual void setZOrder(double order) = 0;
    virtual void setShapeSize(const QSizeF &size) = 0;
    virtual void setShapeWidth(double width) = 0;
    virtual void setShapeHeight(double height) = 0;
    virtual void setObserver(QObject *observer) = 0;
    virtual QObject *observer() const = 0;
    // Two-point shapes fail this when their points coincide, images when they hold no picture.
    virtual bool isValid() const = 0;
    Q_INVOKABLE virtual bool hasContent() const = 0;
    Q_INVOKABLE virtual QString text() const = 0;
    Q_INVOKABLE virtual void setText(QString text, bool notifyPersistence) = 0;
    // The point is in item coordinates. A tolerance of -1 asks for the default reach, 36 each way
    // in FixedShape::hitSquare; groups and images ignore it and test their bounding rectangle.
    Q_INVOKABLE virtual bool isInHitArea(QPointF point, int tolerance = -1) = 0;
    Q_INVOKABLE virtual void setCreationDate(double date) = 0;
    Q_INVOKABLE virtual void setModificationDate(double date) = 0;
    virtual void markForDeletion() = 0;
    virtual bool isMarkedForDeletion() const = 0;
    virtual void clearDrawing() = 0;
    virtual bool isAreaSelectable() const = 0;
    virtual void setAreaSelectable(bool selectable) = 0;
    virtual void setModel(ShapeModel *model) = 0;
    virtual void updateHitPath() = 0;

Q_SIGNALS:
    void clicked(IShape *item);
    void unlocked();
    void typeChanged();
    void currentStateChanged();
    // Overloads the getter of the same name, so a connect by member pointer has to select this
    // one, for example with QOverload<bool>::of.
    void pinchEnabled(bool enabled);
    void minRotationChanged();
    void maxRotationChanged();
    // A value type added to a signal that is delivered queued needs its own registration beside
    // those in the source file.
    void updated(QString shapeId, ShapeProperties properties, bool notifyPersistence);
    void trasformed(QString shapeId, ShapeTransform properties, bool notifyPersistence);
    // A group emits this once per finished gesture, with the transforms in the order its members
    // were added. The spelling is part of the interface, as QML handlers are named after it.
    void multipleTrasformed(QList<QUuid> shapeIds, QList<ShapeTransform> properties, bool notifyPersistence);
    void resized(QString shapeId, ShapeResize resize, bool notifyPersistence);
    void textChanged(QString shapeId, bool notifyPersistence);
    void shapeEnded();
    void removed();
    void uploadingPercentChanged();
    void downloadingPercentChanged();
};
