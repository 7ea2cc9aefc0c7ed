/*
 * Exports in two asynchronous steps: run starts a grab of the item, and the grab's ready signal
 * hands the image to a pool job that writes the file. The atomic m_state links the steps and the
 * threads, and the ready handler starts the job only if the state is still Running.
 */
#include "ImageExporter.h"

#include "ExportFiles.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QImageWriter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent>

ImageExporter::ImageExporter(QQuickItem *item, QObject *parent)
    : QObject(parent)
    , m_item(item)
{
}

ImageExporter::~ImageExporter()
{
    disconnect(m_readyConnection);
    m_job.waitForFinished();
}

QString ImageExporter::withSuffix(const QString &path)
{
    return ExportFiles::withSuffix(path, QStringLiteral(".png"));
}

void ImageExporter::run(bool allBoards, QUrl url)
{
    // A request for all boards ends here without any signal.
    if (allBoards)
        return;
    // The state covers the wait for the grab; the future covers a job still at work after cancel
    // has moved the state away from Running.
    if (m_state == int(ExportState::Running) || m_job.isRunning()) {
        qWarning() << Q_FUNC_INFO << "An export is already running";
        return;
    }
    const QString target = ExportFiles::localTarget(url);
    if (target.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Not a file to write:" << url.toString();
        m_state = int(ExportState::Failed);
        Q_EMIT failed();
        return;
    }
    const QString path = withSuffix(target);
    // An unset QSize is -1 by -1 and therefore invalid, and 0 by 0 is null; both select the item's
    // own size.
    const QSize size = m_targetSize.isValid() && !m_targetSize.isNull() ? m_targetSize : QSize();
    QSharedPointer<QQuickItemGrabResult> grab
        = m_item ? (size.isValid() ? m_item->grabToImage(size) : m_item->grabToImage()) : nullptr;
    m_state = int(ExportState::Running);
    if (!grab) {
        m_state = int(ExportState::Failed);
        Q_EMIT failed();
        return;
    }
    // A canceled grab may still be pending, and its handler must not act on the state of the new
    // export.
    disconnect(m_readyConnection);
    // The handler's copy of grab keeps the result alive until it is ready. As the result is also
    // the sender, the handler disconnects itself to break that cycle.
    m_readyConnection = connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, grab, path] {
        disconnect(m_readyConnection);
        if (m_state == int(ExportState::Running)) {
            const QImage image = grab->image();
            m_job = QtConcurrent::run(QThreadPool::globalInstance(), [this, image, path] { saveJob(image, path); });
            return;
        }
        if (m_state == int(ExportState::Canceled))
            Q_EMIT canceled();
        m_state = int(ExportState::Idle);
    });
}

void ImageExporter::cancel()
{
    int running = int(ExportState::Running);
    // Succeeds only from Running, so an idle or finished export keeps its state.
    m_state.compare_exchange_strong(running, int(ExportState::Canceled));
}

// Encoded in memory and committed whole: a failed write leaves the earlier
// file as it was.
void ImageExporter::saveJob(QImage image, QString path)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    bool saved = !image.isNull() && image.save(&buffer, "PNG");
    if (saved) {
        QSaveFile file(path);
        // A short write skips commit, and QSaveFile then discards its temporary file.
        saved = file.open(QIODevice::WriteOnly) && file.write(encoded) == encoded.size() && file.commit();
    }
    if (!saved) {
        qWarning() << "ImageExporter: the picture could not be written to" << path;
        m_state = int(ExportState::Failed);
        Q_EMIT failed();
        return;
    }
    m_state = int(ExportState::Completed);
    Q_EMIT completed(path);
}
