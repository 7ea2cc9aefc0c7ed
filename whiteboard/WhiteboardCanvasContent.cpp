// The canvas's pictures, documents, desktop screenshot, window snapshot and
// the wiring of its PDF and PNG exporters. GUI thread; loading, downloads,
// captures and exports come back through signals.
#include "WhiteboardCanvas.h"

#include "ExportFiles.h"

#include "FennickAPIImpl.h"
#include "IShape.h"
#include "ImageExporter.h"
#include "ImageModel.h"
#include "OfficeDocumentModel.h"
#include "PDFExporter.h"
#include "ScreenshotWorker.h"
#include "ShapeFactory.h"
#include "WhiteboardLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

namespace {
// Half the visible area is the usual box for new content; this cap takes over only when the
// visible area is wider than 5120 or taller than 2880.
const QSizeF kContentLimit(2560, 1440);
constexpr int kSnapshotDelayMs = 500;

// Pictures kept in temporary files by URL; emptied when a canvas goes.
QMap<QUrl, QString> &temporaryImages()
{
    // Built on the first call and shared by all canvases in the process, so one canvas clearing it
    // clears it for the others too.
    static QMap<QUrl, QString> images;
    return images;
}

// Deletes only files whose path starts with the temporary directory, so a path elsewhere on disk
// is forgotten but its file stays. The whole map is emptied either way.
void clearTemporaryImages()
{
    const QString temporary = QDir::tempPath();
    for (const QString &path : qAsConst(temporaryImages())) {
        if (path.startsWith(temporary, Qt::CaseInsensitive) && QFile::exists(path))
            QFile::remove(path);
    }
    temporaryImages().clear();
}

// An empty result means the URL is not a local file; callers test for that instead of asking the
// URL again.
QString localPath(const QUrl &target)
{
    return target.isLocalFile() ? target.toLocalFile() : QString();
}

void invalidTarget(const char *function, const QUrl &target)
{
    WhiteboardLog::warn(function, QStringLiteral("Target=%1 is not valid").arg(target.toString()));
}

// Content without width or height has no size to fit; it is refused.
bool placeable(const char *function, const QSizeF &fitted)
{
    // fitContent answers a default QSizeF, which is -1 by -1 and therefore invalid, when the
    // content has no area.
    if (fitted.isValid())
        return true;
    WhiteboardLog::warn(function, QStringLiteral("Content without width or height is not placed"));
    return false;
}

// "shot" becomes "shot.png", "shot.PNG" stays as it is and "shot.jpg" becomes "shot.jpg.png". The
// suffix matters because QImage::save picks the format from it.
QString withPngSuffix(const QString &path)
{
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".png");
}
} // namespace

// Each pointer is cleared after its object is deleted, so a second call finds nothing left to do.
void WhiteboardCanvas::releaseContent()
{
    if (m_networkAccess) {
        // An aborted download must not reach a canvas that is going.
        for (QNetworkReply *reply : m_networkAccess->findChildren<QNetworkReply *>())
            disconnect(reply, nullptr, nullptr, nullptr);
        // Replies are children of the manager and are destroyed with it, which is why they are
        // disconnected first.
        delete m_networkAccess;
        m_networkAccess = nullptr;
    }
    if (m_pdfExporter) {
        // Disconnected before the delete, so that a job ending during the destructor's wait cannot
        // reach finishPDFExport and schedule a second deletion of the same exporter.
        disconnect(m_pdfExporter, nullptr, this, nullptr);
        delete m_pdfExporter; // waits for its job
        m_pdfExporter = nullptr;
    }
    if (m_imageExporter) {
        disconnect(m_imageExporter, nullptr, this, nullptr);
        delete m_imageExporter;
        m_imageExporter = nullptr;
    }
    clearTemporaryImages();
}

// Scales content, keeping its proportions, to the largest size that fits half the visible area
// within kContentLimit. Small content is enlarged as well: 100x100 in a visible area of 1920x1080
// becomes 540x540.
QSizeF WhiteboardCanvas::fitContent(const QSizeF &content, const QSizeF &visibleArea)
{
    // Also keeps the divisions below from dividing by zero.
    if (content.width() <= 0 || content.height() <= 0)
        return QSizeF();
    const double boxWidth = qMin(visibleArea.width() * 0.5, kContentLimit.width());
    const double boxHeight = qMin(visibleArea.height() * 0.5, kContentLimit.height());
    // The smaller ratio is the side that fills its box first. With a box of 960x540, content of
    // 4000x1000 gives 0.24 against 0.54, so width decides and the result is 960x240. Content of
    // 1000x2000 gives 0.96 against 0.27, so height decides and the result is 270x540.
    if (boxWidth / content.width() < boxHeight / content.height())
        return QSizeF(boxWidth, boxWidth * content.height() / content.width());
    return QSizeF(boxHeight * content.width() / content.height(), boxHeight);
}

