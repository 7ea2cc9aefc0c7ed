/*
 * Forwards most of the IShape interface to a typed model and keeps beside it what belongs to the
 * item alone: pens, the last gesture values, the observer and a few flags. The model may be null;
 * getters then return neutral defaults and the inline setters that write to it do nothing. A kind
 * supplies its model through the constructor or createModel, after which bindModel connects the
 * two. Bodies that are only declared here come from Shape_impl.h, included at the end because a
 * template must be visible where it is instantiated.
 */
#pragma once

#include "IShape.h"
#include "ShapeModel.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSGNode>

#include <limits>

// The item side of one model class T. Every geometric and property change goes
// into the model first; the item follows the model's change signals. The item's
// stacking order is the model's creation date.
template <typename T>
class Shape : public IShape
{
public:
    explicit Shape(QQuickItem *parent = nullptr, T *model = nullptr);
    ~Shape() override;

    void addPoint(const QPointF &) override {}
    // Only announces the end; the model's state is left as it is.
    void finishShape() override { Q_EMIT shapeEnded(); }
    void setSurface(IShape *) override {}
    IShape *detachSurface() override { return nullptr; }
    QByteArray id() const override { return m_model ? m_model->id() : QByteArray(); }
    void setId(const QByteArray &id) override { if (m_model) m_model->setId(id); }
    QByteArray externalId() const override { return m_model ? m_model->externalId() : QByteArray(); }
    void setExternalId(const QByteArray &id) override { if (m_model) m_model->setExternalId(id); }
    FennickTypes::ShapeType type() const override { return m_model ? m_model->type() : FennickTypes::None; }
    void setType(FennickTypes::ShapeType type) override { if (m_model) m_model->setType(type); }
    bool createByUser() const override { return m_createdByUser; }
    void setCreateByUser(bool byUser) override { m_createdByUser = byUser; }
    void setSmoothParameters(double factor, int stretchSize, int backwardMatch) override
    {
        if (m_model)
            m_model->setSmoothParameters(factor, stretchSize, backwardMatch);
    }
    QColor lineColor() const override { return m_model ? m_model->lineColor() : QColor(); }
    // Goes through the virtual lineColor, so a kind that overrides the colour changes this value
    // too. rgba keeps the alpha channel, which rgb would replace with opaque.
    QRgb lineColorRgba() const override { return lineColor().rgba(); }
    void setLineColor(const QColor &color) override { if (m_model) m_model->setLineColor(color); }
    int lineWidth() const override { return m_model ? m_model->lineWidth() : 0; }
    void setLineWidth(int width) override { if (m_model) m_model->setLineWidth(width); }
    QColor brushColor() const override { return m_model ? m_model->brushColor() : QColor(); }
    QRgb brushColorRgba() const override { return brushColor().rgba(); }
    void setBrushColor(const QColor &color) override { if (m_model) m_model->setBrushColor(color); }
    // The line colour's alpha stands for the whole shape, from 0 to 255. Without a model the
    // default colour reports 255.
    int alphaLevel() const override { return lineColor().alpha(); }
    void setAlphaLevel(int alpha) override
    {
        QColor color = lineColor();
        // An equal alpha is skipped, so the model gets no needless write. The brush colour keeps
        // its own alpha.
        if (m_model && color.alpha() != alpha) {
            color.setAlpha(alpha);
            m_model->setLineColor(color);
        }
    }
    ShapeModel *model() const override { return m_model; }
    void replaceModel(ShapeModel *model) override;
    // Returns a copy, or a default QPen while no pen has been built.
    QPen pen() const override { return m_pen ? *m_pen : QPen(); }
    QPen glowPen() const { return m_glowPen ? *m_glowPen : QPen(); }
    ShapeProperties properties() const override { return m_model ? m_model->shapeProperties() : ShapeProperties(); }
    void setCurrentState(FennickTypes::ShapeState state) override { if (m_model) m_model->setCurrentState(state); }
    FennickTypes::ShapeState currentState() const override
    {
        // Without a model the state counts as Drawing, which also makes isGrouped false.
        return m_model ? m_model->currentState() : FennickTypes::Drawing;
    }
    void setUploadingPercent(double percent) override { if (m_model) m_model->setUploadingPercent(percent); }
    void setDownloadingPercent(double percent) override { if (m_model) m_model->setDownloadingPercent(percent); }
    double uploadingPercent() const override { return m_model ? m_model->uploadingPercent() : 0.0; }
    double downloadingPercent() const override { return m_model ? m_model->downloadingPercent() : 0.0; }
    // Infinite bounds mean that rotation is not limited unless a kind overrides them.
    double minRotation() const override { return -std::numeric_limits<double>::infinity(); }
    double maxRotation() const override { return std::numeric_limits<double>::infinity(); }
    bool blurContour() const override { return m_blurContour; }
    void setBlurContour(bool blur) override { m_blurContour = blur; }
    bool pinchEnabled() const override { return true; }
    void pinchFinished(double scale, double rotation, bool notifyPersistence = true) override;
    void dragFinished(QPointF position, bool notifyPersistence = true) override;
    void markSaved() override { setCurrentState(FennickTypes::Saved); }
    void markDrawn() override { setCurrentState(FennickTypes::Drawed); }
    void joinGroup(QQuickItem *group) override;
    void leaveGroup(QQuickItem *newParent) override;
    QRectF shapeRect() const override;
    // Empty because this template does not know which concrete model to make. ShapeFactory uses
    // model() right after calling this, so a kind it creates must hold a model by then.
    void createModel() override {}
    void bindModel() override;
    void setShapePosition(const QPointF &position) override;
    // The other coordinate comes from the model, not from the item: with the model at (10, 20),
    // setShapeX(50) calls setShapePosition with (50, 20). An override of setShapePosition
    // therefore sees these calls too.
    void setShapeX(double x) override { if (m_model) setShapePosition(QPointF(x, m_model->position().y())); }
    void setShapeY(double y) override { if (m_model) setShapePosition(QPointF(m_model->position().x(), y)); }
    // Writes the same model field as setCreationDate, so either call replaces the value of the
    // other. The conversion drops fractions: 1000.9 is stored as 1000.
    void setZOrder(double order) override { if (m_model) m_model->setCreationDate(qint64(order)); }
    void setShapeSize(const QSizeF &size) override { if (m_model) m_model->setSize(size); }
    // Writes to the model directly, so an override of setShapeSize is not called. A model of 100
    // by 40 given the width 200 becomes 200 by 40.
    void setShapeWidth(double width) override { if (m_model) m_model->setSize(QSizeF(width, m_model->size().height())); }
    void setShapeHeight(double height) override { if (m_model) m_model->setSize(QSizeF(m_model->size().width(), height)); }
    void setObserver(QObject *observer) override
    {
        // The lock guards the pointer, not the object behind it; the observer's lifetime is up to
        // whoever set it.
        QMutexLocker locker(&m_mutex);
        m_observer = observer;
    }
    QObject *observer() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_observer;
    }
    // A kind has to override this to be placed: PostitTool, for one, deletes an item that reports
    // false instead of adding it to the canvas.
    bool isValid() const override { return false; }
    bool hasContent() const override { return true; }
    QString text() const override { return QStringLiteral("Shape"); }
    void setText(QString, bool) override {}
    // Nothing is hit by default, so a kind that can be picked by touch needs its own test.
    bool isInHitArea(QPointF, int = -1) override { return false; }
    void setCreationDate(double date) override { if (m_model) m_model->setCreationDate(qint64(date)); }
    void setModificationDate(double date) override { if (m_model) m_model->setModificationDate(qint64(date)); }
    // Only raises a flag; this call neither hides nor deletes the item.
    void markForDeletion() override { m_markedForDeletion = true; }
    bool isMarkedForDeletion() const override { return m_markedForDeletion; }
    void clearDrawing() override {}
    bool isAreaSelectable() const override { return m_areaSelectable; }
    void setAreaSelectable(bool selectable) override { m_areaSelectable = selectable; }
    void setModel(ShapeModel *model) override;
    void updateHitPath() override {}

    T *typedModel() const { return m_model; }

