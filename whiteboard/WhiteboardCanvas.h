/*
 * Declares the canvas as QML and the C++ code see it. Properties and invokable methods serve the
 * front end, while the plain public methods serve the manager, the engine interface and the tools.
 * Requests come in through these methods, the current tool or the engine interface carries them
 * out, and results leave as signals. Most of the state below is created in the constructor, and
 * the pointers differ in who deletes them, which matters when one is added or changed.
 */
#pragma once

#include "FennickTypes.h"
#include "ShapeResize.h"
#include "ShapeTransform.h"

#include <QColor>
#include <QMap>
#include <QMutex>
#include <QQuickItem>
#include <QSet>
#include <QThread>
#include <QTouchEvent>
#include <QUrl>
#include <QUuid>

#include <vector>

// These types appear here only as pointers, so a source file that calls into one must include its
// header itself.
class DrawingTool;
class ImageExporter;
class PDFExporter;
class QNetworkAccessManager;
class FennickAPIImpl;
class FennickAPIListener;
class GroupedShape;
class IShape;
class LiveActionSink;
class PixelErasableImage;
class ResourcesMonitor;
class Settings;
class ShapeModel;
class QTimer;
class WhiteboardPage;
class WhiteboardTool;

using ShapeId = QUuid;

// The drawing surface of the annotation engine, "Whiteboard" in QML. Owns the
// current input tool and the stylus-eraser tool, the registry of shape items
// of the current page keyed by id, the pixel-erasable layer that paints the
// finished strokes and geometric shapes, the engine interface that reports
// every change, a pool of pre-created pen surfaces and a resource monitor.
// GUI thread only (the scene graph reads the background while it waits).
class WhiteboardCanvas : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool resourcesMonitor READ resourcesMonitor WRITE setResourcesMonitor NOTIFY resourcesMonitorChanged)
    Q_PROPERTY(FennickTypes::ShapeType currentShape READ currentShape WRITE setCurrentShape NOTIFY currentShapeChanged)
    Q_PROPERTY(double smoothFactor READ smoothFactor WRITE setSmoothFactor NOTIFY smoothFactorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(bool blurContour READ blurContour WRITE setBlurContour NOTIFY blurContourChanged)
    Q_PROPERTY(QString dumpFolder READ dumpFolder WRITE setDumpFolder NOTIFY dumpFolderChanged)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent NOTIFY transparentChanged)
    Q_PROPERTY(IShape *item READ item NOTIFY itemCompleted)
    Q_PROPERTY(int minThickness READ minThickness NOTIFY minThicknessChanged)
    Q_PROPERTY(int maxThickness READ maxThickness NOTIFY maxThicknessChanged)
    Q_PROPERTY(bool flickable READ flickable NOTIFY flickableChanged)
    Q_PROPERTY(QSizeF visibleAreaSize READ visibleAreaSize WRITE setVisibleAreaSize NOTIFY visibleAreaChanged)
    Q_PROPERTY(QPointF visibleAreaPos READ visibleAreaPos WRITE setVisibleAreaPos NOTIFY visibleAreaChanged)
    Q_PROPERTY(bool textEditorActive READ textEditorActive WRITE setTextEditorActive NOTIFY textEditorActiveChanged)
    Q_PROPERTY(bool touchMode READ touchMode WRITE setTouchMode NOTIFY touchModeChanged)
    Q_PROPERTY(bool touchActions READ touchActions WRITE setTouchActions NOTIFY touchActionsChanged)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY hasSelectedChanged)
    Q_PROPERTY(bool undoEnabled READ undoEnabled WRITE setUndoEnabled NOTIFY undoEnabledChanged)
    Q_PROPERTY(bool redoEnabled READ redoEnabled WRITE setRedoEnabled NOTIFY redoEnabledChanged)
    Q_PROPERTY(bool actionInProgress READ actionInProgress WRITE setActionInProgress NOTIFY actionInProgressChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)
    Q_PROPERTY(QQuickItem *drawingItem READ drawingItem WRITE setDrawingItem NOTIFY drawingItemChanged)

