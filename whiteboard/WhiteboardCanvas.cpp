/*
 * Sets up and tears down the drawing surface, keeps its drawing properties, swaps the input tool
 * and passes model and clear requests on to the engine interface. Tools report back through
 * actionStart and actionEnd, and the engine interface reports to whatever listeners setApiListener
 * connected. The smoothing algorithm and page scale are read from the settings at construction and
 * written back at destruction. The order of steps matters most in setCurrentShape and in the
 * destructor, where objects that still emit signals are cut off before they are deleted.
 */
#include "WhiteboardCanvas.h"
#include "WhiteboardPage.h"

#include "DrawingTool.h"
#include "FennickAPIImpl.h"
#include "FennickAPIListener.h"
#include "GroupedShape.h"
#include "IShape.h"
#include "KnownFolders.h"
#include "LiveActionSink.h"
#include "MoveTool.h"
#include "NoneTool.h"
#include "PixelErasableImage.h"
#include "PostitTool.h"
#include "ResourcesMonitor.h"
#include "Settings.h"
#include "ShapeFactory.h"
#include "ShapeModel.h"
#include "TextTool.h"
#include "WhiteboardLog.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QTimer>

#include <cmath>

namespace {
// These three are keys into the stored settings: renaming one makes the value saved under the old
// name unreachable.
const QString kDumpFolderKey = QStringLiteral("fennickDumpFolder");
const QString kSmoothAlgorithmKey = QStringLiteral("smoothAlgorithm");
const QString kPageScaleKey = QStringLiteral("pageScale");
// A folder name below the user's documents, not a settings key.
const QString kDumpFolderName = QStringLiteral("fennick_dumps");

// The types the canvas, its tools and its engine interface signal with, for
// queued connections and signal spies.
void registerSignalTypes()
{
    // A function-local static is initialised once per process, so building further canvases skips
    // the registrations.
    static const bool registered = [] {
        qRegisterMetaType<IShape *>();
        qRegisterMetaType<GroupedShape *>();
        qRegisterMetaType<FennickTypes::ShapeType>();
        qRegisterMetaType<ShapeTransform>();
        qRegisterMetaType<ShapeResize>();
        qRegisterMetaType<AddShapeResult>();
        qRegisterMetaType<RemoveShapeResult>();
        qRegisterMetaType<RemoveShapesResult>();
        qRegisterMetaType<TransformShapeResult>();
        qRegisterMetaType<TransformShapesResult>();
        qRegisterMetaType<ResizeShapeResult>();
        qRegisterMetaType<UpdateSelectionResult>();
        return true;
    }();
    Q_UNUSED(registered)
}

// Whether the missing folder could be made: it is made and what was made
// removed again, so that no empty folder stays behind.
bool folderCanBeMade(const QString &path)
{
    // Climbs to the nearest existing ancestor and notes each missing level, deepest first. With
    // only /home/u present, /home/u/a/b gives the list /home/u/a/b, /home/u/a. The path is made
    // absolute and cleaned first so that each step up really is the parent folder.
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        missing << existing;
        const QString parent = QFileInfo(existing).absolutePath();
        // The root is its own parent; without this stop a root that does not exist would keep the
        // loop running for good.
        if (parent == existing)
            break;
        existing = parent;
    }
    // rmdir removes only empty folders, so the deepest-first order matters: each level is empty by
    // the time its turn comes. The removal also runs when mkpath failed, which takes away the
    // levels it had made before failing. For a folder that exists already the list is empty and
    // nothing is removed.
    const bool made = QDir().mkpath(path);
    for (const QString &folder : qAsConst(missing))
        QDir().rmdir(folder);
    return made;
}

// Only composes the path; the folder need not exist.
QString defaultDumpFolder()
{
    QDir documents(orvel::standardLocationPath(QStandardPaths::DocumentsLocation));
    return documents.absoluteFilePath(kDumpFolderName);
}
} // namespace

