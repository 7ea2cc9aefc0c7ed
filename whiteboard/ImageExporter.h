#pragma once

#include "ExportState.h"

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QUrl>

#include <atomic>

class QQuickItem;

// Saves the canvas as a PNG picture: the item is grabbed on the GUI thread
// at the target size (its own size while none is set) and a job on the
// global pool encodes and writes it. The file at the path is replaced only
// by a complete picture; the signals come from the job's thread. run and
// cancel on the GUI thread.
class ImageExporter : public QObject
{
    Q_OBJECT

public:
    explicit ImageExporter(QQuickItem *item, QObject *parent = nullptr);
    // Waits for a running job: it reports through this object.
    ~ImageExporter() override;

    void setTargetSize(const QSize &size) { m_targetSize = size; }
    Q_INVOKABLE void run(bool allBoards, QUrl url);
    Q_INVOKABLE void cancel();

    // "board" -> "board.png"; "board.png" and "board.PNG" are kept.
    static QString withSuffix(const QString &path);

Q_SIGNALS:
    void completed(QString filePath);
    void failed();
    void canceled();

private:
    void saveJob(QImage image, QString path);

    QQuickItem *m_item = nullptr;
    std::atomic<int> m_state{int(ExportState::Idle)};
    QSize m_targetSize;
    QMetaObject::Connection m_readyConnection;
    QFuture<void> m_job;
};