protected:
    // Draws nothing by default. An item that returns null must delete the old node itself, or the
    // node leaks.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        delete oldNode;
        return nullptr;
    }

    // Called on the GUI thread before a repaint: the kind copies what its
    // scene-graph update will draw.
    virtual void refreshSnapshot() {}
    void repaint()
    {
        // The copy has to come first: update only schedules a repaint, and updatePaintNode may
        // later run on the render thread, where it should read the snapshot and not the live
        // model.
        refreshSnapshot();
        update();
    }

    void adoptModel(T *model);
    // Parts of bindModel for kinds whose colours and width do not show
    // (pictures, documents) to bind alone. bindFrame: the item's state,
    // position and rotation (both left alone while grouped), size and stacking
    // order follow the model. bindTransferProgress: the model's upload and
    // download progress is forwarded.
    void bindFrame();
    void bindTransferProgress();
    void unbindModel();
    // Applies the frame a resize gesture finished with: its position and its
    // size each go into the model only when they differ from the last ones
    // applied, so a repeated end of the same gesture changes nothing.
    struct FrameChange
    {
        bool moved = false;
        bool resized = false;
    };
    FrameChange applyResizedFrame(QPointF position, QSizeF size);
    void rebuildPens();
    // The id's bytes are taken one to one as Latin-1 characters.
    void emitUpdated() { Q_EMIT updated(QString::fromLatin1(id()), properties(), true); }
    bool isGrouped() const { return currentState() == FennickTypes::Grouped; }
    // Canvas coordinates of a grouped item whose size is taken times factor.
    QPointF groupedCanvasPosition(double factor) const;

    T *m_model = nullptr;
    QObject *m_observer = nullptr;
    // Mutable so that the const observer getter can lock it.
    mutable QMutex m_mutex;
    // Both pens may be null; read them through pen and glowPen, which check for that.
    QPen *m_pen = nullptr;
    QPen *m_glowPen = nullptr;
    bool m_blurContour = false;
    QPointF m_lastDragPosition;
    double m_lastPinchScale;
    double m_lastPinchRotation;
    QSizeF m_lastResizeSize;
    bool m_markedForDeletion = false;
    // Selectable by area unless a kind turns it off, as RectangleShapeItem does in its
    // constructor.
    bool m_areaSelectable = true;
    bool m_createdByUser = true;
};

#include "Shape_impl.h"
