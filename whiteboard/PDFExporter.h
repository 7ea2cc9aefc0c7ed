#pragma once

#include "ExportState.h"

#include <QFuture>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <optional>

class QQuickItem;
class QTimer;

// Saves the canvas as a PDF document: either the item itself, fitted to one
// A1 landscape page, or a list of picture files, one page each, laid out
// with the scale of the first. The item is grabbed on the GUI thread (the
// only one Qt allows) and the picture is handed to a job on the global pool,
// which draws it. A file already at the path is saved aside and put back,
// byte for byte, when the export is canceled or fails; the signals come from
// the job's thread. run and cancel on the GUI thread.
class PDFExporter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGrabTimeoutMs = 5000;

    explicit PDFExporter(QQuickItem *item, QObject *parent = nullptr);
    // Waits for a running job: it reports through this object.
    ~PDFExporter() override;

    Q_INVOKABLE void run(bool allBoards, QUrl url, QStringList source);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE bool isRunning() const { return m_state == int(ExportState::Running); }

    // "board" -> "board.pdf"; "board.pdf" and "board.PDF" are kept.
    static QString withSuffix(const QString &path);

Q_SIGNALS:
    void completed(QString filePath);
    void failed();
    void canceled();

private:
    void onGrabbed(std::optional<QImage> image, const QString &path);
    void startJob(const QString &path, const QStringList &source, std::optional<QImage> image);
    void exportJob(QString path, QStringList source, std::optional<QImage> image);
    bool drawImage(const QString &path, const QImage &image);
    bool drawPictures(const QString &path, const QStringList &source);

    QQuickItem *m_item = nullptr;
    std::atomic<int> m_state{int(ExportState::Idle)};
    QFuture<void> m_job;
    QMetaObject::Connection m_readyConnection;
    QTimer *m_grabTimer = nullptr;
};