public:
    // Interval of the single-shot timer that calls onLongPressed.
    static constexpr int kLongPressMs = 800;
    static constexpr double kLongPressTolerance = 3.0;
    // Qt Quick paints siblings with a higher z later, so a shape item below 10 lies under the
    // finished strokes and one above 10 covers them.
    static constexpr double kErasableLayerZ = 10;

    explicit WhiteboardCanvas(QQuickItem *parent = nullptr);
    ~WhiteboardCanvas() override;

    Q_INVOKABLE bool resourcesMonitor() const;
    // Turning it off deletes the monitor, turning it on creates a new one; repeating the current
    // state does nothing.
    void setResourcesMonitor(bool on);
    Q_INVOKABLE FennickTypes::ShapeType currentShape() const { return m_currentShape; }
    // Deletes the current tool and creates another, so a pointer obtained from currentTool() is
    // invalid afterwards.
    Q_INVOKABLE void setCurrentShape(FennickTypes::ShapeType type);
    Q_INVOKABLE double smoothFactor() const { return m_smoothFactor; }
    Q_INVOKABLE void setSmoothFactor(double factor);
    Q_INVOKABLE int smoothStretchSize() const { return m_smoothStretchSize; }
    // No property or change signal goes with this value or with smoothBackwardMatch, so a QML
    // binding is not told when they change.
    Q_INVOKABLE void setSmoothStretchSize(int size) { m_smoothStretchSize = size; }
    Q_INVOKABLE int smoothBackwardMatch() const { return m_smoothBackwardMatch; }
    Q_INVOKABLE void setSmoothBackwardMatch(int match) { m_smoothBackwardMatch = match; }
    Q_INVOKABLE int lineWidth() const { return m_lineWidth; }
    Q_INVOKABLE void setLineWidth(int width);
    Q_INVOKABLE QColor lineColor() const { return m_lineColor; }
    Q_INVOKABLE void setLineColor(QColor color);
    Q_INVOKABLE QColor brushColor() const { return m_brushColor; }
    Q_INVOKABLE void setBrushColor(QColor color);

    Q_INVOKABLE void addShape(IShape *shape, bool notify = true);
    Q_INVOKABLE void deleteItem(IShape *shape, bool notify = true);
    // WhiteBoardManager calls this both when it lets a canvas go and when it takes a new one, so
    // each session starts on an empty board.
    Q_INVOKABLE void clean(bool notify = true);
    Q_INVOKABLE void cleanSelection();
    Q_INVOKABLE IShape *getShape(ShapeId id) const;
    Q_INVOKABLE int getShapesNumber() const;
    Q_INVOKABLE bool isToolSelected() const;
    Q_INVOKABLE bool currentSelectionInProgress() const;
    Q_INVOKABLE void clearCurrentDrawing();
    // true lets the pointer through to whatever is below the window, false puts back the earlier
    // state. Does nothing while the canvas is in no window.
    Q_INVOKABLE void clickThrough(bool transparent);
    Q_INVOKABLE void shapeClicked(IShape *item);
    Q_INVOKABLE void shapeReleased(IShape *item);
    Q_INVOKABLE QUrl picturesLocation() const;
    Q_INVOKABLE QQuickItem *rubbishBin() const { return m_rubbishBin; }
    // The bin belongs to the front end; only the pointer is kept, and no signal reports the
    // change.
    Q_INVOKABLE void setRubbishBin(QQuickItem *bin) { m_rubbishBin = bin; }
    Q_INVOKABLE bool shapeOverRubbishBin(IShape *shape, QPointF point);
    Q_INVOKABLE IShape *nextShapeInDepth(IShape *pressedShape, QPointF relativePos);
    // With the default of 0 no surface is made, yet surfaceReady is emitted, so a front end
    // waiting for it is not left hanging.
    Q_INVOKABLE void createCanvasSurface(int numSurfaces = 0);
    // Does nothing, as does setSurfaceReady; createCanvasSurface both prepares the surfaces and
    // reports them ready.
    Q_INVOKABLE void standUpSurface() {}
    Q_INVOKABLE void setSurfaceReady() {}
    Q_INVOKABLE bool undoEnabled() const { return m_undoEnabled; }
    Q_INVOKABLE bool redoEnabled() const { return m_redoEnabled; }
    Q_INVOKABLE bool selecting() const { return m_selecting; }
    Q_INVOKABLE QQuickItem *drawingItem() const { return m_drawingItem; }
    Q_INVOKABLE void setDrawingItem(QQuickItem *item);
    Q_INVOKABLE double maxCurrentZ() const;
    Q_INVOKABLE void penPressEvent(QPointF point);
    Q_INVOKABLE void penMoveEvent(QPointF point);
    Q_INVOKABLE void penReleaseEvent(QPointF point);
    Q_INVOKABLE void updatePosition(IShape *shape, int x = 0, int y = 0);
    Q_INVOKABLE void endUpdatePosition(IShape *shape);
    Q_INVOKABLE void updateTransformation(IShape *shape);
    Q_INVOKABLE void endTransformation(IShape *shape);
    Q_INVOKABLE void updateText(IShape *shape, QString text);
    Q_INVOKABLE void lock(IShape *shape);
    Q_INVOKABLE void unlock(IShape *shape);
    Q_INVOKABLE void updateSize(IShape *shape);
    // Saves every shape on a new page and leaves a fresh board; popPage (or
    // reloadPage) gives the last saved page's shapes back.
    // Pictures and documents, fitted into half the visible area (at most
    // 2560 x 1440) and placed at position (centred on it when asked), offset
    // by the visible area's position. A target that is no existing local
    // file is fetched over HTTP.
    Q_INVOKABLE void addImage(QUrl target, QPointF position, bool centerAtPosition);
    void addLocalImage(QUrl target, QPointF position, bool centerAtPosition);
    void addRemoteImage(QUrl target, QPointF position, bool centerAtPosition);
    Q_INVOKABLE void addOfficeDocument(QUrl target, QPointF position, bool centerAtPosition);
    // The desktop under the window, placed as a picture in the middle; one at a time.
    Q_INVOKABLE void attachDesktopScreenshot();
    // The window as a PNG file, half a second from now: screenCaptured.
    Q_INVOKABLE void saveSnapshot(QUrl target);
    Q_INVOKABLE void saveAsPDF(QUrl target, QStringList source);
    Q_INVOKABLE void cancelExportToPDF();
    Q_INVOKABLE bool isExportingPDF() const;
    Q_INVOKABLE void saveAsImage(QSize targetSize, QString identifier, QUrl target);
    // The size content takes on a board with this visible area; invalid for
    // content without width or height.
    static QSizeF fitContent(const QSizeF &content, const QSizeF &visibleArea);
    QPointF placeContent(const QSizeF &fitted, const QPointF &position, bool centerAtPosition) const;
    // Null right after construction, so callers must check before using it.
    QNetworkAccessManager *networkAccess() const { return m_networkAccess; }

    Q_INVOKABLE void newPage();
    Q_INVOKABLE void popPage();
    Q_INVOKABLE void reloadPage();
    // Counts saved pages only; the shapes on the board are held in m_shapes.
    int pageCount() const { return int(m_pages.size()); }
    // Null while no page is saved.
    WhiteboardPage *lastPage() const { return m_pages.isEmpty() ? nullptr : m_pages.constLast(); }

    bool blurContour() const { return m_blurContour; }
    void setBlurContour(bool blur);
    QString dumpFolder() const;
    // Creates the folder immediately; if that fails, the old setting stays and a warning is
    // logged.
    void setDumpFolder(const QString &path);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    // Has no setter of its own: white or transparent, as setTransparent decides.
    QColor backgroundColor() const { return m_backgroundColor; }
    IShape *item() const;
    // The two thickness limits are constants for the front end to read. setLineWidth stores what
    // it is given without applying them; the initial width of 6 lies between them.
    int minThickness() const { return 2; }
    int maxThickness() const { return 18; }
    bool flickable() const { return m_flickable; }
    QSizeF visibleAreaSize() const { return m_visibleAreaSize; }
    // Size and position share one change signal, so a listener cannot tell from visibleAreaChanged
    // which of the two moved.
    void setVisibleAreaSize(const QSizeF &size);
    QPointF visibleAreaPos() const { return m_visibleAreaPos; }
    void setVisibleAreaPos(const QPointF &position);
    bool textEditorActive() const { return m_textEditorActive; }
    void setTextEditorActive(bool active);
    bool touchMode() const { return m_touchMode; }
    void setTouchMode(bool on);
    bool touchActions() const { return m_touchActions; }
    void setTouchActions(bool on);
    bool hasSelected() const { return m_hasSelected; }
    void setUndoEnabled(bool enabled);
    void setRedoEnabled(bool enabled);
    bool actionInProgress() const;
    void setActionInProgress(bool inProgress);
    // The property has no WRITE accessor and this is neither a slot nor invokable, so QML can read
    // the state but only C++ code can change it.
    void setSelecting(bool selecting);
    double pageScale() const { return m_pageScale; }
    // Read-only from outside: there is no setter.
    quint16 maxSimultaneousDrawings() const { return m_maxSimultaneousDrawings; }

    // The engine interface, as the whiteboard manager drives it.
    FennickAPIImpl *api() const { return m_api; }
    // Listeners add up, and a null listener is ignored. Attach one only once, and after any
    // content it should not hear about has been put on the board.
    void setApiListener(FennickAPIListener *listener);
    void disconnectApiListener();
    // Goes through the engine interface, so attached listeners can learn of it;
    // WhiteBoardManager::clear uses this route.
    void clearApi();
    void addModel(ShapeModel *model, bool notify, bool visible);

    // Registry and editing, for the engine interface and the tools.
    const QMap<QUuid, IShape *> &shapes() const { return m_shapes; }
    // Together with shapes(), the next few methods work on the registry by id or by area, so a
    // shape that is not registered there is out of their reach.
    void deleteItemById(const QUuid &id, bool notify);
    void removeShapes(const QList<IShape *> &items, bool notify);
    void replaceShape(const QUuid &id, IShape *newItem);
    QList<IShape *> shapesInArea(const QRectF &area) const;
    void markShapesInArea(const QRectF &area);
    QRectF selectionBounds(const QStringList &ids) const;
    // The caller holds the surface until it gives it back with pushSurface; null means the pool is
    // empty.
    IShape *popSurface();
    void pushSurface(IShape *surface);
    // Counts idle surfaces only: with 3 created and 1 popped this gives 2.
    int surfaceCount() const { return int(m_surfacePool.size()); }

    // Valid only until the next change of shape type, so fetch it again instead of storing it.
    WhiteboardTool *currentTool() const { return m_currentTool; }
    // Unlike the current tool, this one remains the same object until the canvas is destroyed.
    DrawingTool *eraserTool() const { return m_eraserTool; }
    PixelErasableImage *erasableLayer() const { return m_erasableLayer; }
    // Nothing in the program attaches one; the reports below stay silent until then.
    void setLiveActionSink(LiveActionSink *sink) { m_liveActionSink = sink; }