WhiteboardCanvas::WhiteboardCanvas(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Comes first so that the types are known before anything can queue or spy on a signal of this
    // canvas.
    registerSignalTypes();
    // This tool stays for the life of the canvas, whereas m_currentTool is replaced by every
    // change of shape type.
    m_eraserTool = new DrawingTool(this);
    setObjectName(QStringLiteral("whiteboard"));
    // Must match the initial value of m_currentShape, which is Pen: setCurrentShape(Pen) returns
    // early at the start and would not correct a different tool.
    m_currentTool = new DrawingTool(this);

    m_longPressTimer = new QTimer(this);
    m_longPressTimer->setInterval(kLongPressMs);
    m_longPressTimer->setSingleShot(true);
    connect(m_longPressTimer, &QTimer::timeout, this, &WhiteboardCanvas::onLongPressed);

    m_settings = new Settings;
    // Without this flag Qt Quick never calls updatePaintNode and the background is not drawn. An
    // item also receives no mouse presses until it accepts a button.
    setFlag(QQuickItem::ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);

    m_api = new FennickAPIImpl(this);

    Q_EMIT lineColorChanged();
    Q_EMIT brushColorChanged();
    Q_EMIT currentShapeChanged();
    Q_EMIT blurContourChanged();
    Q_EMIT transparentChanged();
    Q_EMIT lineWidthChanged();

    // Needs m_settings, so it cannot move above the line that creates it.
    settleDumpFolder();
    Q_EMIT dumpFolderChanged();

    bool converted = false;
    // converted is false when nothing usable is stored, and the factory then keeps its algorithm.
    // The factory is a shared instance, so a stored algorithm applies to every canvas, not just to
    // this one.
    const int algorithm = m_settings->value(kSmoothAlgorithmKey).toInt(&converted);
    if (converted && algorithm != ShapeFactory::instance().smoothAlgorithm())
        ShapeFactory::instance().setSmoothAlgorithm(algorithm);
    // A stored zero is refused like an unreadable value, and m_pageScale keeps its initial 0.1.
    const double scale = m_settings->value(kPageScaleKey).toDouble(&converted);
    if (converted && scale != 0.0)
        m_pageScale = scale;

    connect(this, &QQuickItem::parentChanged, this, &WhiteboardCanvas::onParentChanged);
    // The eraser tool is wired by hand instead of through connectTool, so its strokes open and
    // close actions but are not reported to a live action sink.
    connect(m_eraserTool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(m_eraserTool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
    // The first tool opens and closes actions like every later one.
    connectTool(m_currentTool);

    createResourcesMonitor(true);

    // A child item that follows the canvas through the two size signals. The layer is also the
    // context object of both lambdas, so the connections end with it.
    m_erasableLayer = new PixelErasableImage(this);
    m_erasableLayer->setZ(kErasableLayerZ);
    m_erasableLayer->setSize(size());
    connect(this, &QQuickItem::widthChanged, m_erasableLayer, [this] { m_erasableLayer->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, m_erasableLayer, [this] { m_erasableLayer->setHeight(height()); });
}

// Saves the settings, ends running work, then deletes pages, settings, tools, engine interface and
// monitor in that order. Each object that could still signal is disconnected from the canvas
// first, because a slot called halfway through would meet deleted or null members.
WhiteboardCanvas::~WhiteboardCanvas()
{
    // Has to come before m_settings is deleted below.
    m_settings->setValue(kSmoothAlgorithmKey, int(ShapeFactory::instance().smoothAlgorithm()));
    m_settings->setValue(kPageScaleKey, m_pageScale);

    releaseContent();
    // quit only asks the thread's event loop to end, so wait is needed before the QThread member
    // is destroyed. For a thread that was never started, wait returns at once.
    m_captureThread.quit();
    m_captureThread.wait();

    // Saved pages go with their items before anything those items report to.
    for (WhiteboardPage *page : qAsConst(m_pages)) {
        // The list can hold null entries, and page->shapes() needs a real page.
        if (!page)
            continue;
        for (IShape *shape : page->shapes())
            disconnect(shape, nullptr, this, nullptr);
        delete page;
    }
    m_pages.clear();

    delete m_settings;
    // dumpFolder() tests this pointer and returns an empty string from here on.
    m_settings = nullptr;

    // The items outlive this object's own members (its base deletes them):
    // nothing they emit while going may reach it.
    for (IShape *shape : qAsConst(m_shapes))
        disconnect(shape, nullptr, this, nullptr);
    for (IShape *surface : m_surfacePool)
        disconnect(surface, nullptr, this, nullptr);
    // The tools first: a selection tool gives its group's members back as it goes.
    for (WhiteboardTool *tool : {static_cast<WhiteboardTool *>(m_eraserTool), m_currentTool}) {
        // The deletion below may end an open action; with the connections gone, that no longer
        // reaches onActionEnded.
        disconnect(tool, nullptr, this, nullptr);
        delete tool;
    }
    m_eraserTool = nullptr;
    m_currentTool = nullptr;

    // Deleting the sender also drops the connections of every listener still attached.
    delete m_api;
    m_api = nullptr;

    // The monitor was created without a parent, so the canvas has to delete it itself.
    if (m_resourceMonitor) {
        m_resourceMonitor->stop();
        disconnect(m_resourceMonitor, nullptr, this, nullptr);
        delete m_resourceMonitor;
        m_resourceMonitor = nullptr;
    }
}

// Properties ---------------------------------------------------------------

bool WhiteboardCanvas::resourcesMonitor() const
{
    // The pointer is the state: no separate flag says whether monitoring is on.
    return m_resourceMonitor != nullptr;
}

// Chains the monitor's signals to the canvas's own, so QML listens to the canvas and never sees
// the monitor. The constructor asks for memoryWarning as well; a monitor started later through
// setResourcesMonitor reports usage only.
void WhiteboardCanvas::createResourcesMonitor(bool withMemoryWarning)
{
    m_resourceMonitor = new ResourcesMonitor;
    connect(m_resourceMonitor, &ResourcesMonitor::cpuUsage, this, &WhiteboardCanvas::cpuUsage);
    connect(m_resourceMonitor, &ResourcesMonitor::cpuProcessUsage, this, &WhiteboardCanvas::cpuProcessUsage);
    connect(m_resourceMonitor, &ResourcesMonitor::memoryProcessUsage, this, &WhiteboardCanvas::memoryProcessUsage);
    if (withMemoryWarning)
        connect(m_resourceMonitor, &ResourcesMonitor::memoryWarning, this, &WhiteboardCanvas::memoryWarning);
    // Started after the connections so that its first readings are not missed.
    m_resourceMonitor->start();
}

void WhiteboardCanvas::setResourcesMonitor(bool on)
{
    if (on && !m_resourceMonitor) {
        createResourcesMonitor(false);
    } else if (!on && m_resourceMonitor) {
        // Stopped and disconnected before deletion, so no reading is forwarded from a monitor that
        // is going away.
        m_resourceMonitor->stop();
        disconnect(m_resourceMonitor, nullptr, this, nullptr);
        delete m_resourceMonitor;
        m_resourceMonitor = nullptr;
    }
}

// While touch actions are on, choosing a tool, width or colour brings touch mode back. Callers run
// this before comparing values, so choosing the current value counts too: with touch mode off and
// the width at 6, setLineWidth(6) emits touchModeChanged but not lineWidthChanged.
void WhiteboardCanvas::applyTouchModeRule()
{
    if (m_touchActions && !m_touchMode) {
        m_touchMode = true;
        Q_EMIT touchModeChanged();
    }
}

void WhiteboardCanvas::setSmoothFactor(double factor)
{
    if (factor == m_smoothFactor)
        return;
    m_smoothFactor = factor;
    Q_EMIT smoothFactorChanged();
}

void WhiteboardCanvas::setLineWidth(int width)
{
    applyTouchModeRule();
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    Q_EMIT lineWidthChanged();
}

void WhiteboardCanvas::setLineColor(QColor color)
{
    applyTouchModeRule();
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    Q_EMIT lineColorChanged();
}

void WhiteboardCanvas::setBrushColor(QColor color)
{
    applyTouchModeRule();
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    Q_EMIT brushColorChanged();
}

void WhiteboardCanvas::setBlurContour(bool blur)
{
    if (blur == m_blurContour)
        return;
    m_blurContour = blur;
    Q_EMIT blurContourChanged();
}

void WhiteboardCanvas::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    // The background follows from the flag alone, so it is set before the signal and before
    // update(), which has updatePaintNode build a node in the new colour.
    m_backgroundColor = transparent ? QColor(Qt::transparent) : QColor(Qt::white);
    Q_EMIT transparentChanged();
    update();
}

void WhiteboardCanvas::setTextEditorActive(bool active)
{
    if (active == m_textEditorActive)
        return;
    m_textEditorActive = active;
    Q_EMIT textEditorActiveChanged();
}

// With touch actions on, switching this off lasts only until the next call to applyTouchModeRule.
void WhiteboardCanvas::setTouchMode(bool on)
{
    if (on == m_touchMode)
        return;
    m_touchMode = on;
    Q_EMIT touchModeChanged();
}

void WhiteboardCanvas::setTouchActions(bool on)
{
    if (on == m_touchActions)
        return;
    // Turning this on does not itself turn touch mode on; that waits for the next choice of tool,
    // width or colour.
    m_touchActions = on;
    Q_EMIT touchActionsChanged();
}

void WhiteboardCanvas::setUndoEnabled(bool enabled)
{
    if (enabled == m_undoEnabled)
        return;
    m_undoEnabled = enabled;
    Q_EMIT undoEnabledChanged();
}

void WhiteboardCanvas::setRedoEnabled(bool enabled)
{
    if (enabled == m_redoEnabled)
        return;
    m_redoEnabled = enabled;
    Q_EMIT redoEnabledChanged();
}

void WhiteboardCanvas::setSelecting(bool selecting)
{
    if (selecting == m_selecting)
        return;
    m_selecting = selecting;
    Q_EMIT selectingChanged();
}

// Signals even when the same item is set again, unlike the setters that compare first. The canvas
// does not take the item over.
void WhiteboardCanvas::setDrawingItem(QQuickItem *item)
{
    m_drawingItem = item;
    Q_EMIT drawingItemChanged();
}

// Gives null on an empty board, otherwise the entry with the greatest id, since a QMap is ordered
// by its keys.
IShape *WhiteboardCanvas::item() const
{
    return m_shapes.isEmpty() ? nullptr : m_shapes.last();
}

bool WhiteboardCanvas::isToolSelected() const
{
    return m_currentShape != FennickTypes::None;
}

// Reads the pixel layer without a null check, so it is usable only once the constructor has
// created that layer.
double WhiteboardCanvas::maxCurrentZ() const
{
    return m_erasableLayer->z();
}

QUrl WhiteboardCanvas::picturesLocation() const
{
    // value(0) gives an empty string when no pictures folder is known, which becomes an empty QUrl
    // instead of a file URL with no path.
    const QString pictures = orvel::knownFolderPaths(QStandardPaths::PicturesLocation).value(0);
    return pictures.isEmpty() ? QUrl() : QUrl::fromLocalFile(pictures);
}

// Dump folder --------------------------------------------------------------

// Nothing is made at construction: a canvas comes with every start, and an
// empty folder left in the user's documents at every start is litter. The
// folder is made by what first writes into it.
void WhiteboardCanvas::settleDumpFolder()
{
    const QString stored = m_settings->value(kDumpFolderKey).toString();
    // A folder chosen before stays while it exists or could be made again.
    if (!stored.isEmpty() && (QFileInfo(stored).isDir() || folderCanBeMade(stored)))
        return;
    const QString fallback = defaultDumpFolder();
    // Reached with equal paths when the default itself is stored but cannot be made; writing it
    // again would change nothing.
    if (stored == fallback)
        return;
    m_settings->setValue(kDumpFolderKey, fallback);
    Q_EMIT dumpFolderChanged();
}

QString WhiteboardCanvas::dumpFolder() const
{
    // The check matters during destruction, when the settings are gone before the canvas is.
    return m_settings ? m_settings->value(kDumpFolderKey).toString() : QString();
}

void WhiteboardCanvas::setDumpFolder(const QString &path)
{
    if (path == dumpFolder())
        return;
    // Unlike settleDumpFolder, this makes the folder at once. mkpath also succeeds for a folder
    // that is already there. The setting is written only after that success, so a failure keeps
    // the previous folder and emits nothing.
    if (QDir::root().mkpath(path)) {
        m_settings->setValue(kDumpFolderKey, path);
        Q_EMIT dumpFolderChanged();
    } else {
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Error creating ") + path);
    }
}

// Tools --------------------------------------------------------------------

WhiteboardTool *WhiteboardCanvas::createTool(FennickTypes::ShapeType type)
{
    // Several types share one tool class, so the class does not tell which shape is drawn;
    // m_currentShape does. The caller owns the returned tool.
    switch (type) {
    case FennickTypes::Pen:
    case FennickTypes::Rectangle:
    case FennickTypes::Polygon:
    case FennickTypes::Ellipse:
    case FennickTypes::Line:
    case FennickTypes::Arrow:
    case FennickTypes::Highlight:
    case FennickTypes::Eraser:
    case FennickTypes::EraseSelection:
        return new DrawingTool(this);
    case FennickTypes::Move:
    case FennickTypes::Selection:
        return new MoveTool(this);
    case FennickTypes::Text:
        return new TextTool(this);
    case FennickTypes::PostIt:
        return new PostitTool(this);
    // None and any type not listed above get a NoneTool, so the result is never null and the
    // callers need no check.
    default:
        return new NoneTool(this);
    }
}

void WhiteboardCanvas::connectTool(WhiteboardTool *tool)
{
    connect(tool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(tool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
    // The sink is looked up when a tool is connected. One set while the pen is in use hears
    // nothing from that pen; it is wired in when setCurrentShape creates the next tool.
    if (LiveActionSink *sink = m_liveActionSink) {
        connect(tool, &WhiteboardTool::shapeStart, sink, &LiveActionSink::sendShapeStart);
        connect(tool, &WhiteboardTool::shapeUpdate, sink, &LiveActionSink::sendShapeUpdate);
        connect(tool, &WhiteboardTool::shapeEnd, sink, &LiveActionSink::sendShapeEnd);
        connect(tool, &WhiteboardTool::shapeReset, sink, &LiveActionSink::sendShapeReset);
    }
}

void WhiteboardCanvas::setCurrentShape(FennickTypes::ShapeType type)
{
    applyTouchModeRule();
    // Choosing the active type again keeps the tool, together with any stroke it has under way.
    if (type == m_currentShape)
        return;
    if (m_currentTool) {
        // Reset while still connected, so that an unfinished stroke closes
        // the action it opened.
        m_currentTool->reset();
        // Drops every receiver, the live action sink included, before the tool is deleted.
        disconnect(m_currentTool, nullptr, nullptr, nullptr);
        delete m_currentTool;
        m_currentTool = nullptr;
    }
    // Changed only after the old tool was reset, so the reset still sees the old type, and before
    // the signals, so their handlers read the new one.
    m_currentShape = type;
    m_currentTool = createTool(type);
    Q_EMIT currentShapeChanged();
    // Null because no clicked shape is behind this change; a listener just reads flickable again.
    Q_EMIT flickableChanged(nullptr);
    connectTool(m_currentTool);
}

// Engine interface ---------------------------------------------------------

void WhiteboardCanvas::setApiListener(FennickAPIListener *listener)
{
    // Each call adds a full set of connections and earlier listeners stay attached. Attaching the
    // same listener twice would deliver every report twice; WhiteBoardManager avoids that by
    // ignoring a canvas it already holds.
    if (!listener)
        return;
    connect(m_api, &FennickAPIImpl::shapeCreated, listener, &FennickAPIListener::onShapeCreated);
    connect(m_api, &FennickAPIImpl::shapeUpdated, listener, &FennickAPIListener::onShapeUpdated);
    connect(m_api, &FennickAPIImpl::shapeRemoved, listener, &FennickAPIListener::onShapeRemoved);
    connect(m_api, &FennickAPIImpl::multipleShapesRemoved, listener, &FennickAPIListener::onMultipleShapesRemoved);
    connect(m_api, &FennickAPIImpl::shapeTransformed, listener, &FennickAPIListener::onShapeTransformed);
    connect(m_api, &FennickAPIImpl::multipleShapesTransformed, listener,
            &FennickAPIListener::onMultipleShapesTransformed);
    connect(m_api, &FennickAPIImpl::shapeResized, listener, &FennickAPIListener::onShapeResized);
    connect(m_api, &FennickAPIImpl::selectionUpdated, listener, &FennickAPIListener::onSelectionUpdated);
    connect(m_api, &FennickAPIImpl::cleared, listener, &FennickAPIListener::onCleared);
    connect(m_api, &FennickAPIImpl::backgroundChanged, listener, &FennickAPIListener::onBackgroundChanged);
    connect(m_api, &FennickAPIImpl::textShapeChanged, listener, &FennickAPIListener::onTextShapeChanged);
    connect(m_api, &FennickAPIImpl::lockUndoRedo, listener, &FennickAPIListener::onLockUndoRedo);
    connect(m_api, &FennickAPIImpl::unlockUndoRedo, listener, &FennickAPIListener::onUnlockUndoRedo);
}

void WhiteboardCanvas::disconnectApiListener()
{
    // Cuts all receivers of the engine interface, not one chosen listener. Anyone else who still
    // wants reports must attach again.
    disconnect(m_api, nullptr, nullptr, nullptr);
}

void WhiteboardCanvas::clearApi()
{
    m_api->clear();
}

void WhiteboardCanvas::addModel(ShapeModel *model, bool notify, bool visible)
{
    // Returns nothing: a caller that wants the outcome has to listen for shapeCreated, as
    // WhiteBoardManager does.
    m_api->addShape(model, notify, visible);
}

// Visible area and surfaces ------------------------------------------------

void WhiteboardCanvas::updateVisibleArea()
{
    // QML hears of the new area first, then the shapes repaint, then the pooled surfaces move
    // along so that one popped later already covers the visible part. A surface in use is not in
    // the pool and stays where it is.
    Q_EMIT visibleAreaChanged();
    for (IShape *shape : qAsConst(m_shapes))
        shape->update();
    for (IShape *surface : m_surfacePool) {
        surface->setShapePosition(m_visibleAreaPos);
        surface->setShapeSize(m_visibleAreaSize);
        surface->update();
    }
}

void WhiteboardCanvas::setVisibleAreaSize(const QSizeF &size)
{
    // There is no comparison with the old value, so setting the same size still repaints every
    // shape. Setting size and position one after the other runs the whole update twice.
    m_visibleAreaSize = size;
    updateVisibleArea();
}

void WhiteboardCanvas::setVisibleAreaPos(const QPointF &position)
{
    m_visibleAreaPos = position;
    updateVisibleArea();
}

// Adds to the pool and does not set its size: asking for 2 twice leaves 4 if none was taken
// between. Zero or a negative number creates nothing but still emits surfaceReady.
void WhiteboardCanvas::createCanvasSurface(int numSurfaces)
{
    for (int i = 0; i < numSurfaces; ++i) {
        IShape *surface = ShapeFactory::instance().createItemForType(FennickTypes::Pen, this);
        // A refusal by the factory ends the loop, so the pool may hold fewer surfaces than asked
        // for; surfaceReady is emitted all the same.
        if (!surface)
            break;
        surface->setShapePosition(m_visibleAreaPos);
        surface->setShapeSize(m_visibleAreaSize);
        // Pooled surfaces stay hidden; popSurface shows them.
        surface->setVisible(false);
        m_surfacePool.push_back(surface);
    }
    Q_EMIT surfaceReady();
}

IShape *WhiteboardCanvas::popSurface()
{
    // An empty pool gives null and nothing is created on demand, so the caller has to be ready for
    // that.
    if (m_surfacePool.empty())
        return nullptr;
    // Taken from the back, so the surface returned last is the first one reused.
    IShape *surface = m_surfacePool.back();
    m_surfacePool.pop_back();
    surface->setVisible(true);
    return surface;
}

void WhiteboardCanvas::pushSurface(IShape *surface)
{
    if (!surface)
        return;
    // The caller must give up the surface and return it once only: duplicates are not checked, and
    // popSurface would later hand the same item out twice.
    surface->setVisible(false);
    m_surfacePool.push_back(surface);
}

// Painting and window ------------------------------------------------------

QSGNode *WhiteboardCanvas::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Qt Quick calls this on the rendering side while the GUI thread is blocked, which makes
    // reading m_backgroundColor here possible without a lock. Building a fresh node each time
    // picks up both size and colour. The scene graph takes over the returned node, so the old one
    // must be deleted here; on the first call it is null, which delete accepts.
    delete oldNode;
    auto *node = new QSGSimpleRectNode(boundingRect(), m_backgroundColor);
    return node;
}

void WhiteboardCanvas::clickThrough(bool transparent)
{
    QQuickWindow *canvasWindow = window();
    if (!canvasWindow)
        return;
    // On X11 a window transparent for input gets an empty input shape, so the
    // pointer reaches whatever lies below it.
    if (transparent) {
        // Remembers how the window was before, so that switching off restores that state instead
        // of forcing the flag to false. Calls should alternate, since each call with true
        // overwrites the saved value.
        m_savedTransparentForInput = canvasWindow->flags().testFlag(Qt::WindowTransparentForInput);
        canvasWindow->setFlag(Qt::WindowTransparentForInput, true);
    } else {
        canvasWindow->setFlag(Qt::WindowTransparentForInput, m_savedTransparentForInput);
    }
}

void WhiteboardCanvas::onParentChanged()
{
    // Palm rejection is the input driver's business on Linux; there is no
    // per-window touch type to ask for.
}