// Positions arrive relative to the visible area and leave in canvas coordinates. A 960x240 item
// centred at (960, 540) starts at (480, 420); with the visible area at (100, 0) it is placed at
// (580, 420).
QPointF WhiteboardCanvas::placeContent(const QSizeF &fitted, const QPointF &position, bool centerAtPosition) const
{
    QPointF placed = position;
    if (centerAtPosition)
        placed -= QPointF(fitted.width() / 2, fitted.height() / 2);
    return placed + m_visibleAreaPos;
}

// Wired, registered and reported like any shape the user adds.
void WhiteboardCanvas::announceContent(IShape *item)
{
    wireShape(item);
    // A local image is already registered with its placeholder size before it loads; registering
    // it again would emit itemCompleted twice.
    if (!m_shapes.contains(QUuid(item->id())))
        registerShape(item);
    m_api->emitShapeCreated(item->model(), true);
}

// Content whose model knows its size at once: fitted into the visible area
// and added, or dropped with the caller's log line when it cannot be shown.
void WhiteboardCanvas::placeNewContent(ShapeModel *model, const QPointF &position, bool centerAtPosition,
                                       const char *function, const QString &invalidText)
{
    // Taken from the model's own size, before setSize below overwrites it with the fitted one.
    const QSizeF fitted = fitContent(model->size(), m_visibleAreaSize);
    IShape *item = ShapeFactory::instance().createItem(model, this);
    // Without an item nothing else holds the model, so it is deleted here. On the later failures
    // the item is what gets discarded.
    if (!item) {
        delete model;
        return;
    }
    if (!item->isValid()) {
        WhiteboardLog::warn(function, invalidText);
        item->deleteLater();
        return;
    }
    if (!placeable(function, fitted)) {
        item->deleteLater();
        return;
    }
    model->setSize(fitted);
    model->setPosition(placeContent(fitted, position, centerAtPosition));
    announceContent(item);
}

// Opens the action that the chosen loader closes once the picture is placed or dropped. An empty
// target returns before the action opens, so it needs no closing.
void WhiteboardCanvas::addImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        invalidTarget(Q_FUNC_INFO, target);
        return;
    }
    onActionStarted();
    // A local URL that names a folder or a missing file also takes the network route, where the
    // failure is logged and the action still ends.
    const QString path = localPath(target);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        addLocalImage(target, position, centerAtPosition);
    else
        addRemoteImage(target, position, centerAtPosition);
}

void WhiteboardCanvas::addLocalImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        invalidTarget(Q_FUNC_INFO, target);
        return;
    }
    auto *model = new ImageModel;
    IShape *item = ShapeFactory::instance().createItem(model, this);
    if (!item) {
        delete model;
        onActionEnded();
        return;
    }
    // Stands in until the picture's size is known, so the item has a place on the canvas while it
    // loads.
    const QSizeF placeholder(200, 200);
    model->setSize(placeholder);
    model->setPosition(placeContent(placeholder, position, centerAtPosition));
    registerShape(item);
    // The model is the context, so the connection goes with it. Validity, fit and position are
    // worked out again here because the placeholder's values say nothing about the picture.
    connect(model, &ImageModel::imageLoaded, model, [this, model, item, position, centerAtPosition] {
        const QSizeF fitted = fitContent(model->size(), m_visibleAreaSize);
        if (!item->isValid()) {
            WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Created image is not valid"));
            // The item was registered before loading, so a rejected one has to leave the registry
            // before it is deleted.
            unregisterShape(item);
            item->deleteLater();
        } else if (!placeable(Q_FUNC_INFO, fitted)) {
            unregisterShape(item);
            item->deleteLater();
        } else {
            model->setSize(fitted);
            model->setPosition(placeContent(fitted, position, centerAtPosition));
            announceContent(item);
        }
        onActionEnded();
    }, Qt::DirectConnection);
    // State and load come after the connect, so a load that finishes inside this call is still
    // handled.
    model->setCurrentState(FennickTypes::Reading);
    model->load(localPath(target));
}