public Q_SLOTS:
    void onShapeClicked(IShape *item);
    void onSelectionChanged(GroupedShape *selection);
    // Called by the timeout of m_longPressTimer.
    void onLongPressed();
    void onShapeStateChanged();
    void onParentChanged();
    // Both the current tool and the eraser tool are connected to this pair of slots, so one may
    // open an action while the other still has one open. Every start needs its end, which is why
    // setCurrentShape resets a tool before cutting it off.
    void onActionStarted();
    void onActionEnded();
    void onCaptureDesktopFinish(bool result, QString filePath);
    void onPDFExportCompleted(QString filePath);
    void onPDFExportFailed();
    void onPDFExportCanceled();

Q_SIGNALS:
    void resourcesMonitorChanged();
    void itemCompleted(IShape *shape);
    void screenCaptured(QString filePath, bool done);
    void smoothFactorChanged();
    void lineColorChanged();
    void brushColorChanged();
    void lineWidthChanged();
    void currentShapeChanged();
    void currentTransformChanged();
    void blurContourChanged();
    void dumpFolderChanged();
    void transparentChanged();
    void removeSelection();
    void maxThicknessChanged();
    void minThicknessChanged();
    // The argument is null when a change of tool, not a click on a shape, raised the signal.
    void flickableChanged(IShape *clickedShape);
    void longPressStarted(QPointF longPressPoint);
    void captureFinished();
    void visibleAreaChanged();
    void pressEvent(QPoint pos);
    void releaseEvent(QPoint pos);
    void selectionChanged(int count);
    void openRubbishBin();
    void closeRubbishBin();
    void textEditorActiveChanged();
    void touchModeChanged();
    void touchActionsChanged();
    void hasSelectedChanged();
    // Says that createCanvasSurface has finished, not that the pool has anything in it; popSurface
    // may still give null.
    void surfaceReady();
    void surfaceTimerFired();
    void exportToPDFCompleted(QString filePath);
    void exportToPDFFailed();
    void exportToPDFCanceled();
    void loadImageFinished(QByteArray id);
    void touchEventMeasure(double eps);
    // This signal and the other usage signals come straight from the resource monitor and stay
    // silent while it is off.
    void cpuUsage(double percent);
    void cpuProcessUsage(double percent);
    void memoryProcessUsage(int usage);
    // Forwarded only from the monitor the constructor starts.
    void memoryWarning(bool warning);
    void undoEnabledChanged();
    void redoEnabledChanged();
    void exportedAsImage(QString filePath, QString identifier, int width, int height);
    void actionInProgressChanged();
    void selectingChanged();
    void drawingItemChanged();
    void failWhenLoadingImage();
    void penPressed(QPointF pos);
    void penMoved(QPointF pos);
    void penReleased(QPointF pos);

