#pragma once

// Private to the media engine (includes libwebrtc).

#include "api/data_channel_interface.h"
#include "api/scoped_refptr.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class QFile;

namespace cwrtc {

class DataChannelObserver;
struct DataChannelFileEvent;
class WorkerExecutor;

// A call's side of its data channel: parses received frames and sends frames
// on its own worker thread, with flow control, so that neither libwebrtc's
// signalling thread nor the main thread blocks on the channel; sends files
// (one reading thread per file) and writes received ones into the download
// folder.
//
// Threads: created, configured and destroyed on the main thread; signals are
// emitted from the worker thread (and sendFile's reading threads never emit).
// The destructor waits for the worker and the reading threads, so no task
// outlives the manager.
class DataChannelManager : public QObject
{
    Q_OBJECT

public:
    // The file-chunk header's 32-bit sizes: a file must be smaller than this.
    static constexpr qint64 kMaxFileSize = qint64(1) << 32;
    // A frame is held back while libwebrtc's send buffer holds this much.
    static constexpr quint64 kMaxBufferedAmount = 2 * 1024 * 1024;

    explicit DataChannelManager(QObject *parent = nullptr);
    ~DataChannelManager() override;

    // Attach, replace or (null) detach the channel; frames queued for the old
    // channel are dropped.
    void SetDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel);
    void sendRawData(const QByteArray &data);
    int lastError() const;
    bool isClosed() const;
    quint64 bufferedAmount() const;

    void sendFile(const QUuid &fileId, const QUrl &fileUrl);
    // Chunks are written only for files this side accepted; others are dropped.
    // A download name given here is that file's own and wins over the one of
    // setDownloadName: files asked for together each keep their name.
    void acceptReceiving(const QUuid &fileId, const QString &downloadName = QString());
    // A null id marks every file.
    void cancelSending(const QUuid &fileId);
    void cancelReceiving(const QUuid &fileId);
    void setDownloadName(const QString &name);
    void setDownloadPath(const QString &path);
    QString downloadPath() const;

Q_SIGNALS:
    void message(QString data);
    void rawData(QByteArray data);
    void error();
    void sendFileCompleted(QUuid fileId);
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(QUuid fileId);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes, QString fileName);
    void receiveFileCanceled(QUuid fileId);
    void fileReceived(QUuid fileId, QUrl fileUrl);

protected Q_SLOTS:
    void onStateChanged();
    void onMessage(QByteArray data);
    // Nothing: the send path polls the buffered amount instead.
    void onBufferedAmountChanged(qulonglong previous_amount);

private:
    struct ReceiveFile
    {
        QFile *file = nullptr;
        QString downloadName;
        bool cancelled = false;
        // The file could not be created or written: the transfer ended with
        // WriteFileError, and its remaining chunks are dropped.
        bool failed = false;
    };

    void send(QByteArray frame);
    void sendNow(QByteArray &frame);
    void waitForBufferSpace();
    bool isOpen() const;
    void setError(int code);
    void receive(const QByteArray &frame);

    // File transfer.
    void readAndSendFile(const QString &path, const QString &name, const QUuid &fileId);
    // False when the file could not be read.
    bool sendChunk(DataChannelFileEvent &header, QFile &file, qint64 offset, qint64 length);
    void forgetSendFile(const QUuid &fileId);
    void sendFileFrame(QByteArray &frame);
    void receiveFileFrame(const QByteArray &frame);
    QString receivedFileName(const QByteArray &receivedName, const QByteArray &suffix) const;
    // False, with WriteFileError raised, when the bytes could not be stored.
    bool openAndWrite(const QUuid &fileId, const QString &name, const QByteArray &data, bool emptyFile);
    // Ends a received file as failed: the partial file goes, nothing reports
    // it received; with the file's last chunk the record goes as well.
    void failReceiving(const QUuid &fileId, bool lastChunk);
    void waitForReadingThreads();

    rtc::scoped_refptr<webrtc::DataChannelInterface> m_channel;
    DataChannelObserver *m_observer = nullptr;
    mutable QMutex m_channelMutex;
    WorkerExecutor *m_worker = nullptr;
    QString m_downloadPath;
    QString m_downloadName;
    QMap<QUuid, ReceiveFile> m_receiveFiles;
    QMap<QUuid, bool> m_sendFiles;
    mutable QMutex m_sendFilesMutex;
    mutable QMutex m_receiveFilesMutex;
    std::atomic<int> m_lastError{0};

    // Reading threads still running, and the bytes they have queued on the
    // worker: a reader waits while too much is queued, so a large file is
    // not held in memory whole.
    std::mutex m_readersMutex;
    std::condition_variable m_readersDone;
    int m_readers = 0;
    std::shared_ptr<std::atomic<qint64>> m_queuedFileBytes;
};

} // namespace cwrtc