void WhiteboardCanvas::addRemoteImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        invalidTarget(Q_FUNC_INFO, target);
        return;
    }
    // Created at the first download and reused by later ones; releaseContent deletes it.
    if (!m_networkAccess)
        m_networkAccess = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_networkAccess->get(QNetworkRequest(target));
    connect(reply, &QNetworkReply::finished, reply, [this, reply, position, centerAtPosition] {
        // Deferred, because the reply is still emitting its own signal at this point.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Error when retrieving image"));
        } else {
            placeFetchedImage(reply->readAll(), position, centerAtPosition);
        }
        // Reached on every outcome, including a body that could not be placed, so the action
        // opened by addImage does not stay open.
        onActionEnded();
    }, Qt::DirectConnection);
}

void WhiteboardCanvas::placeFetchedImage(const QByteArray &body, const QPointF &position, bool centerAtPosition)
{
    // Lives only while the picture is read from it.
    QTemporaryFile file;
    if (!file.open()) {
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Imposible to create temporary file"));
        return;
    }
    file.write(body);
    // Closing writes out what is buffered, so a reader opening the file by name gets the whole
    // body. The file itself stays until the object leaves scope.
    file.close();
    placeNewContent(new ImageModel(file.fileName()), position, centerAtPosition, Q_FUNC_INFO,
                    QStringLiteral("Created image is not valid"));
}

// Takes existing local files only; another target is ignored without a signal, and no action is
// opened.
void WhiteboardCanvas::addOfficeDocument(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        invalidTarget(Q_FUNC_INFO, target);
        return;
    }
    const QString path = localPath(target);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    auto *model = new OfficeDocumentModel;
    // Set before placeNewContent, which reads the model's size straight away.
    model->setUrl(path);
    placeNewContent(model, position, centerAtPosition, Q_FUNC_INFO,
                    QStringLiteral("Create Office Document is not valid"));
}

// The request goes through a delay, a grab on this thread, processing on m_captureThread and then
// onCaptureDesktopFinish, which adds the picture.
void WhiteboardCanvas::attachDesktopScreenshot()
{
    QQuickWindow *view = window();
    if (!view)
        return;
    // The capture thread runs one worker at a time.
    if (m_capturingDesktop || m_captureThread.isRunning()) {
        qWarning() << Q_FUNC_INFO << "A desktop screenshot is already being taken";
        return;
    }
    m_capturingDesktop = true;
    const QSize size = view->size();
    // The delay lets the front end hide itself before the desktop is grabbed.
    QTimer::singleShot(ScreenshotWorker::kGrabDelayMs, this, [this, size] {
        // Created without a parent, since moveToThread refuses an object that has one.
        auto *worker = new ScreenshotWorker(0, 0, size.width(), size.height());
        if (!worker->grab()) {
            delete worker;
            // A failed grab takes the same exit as a finished one, so the flag is cleared and
            // captureFinished is emitted.
            onCaptureDesktopFinish(false, QString());
            return;
        }
        worker->moveToThread(&m_captureThread);
        connect(worker, &ScreenshotWorker::finished, worker, &QObject::deleteLater);
        // This connection disappears with the worker, so the next start of the shared thread
        // drives only the next worker.
        connect(&m_captureThread, &QThread::started, worker, &ScreenshotWorker::process);
        connect(worker, &ScreenshotWorker::finished, this, &WhiteboardCanvas::onCaptureDesktopFinish);
        connect(worker, &ScreenshotWorker::finished, &m_captureThread, &QThread::quit);
        m_captureThread.start(QThread::InheritPriority);
    });
}

void WhiteboardCanvas::onCaptureDesktopFinish(bool result, QString filePath)
{
    // Cleared on failure too, otherwise later requests would be refused.
    m_capturingDesktop = false;
    if (result)
        addImage(QUrl::fromLocalFile(filePath), QPointF(m_visibleAreaSize.width() / 2, m_visibleAreaSize.height() / 2),
                 true);
    Q_EMIT captureFinished();
}