protected:
    bool event(QEvent *event) override;
    void childEvent(QChildEvent *) override {}
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    // Runs while the GUI thread waits, so it may read members of the canvas but should not change
    // them or emit signals.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // Overwrites m_resourceMonitor without looking at it, so call it only while that pointer is
    // null.
    void createResourcesMonitor(bool withMemoryWarning);
    // Call it before comparing old and new values, so that choosing the current value again also
    // restores touch mode.
    void applyTouchModeRule();
    // Reads and writes m_settings, which must exist by then.
    void settleDumpFolder();
    // Only creates the tool; the caller has to store it and pass it to connectTool.
    WhiteboardTool *createTool(FennickTypes::ShapeType type);
    // Call once per tool: a second call would count every action twice.
    void connectTool(WhiteboardTool *tool);
    void wireShape(IShape *shape);
    void registerShape(IShape *shape);
    void unregisterShape(IShape *shape);
    void detachShape(IShape *shape);
    void refreshHasSelected();
    void updateVisibleArea();
    void routeTouchPoint(const QTouchEvent::TouchPoint &point);
    void measureTouch(QTouchEvent *event);
    void pointerPress(const QPointF &position, bool toTool);
    void pointerMove(const QPointF &position);
    QPointF fromGlobal(const QPointF &point) const;
    bool isSelectionTool() const;
    void onItemMultipleTransformed(QList<QUuid> ids, QList<ShapeTransform> transforms, bool notify);
    static bool paintsOnLayer(FennickTypes::ShapeType type);
    void finishPDFExport();
    void releaseContent();
    void placeFetchedImage(const QByteArray &body, const QPointF &position, bool centerAtPosition);
    void announceContent(IShape *item);
    void placeNewContent(ShapeModel *model, const QPointF &position, bool centerAtPosition, const char *function,
                         const QString &invalidText);
    static QList<QByteArray> memberIds(IShape *shape);

    // A member held by value, and destroying a QThread that still runs is fatal, so the destructor
    // must quit it and wait.
    QThread m_captureThread;
    // Starts in step with the DrawingTool the constructor creates; change the two together.
    FennickTypes::ShapeType m_currentShape = FennickTypes::Pen;
    // Owned here and deleted by setCurrentShape and the destructor. It is null only for a moment
    // between deleting one tool and creating the next.
    WhiteboardTool *m_currentTool = nullptr;
    DrawingTool *m_eraserTool = nullptr;
    // Ordered by id, so iteration follows neither age nor stacking order. Removing an entry does
    // not delete the item; the items are children of the canvas and go with its base class.
    QMap<QUuid, IShape *> m_shapes;
    double m_smoothFactor = 0.9;
    int m_smoothStretchSize = 10;
    int m_smoothBackwardMatch = 2;
    QColor m_lineColor = Qt::black;
    int m_lineWidth = 6;
    QColor m_brushColor = Qt::transparent;
    bool m_blurContour = false;
    // Created without a parent and deleted by the destructor, which leaves it null for
    // dumpFolder() to notice.
    Settings *m_settings = nullptr;
    bool m_transparent = false;
    // Derived from m_transparent; setTransparent changes both, and writing only one would make the
    // painted background disagree with the property.
    QColor m_backgroundColor = Qt::white;
    // The float is widened, giving about 0.1000000015 and not the double 0.1, so an exact
    // comparison with 0.1 fails. A stored scale other than zero replaces it.
    double m_pageScale = double(0.1f);
    // The pages are owned and deleted in the destructor, which expects that entries can be null.
    QVector<WhiteboardPage *> m_pages;
    QNetworkAccessManager *m_networkAccess = nullptr;
    PDFExporter *m_pdfExporter = nullptr;
    ImageExporter *m_imageExporter = nullptr;
    bool m_capturingDesktop = false;
    FennickAPIImpl *m_api = nullptr;
    bool m_flickable = true;
    // A default QSizeF is (-1, -1), so surfaces created before the front end sets an area get that
    // size and are corrected by the next updateVisibleArea.
    QSizeF m_visibleAreaSize;
    QPointF m_visibleAreaPos;
    // A child of the canvas, so Qt deletes it and the destructor leaves it alone.
    QTimer *m_longPressTimer = nullptr;
    QPointF m_pressPoint;
    // Written by clickThrough(true) and read by clickThrough(false); false until the first save.
    bool m_savedTransparentForInput = false;
    QMap<QUuid, bool> m_pressedShapes;
    QQuickItem *m_rubbishBin = nullptr;
    // Null means monitoring is off.
    ResourcesMonitor *m_resourceMonitor = nullptr;
    bool m_textEditorActive = false;
    // Used as a stack of hidden, idle surfaces. The destructor disconnects them but does not
    // delete them.
    std::vector<IShape *> m_surfacePool;
    // Not owned, and looked at only while a tool is being connected.
    LiveActionSink *m_liveActionSink = nullptr;
    bool m_hasSelected = false;
    QSet<IShape *> m_selectedShapes;
    // Touch mode and touch actions both start on, so applyTouchModeRule has no effect until touch
    // mode is switched off.
    bool m_touchMode = true;
    bool m_touchActions = true;
    quint16 m_maxSimultaneousDrawings = 10;
    bool m_undoEnabled = false;
    bool m_redoEnabled = false;
    bool m_selecting = false;
    QQuickItem *m_drawingItem = nullptr;
    // A count and not a flag, because two tools report actions: with two open, ending one must
    // still leave an action in progress.
    int m_actionsInProgress = 0;
    // Guards m_actionsInProgress; mutable so that a const reader such as actionInProgress() can
    // lock it.
    mutable QMutex m_actionsMutex;
    // Created at the end of the constructor as a child of the canvas, so it is null while the
    // earlier constructor steps run.
    PixelErasableImage *m_erasableLayer = nullptr;
};
