/*
 * Writes a PDF from a grabbed picture of the canvas item or from a list of picture files. On the
 * GUI thread, run checks the target, marks the export as Running and obtains the input; exportJob
 * then draws on a pool thread. Both threads share the atomic state: cancel, a failed grab and the
 * end of drawing each try to move it away from Running by compare-exchange, so the first of them
 * decides the outcome. The job turns that outcome into a signal after it has kept the new file or
 * restored the old one.
 */
#include "PDFExporter.h"

#include "ExportFiles.h"

#include <QDebug>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

namespace {
// Stands in for the size of a first picture that cannot be read: a null image is 0 x 0, and
// fitToPage divides by both sides.
const QSize kUnloadableLayout(1280, 720);

void setUpPage(QPdfWriter &writer)
{
    writer.setPageSize(QPageSize(QPageSize::A1));
    writer.setPageOrientation(QPageLayout::Landscape);
}

// Centres a picture of the given size on the page at the largest scale that fits.
void fitToPage(QPainter &painter, const QPdfWriter &writer, const QSize &picture)
{
    // The smaller ratio keeps both sides on the page: a 1500 x 500 picture on a 3000 x 2000 page
    // gives 2 and 4, so it is drawn at 2 and covers 3000 x 1000.
    const double scale = qMin(double(writer.width()) / picture.width(), double(writer.height()) / picture.height());
    // The calls act on a point in reverse order: the picture's centre goes to the origin, is
    // scaled there, then moves to the page centre.
    painter.translate(writer.width() / 2, writer.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-(picture.width() / 2), -(picture.height() / 2));
}
} // namespace

PDFExporter::PDFExporter(QQuickItem *item, QObject *parent)
    : QObject(parent)
    , m_item(item)
{
}

PDFExporter::~PDFExporter()
{
    // Disconnected first, so that a late grab starts no new job. The wait does not cancel: a job
    // that is drawing finishes its document first.
    disconnect(m_readyConnection);
    m_job.waitForFinished();
}

QString PDFExporter::withSuffix(const QString &path)
{
    return ExportFiles::withSuffix(path, QStringLiteral(".pdf"));
}

void PDFExporter::run(bool allBoards, QUrl url, QStringList source)
{
    if (allBoards)
        return;
    // One export at a time: the grab or the job of the last one still runs.
    if (isRunning() || m_job.isRunning()) {
        qWarning() << Q_FUNC_INFO << "An export is already running";
        return;
    }
    const QString path = ExportFiles::localTarget(url);
    if (path.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Not a file to write:" << url.toString();
        // Reported after the call, as every other outcome is.
        QTimer::singleShot(0, this, [this] { Q_EMIT failed(); });
        return;
    }
    // Set before the grab, so that a cancel during the wait for the picture already takes effect.
    m_state = int(ExportState::Running);
    if (!source.isEmpty()) {
        startJob(path, source, std::nullopt);
        return;
    }
    QSharedPointer<QQuickItemGrabResult> grab = m_item ? m_item->grabToImage() : nullptr;
    if (!grab) {
        // A grab that could not begin is handled as a missing picture, so the job reports this
        // failure too.
        onGrabbed(std::nullopt, path);
        return;
    }
    // The wait ends the grab: a picture arriving later is not drawn.
    m_grabTimer = new QTimer(this);
    m_grabTimer->setSingleShot(true);
    connect(m_grabTimer, &QTimer::timeout, this, [this, path] {
        qWarning() << "PDFExporter: the canvas was not grabbed within" << kGrabTimeoutMs << "ms";
        onGrabbed(std::nullopt, path);
    });
    // The captured pointer keeps the grab result alive until its picture is ready; disconnecting
    // releases it.
    m_readyConnection = connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, grab, path] {
        onGrabbed(grab->image(), path);
    });
    m_grabTimer->start(kGrabTimeoutMs);
}

void PDFExporter::onGrabbed(std::optional<QImage> image, const QString &path)
{
    disconnect(m_readyConnection);
    if (m_grabTimer) {
        // Not deleted at once, because this may be running inside the timer's own timeout signal.
        m_grabTimer->deleteLater();
        m_grabTimer = nullptr;
    }
    if (!image || image->isNull()) {
        int running = int(ExportState::Running);
        // A cancel made during the wait stays Canceled, since only Running is replaced.
        m_state.compare_exchange_strong(running, int(ExportState::Failed));
    }
    // Started even without a picture: the job emits the signal and returns the state to Idle, and
    // it skips drawing when the state is not Running.
    startJob(path, {}, std::move(image));
}

void PDFExporter::startJob(const QString &path, const QStringList &source, std::optional<QImage> image)
{
    m_job = QtConcurrent::run(QThreadPool::globalInstance(),
                              [this, path, source, image] { exportJob(path, source, image); });
}

void PDFExporter::cancel()
{
    int running = int(ExportState::Running);
    // Drawing is not interrupted. The job finds the changed state afterwards and puts the old file
    // back; once the outcome is decided, this changes nothing.
    m_state.compare_exchange_strong(running, int(ExportState::Canceled));
}

void PDFExporter::exportJob(QString path, QStringList source, std::optional<QImage> image)
{
    // The suffix comes first, so that the backup covers the very file that gets written.
    path = withSuffix(path);
    ExportFiles::Backup backup(path);
    if (!backup.made()) {
        qWarning() << "PDFExporter: cannot save the existing file aside:" << path;
        // A plain store: without a backup nothing is drawn, and this failure is reported even if a
        // cancel came first.
        m_state = int(ExportState::Failed);
    }
    if (m_state == int(ExportState::Running)) {
        const bool written = source.isEmpty() ? drawImage(path, *image) : drawPictures(path, source);
        int running = int(ExportState::Running);
        // Fails if a cancel arrived while drawing, which leaves Canceled in place even for a fully
        // written document.
        m_state.compare_exchange_strong(running, int(written ? ExportState::Completed : ExportState::Failed));
    }
    const ExportState reached = ExportState(m_state.load());
    if (reached == ExportState::Completed) {
        backup.discard();
        m_state = int(ExportState::Idle);
        Q_EMIT completed(path);
        return;
    }
    if (backup.made())
        backup.restore();
    m_state = int(ExportState::Idle);
    if (reached == ExportState::Canceled)
        Q_EMIT canceled();
    else
        Q_EMIT failed();
}

bool PDFExporter::drawImage(const QString &path, const QImage &image)
{
    if (image.width() <= 0 || image.height() <= 0)
        return false;
    // Declared before the painter, so that the painter is destroyed first on every return.
    auto writer = std::make_unique<QPdfWriter>(path);
    setUpPage(*writer);
    QPainter painter;
    if (!painter.begin(writer.get()))
        return false;
    fitToPage(painter, *writer, image.size());
    painter.drawImage(0, 0, image);
    return painter.end();
}

bool PDFExporter::drawPictures(const QString &path, const QStringList &source)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    setUpPage(*writer);
    QPainter painter;
    if (!painter.begin(writer.get()))
        return false;
    // Beginning to paint opens the first page, so newPage is called from the second file on.
    bool first = true;
    for (const QString &file : source) {
        const QImage picture(file);
        if (first) {
            // The transform is set once and kept across pages: later pictures get the same scale
            // and top left corner, whatever their size.
            fitToPage(painter, *writer, picture.isNull() ? kUnloadableLayout : picture.size());
            first = false;
        } else if (!writer->newPage()) {
            painter.end();
            return false;
        }
        // A picture that cannot be read leaves its page empty.
        if (!picture.isNull())
            painter.drawImage(0, 0, picture);
    }
    return painter.end();
}