void WhiteboardCanvas::saveSnapshot(QUrl target)
{
    qDebug().noquote() << "<<<<<<<< saveSnapshot: " << target.toString();
    if (!window())
        return;
    const QString file = ExportFiles::localTarget(target);
    if (file.isEmpty()) {
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Not a file to write: ") + target.toString());
        // Posted to the event loop, so the caller hears of the refusal after this call has
        // returned, as it does with a real result.
        QTimer::singleShot(0, this, [this] { Q_EMIT screenCaptured(QString(), false); });
        return;
    }
    const QString path = withPngSuffix(file);
    // The wait and the grab run here, guarded by this canvas: a canvas gone
    // meanwhile grabs and reports nothing. Only the encoding leaves the thread.
    QTimer::singleShot(kSnapshotDelayMs, this, [this, path] {
        QQuickWindow *view = window();
        if (!view)
            return;
        const QImage image = view->grabWindow();
        auto *watcher = new QFutureWatcher<bool>(this);
        // Connected before setFuture, so an encoding that ends at once is not missed. The watcher
        // belongs to the canvas and goes with it.
        connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, path] {
            watcher->deleteLater();
            Q_EMIT screenCaptured(path, watcher->result());
        });
        watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                             [image, path] { return !image.isNull() && image.save(path); }));
    });
}

void WhiteboardCanvas::saveAsPDF(QUrl target, QStringList source)
{
    // A set pointer means an export is still open; a second request is ignored without a signal.
    if (!window() || m_pdfExporter)
        return;
    m_pdfExporter = new PDFExporter(this);
    connect(m_pdfExporter, &PDFExporter::completed, this, &WhiteboardCanvas::onPDFExportCompleted);
    connect(m_pdfExporter, &PDFExporter::failed, this, &WhiteboardCanvas::onPDFExportFailed);
    connect(m_pdfExporter, &PDFExporter::canceled, this, &WhiteboardCanvas::onPDFExportCanceled);
    m_pdfExporter->run(false, target, source);
}

// The exporter may still be finishing its job: it goes through deferred
// deletion, whose destructor waits for that.
void WhiteboardCanvas::finishPDFExport()
{
    if (!m_pdfExporter)
        return;
    disconnect(m_pdfExporter, nullptr, this, nullptr);
    m_pdfExporter->deleteLater();
    m_pdfExporter = nullptr;
}

void WhiteboardCanvas::onPDFExportCompleted(QString filePath)
{
    // The exporter is let go before the signal is emitted, so a receiver may start the next export
    // from its handler. The failed and canceled handlers keep the same order.
    finishPDFExport();
    Q_EMIT exportToPDFCompleted(filePath);
}

void WhiteboardCanvas::onPDFExportFailed()
{
    finishPDFExport();
    Q_EMIT exportToPDFFailed();
}

void WhiteboardCanvas::onPDFExportCanceled()
{
    finishPDFExport();
    Q_EMIT exportToPDFCanceled();
}

void WhiteboardCanvas::cancelExportToPDF()
{
    // Only asks for the stop; the exporter is released when its canceled, completed or failed
    // signal arrives.
    if (m_pdfExporter && m_pdfExporter->isRunning())
        m_pdfExporter->cancel();
}

bool WhiteboardCanvas::isExportingPDF() const
{
    // Can be false while an exporter is still held, so it does not promise that saveAsPDF will
    // accept a new job.
    return m_pdfExporter && m_pdfExporter->isRunning();
}

void WhiteboardCanvas::saveAsImage(QSize targetSize, QString identifier, QUrl target)
{
    if (m_imageExporter)
        return;
    m_imageExporter = new ImageExporter(this);
    m_imageExporter->setTargetSize(targetSize);
    QUrl url = target;
    if (url.isEmpty()) {
        // Opened only to obtain a unique name. The temporary file is removed at the end of this
        // block, and its name with the identifier appended becomes the target.
        QTemporaryFile unique;
        unique.open();
        url = QUrl::fromLocalFile(unique.fileName() + identifier);
    }
    // Shared by the three outcomes; failure and cancellation report an empty path. The pointer is
    // cleared before the signal, so a receiver can request another image at once.
    auto finish = [this, identifier, targetSize](const QString &filePath) {
        if (m_imageExporter) {
            disconnect(m_imageExporter, nullptr, this, nullptr);
            m_imageExporter->deleteLater();
            m_imageExporter = nullptr;
        }
        Q_EMIT exportedAsImage(filePath, identifier, targetSize.width(), targetSize.height());
    };
    connect(m_imageExporter, &ImageExporter::completed, this, finish);
    connect(m_imageExporter, &ImageExporter::failed, this, [finish] { finish(QString()); });
    connect(m_imageExporter, &ImageExporter::canceled, this, [finish] { finish(QString()); });
    m_imageExporter->run(false, url);
}
