// The file transfer of DataChannelManager: a reading thread per sent file,
// chunk frames on the manager's worker, received files in the download folder.

#include <cwrtc/Call.h>

#include "DataChannelEvent.h"
#include "DataChannelManager.h"
#include "FileTransferNaming.h"
#include "WorkerExecutor.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace cwrtc {

namespace {

// A received file is the user's own: read and written by the owner alone
// (0600) from the moment it exists. Made so before QFile opens it by name
// (the name is how a canceled file is removed).
bool openOwnerOnly(QFile &file)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    // The mode given here applies only to a file that is being created, and the umask can narrow
    // it; the fchmod below also sets 0600 on a file that was there before. Nothing is truncated
    // until both steps have succeeded.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    const bool ownerOnly = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ownerOnly && file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// The user's download folder is made when the first received file is
// written into it, not for every call; one made here is entered by the owner
// alone (0700). A folder that exists is left as it is, and another folder
// set for downloads is not made.
bool makeDownloadFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (path != QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
        return false;
    return QDir().mkpath(path)
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A reader waits while this much of its file is queued on the worker.
constexpr qint64 kMaxQueuedFileBytes = 8 * 1024 * 1024;

QString fileIdText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// Gives back the queued bytes of a chunk when its task ran or was flushed.
struct QueuedBytes
{
    std::shared_ptr<std::atomic<qint64>> counter;
    qint64 bytes;
    ~QueuedBytes() { *counter -= bytes; }
};

} // namespace

// Checks the request on the caller's thread, enters the id in m_sendFiles and leaves the reading
// to a thread of its own. An id still in the map is refused, even when it has been marked as
// cancelled.
void DataChannelManager::sendFile(const QUuid &fileId, const QUrl &fileUrl)
{
    qDebug() << "File id: " << fileId << ", path: " << fileUrl;
    {
        QMutexLocker locker(&m_sendFilesMutex);
        if (m_sendFiles.contains(fileId)) {
            if (m_sendFiles.value(fileId))
                qWarning() << "Send file" << fileId << "is canceled.";
            else
                qWarning() << "The file" << fileId << "is sending rigth now.";
            // Released before the signal, since a slot connected directly may call cancelSending,
            // which takes the same mutex.
            locker.unlock();
            setError(Call::SendDataError);
            return;
        }
    }
    const QString path = fileUrl.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    WorkerExecutor *reader = WorkerExecutor::create(false);
    if (!reader || fileUrl.isEmpty() || path.isEmpty() || isClosed()) {
        qWarning() << "Error: WorkerExecutor is NULL or DataChannel is Closed or the File Path is emtpy.";
        setError(Call::SendDataError);
        WorkerExecutor::destroy(reader);
        return;
    }
    {
        QMutexLocker locker(&m_sendFilesMutex);
        qDebug() << "Adding file " << fileId << " with cancelled flag " << 0
                 << " to send files map. Current size: " << m_sendFiles.size();
        m_sendFiles.insert(fileId, false);
        qDebug() << "New send files map size: " << m_sendFiles.size();
    }
    {
        std::lock_guard<std::mutex> lock(m_readersMutex);
        // Counted before the task is posted, so that the destructor also waits for a reader that
        // has not started yet.
        ++m_readers;
    }
    reader->post([this, path, name, fileId] { readAndSendFile(path, name, fileId); });
    // The reader ends, and deletes itself, once its one task has run.
    WorkerExecutor::destroy(reader);
}

void DataChannelManager::acceptReceiving(const QUuid &fileId, const QString &downloadName)
{
    QMutexLocker locker(&m_receiveFilesMutex);
    // A second call for the same id changes nothing: the name, the marks and the open file of the
    // first record stay.
    if (!m_receiveFiles.contains(fileId)) {
        ReceiveFile record;
        record.downloadName = downloadName;
        m_receiveFiles.insert(fileId, record);
    }
}

void DataChannelManager::forgetSendFile(const QUuid &fileId)
{
    QMutexLocker locker(&m_sendFilesMutex);
    m_sendFiles.remove(fileId);
}

// Runs on the reading thread. It fills one header for the whole file and calls sendChunk for each
// piece; that only posts the frames, and the worker sends them.
void DataChannelManager::readAndSendFile(const QString &path, const QString &name, const QUuid &fileId)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "Couldn't open file.";
        forgetSendFile(fileId);
        setError(Call::ReadFileError);
    } else if (file.size() >= kMaxFileSize) {
        // The chunk header's sizes are 32-bit.
        qWarning() << "The file" << fileId << "is too large to send:" << file.size() << "bytes";
        forgetSendFile(fileId);
        setError(Call::InvalidSizeError);
    } else {
        DataChannelFileEvent header;
        header.totalSize = quint32(file.size());
        header.id = fileIdText(fileId).toLatin1();
        header.name = name.toUtf8();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        header.suffix = dot < 0 ? QByteArray() : name.mid(dot + 1).toUtf8();

        // Name and suffix take room from each chunk, so that a frame keeps within its full size.
        // With a.txt and txt a chunk is 16336 - 5 - 3 = 16328 bytes, and a file of 40000 bytes
        // gives two full chunks and a rest of 7344, with sentBytes at 16328, 32656 and 40000.
        const qint64 chunk = DataChannelFileEvent::kPayloadBudget - header.name.size() - header.suffix.size();
        const qint64 full = file.size() / chunk;
        const qint64 rest = file.size() % chunk;
        bool readable = true;
        for (qint64 index = 0; index < full && readable; ++index) {
            // sendChunk sets header.cancelled together with the frame it posts, so the loop stops
            // only after a marked frame is on its way to the worker.
            if (header.cancelled || !isOpen())
                break;
            // A size that divides evenly has no remainder to carry the flag: at 32656 bytes the
            // second full chunk, index 1, is the one that completes the file.
            if (rest == 0 && index == full - 1)
                header.completed = true;
            readable = sendChunk(header, file, index * chunk, chunk);
        }
        if (readable && !header.cancelled && isOpen()) {
            // The remainder, or the one empty chunk that completes an empty file.
            if (rest != 0 || file.size() == 0) {
                header.completed = true;
                sendChunk(header, file, full * chunk, rest);
            }
        }
        file.close();
    }
    // Last touch of the manager: the destructor may go on once this is seen.
    std::lock_guard<std::mutex> lock(m_readersMutex);
    --m_readers;
    // Notified with the mutex held: the waiting destructor needs that mutex to go on, so it cannot
    // destroy the condition variable during this call.
    m_readersDone.notify_all();
}

// Reads one piece of the file, turns it into a frame and posts it to the worker. The header is
// reused from chunk to chunk: data, sentBytes and cancelled are set anew here, the other fields by
// the caller.
bool DataChannelManager::sendChunk(DataChannelFileEvent &header, QFile &file, qint64 offset, qint64 length)
{
    const QUuid fileId = header.fileId();
    qDebug() << "File id: " << fileId << ", name: " << QString::fromUtf8(header.name);
    {
        QMutexLocker locker(&m_sendFilesMutex);
        // An id that is gone from the map is not treated as cancelled here, because sendFileFrame
        // drops its frame anyway. The wait below takes the opposite default, so that a transfer
        // that has ended also ends the wait.
        header.cancelled = m_sendFiles.value(fileId, false);
    }
    bool readable = true;
    header.data.clear();
    if (length > 0) {
        header.data = file.seek(offset) ? file.read(length) : QByteArray();
        if (header.data.size() != length) {
            // A short frame would leave the receiver with a corrupt file:
            // this frame tells it to drop what it has.
            qWarning() << "Couldn't read the file" << fileId << "at" << offset;
            readable = false;
            header.cancelled = true;
            header.data.clear();
            {
                QMutexLocker locker(&m_sendFilesMutex);
                // Marks the map as well, so that frames of this file already waiting on the worker
                // go out as cancelled. The contains test keeps operator[] from putting back an id
                // whose transfer has ended.
                if (m_sendFiles.contains(fileId))
                    m_sendFiles[fileId] = true;
            }
            setError(Call::ReadFileError);
        }
    }
    header.sentBytes = quint32(offset + header.data.size());
    QByteArray frame = header.serialize();
    while (*m_queuedFileBytes > kMaxQueuedFileBytes && isOpen()) {
        QMutexLocker locker(&m_sendFilesMutex);
        if (m_sendFiles.value(fileId, true))
            break;
        // Released before sleeping, so that cancelSending and the worker can reach the map in
        // between.
        locker.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    *m_queuedFileBytes += frame.size();
    auto queued = std::make_shared<QueuedBytes>(QueuedBytes{m_queuedFileBytes, frame.size()});
    if (!m_worker) {
        qWarning() << "DataChannelManager WokerExecutor is NULL or DataBuffer is NULL.";
        return readable;
    }
    m_worker->post([this, frame, queued]() mutable {
        waitForBufferSpace();
        if (isClosed()) {
            qDebug() << "DataChannel is closed";
            setError(Call::SendDataError);
            return;
        }
        sendFileFrame(frame);
    });
    return readable;
}

// Runs on the worker. The map is looked up again because a cancel can arrive after the frame was
// serialised; the flag is then set in the finished bytes. The first cancelled frame removes the
// id, and later frames of the file are dropped at the lookup.
void DataChannelManager::sendFileFrame(QByteArray &frame)
{
    const std::optional<DataChannelFileEvent> event = DataChannelFileEvent::parse(frame);
    if (!event) {
        setError(Call::SendDataError);
        return;
    }
    const QUuid fileId = event->fileId();
    bool cancelled = event->cancelled;
    {
        QMutexLocker locker(&m_sendFilesMutex);
        if (!m_sendFiles.contains(fileId))
            return; // its transfer has ended
        if (m_sendFiles.value(fileId)) {
            DataChannelFileEvent::markCancelled(frame);
            cancelled = true;
        }
    }
    sendNow(frame);
    Q_EMIT sendFileProgress(fileId, event->sentBytes, event->totalSize);
    if (!event->completed && !cancelled)
        return;
    {
        QMutexLocker locker(&m_sendFilesMutex);
        qDebug() << "Finished sending file " << fileId << ". Removing from map. Current map size: "
                 << m_sendFiles.size();
        // Removed before the closing signals, so that a slot can send under the same id again. A
        // cancelled last chunk emits both signals, the canceled one first.
        m_sendFiles.remove(fileId);
        qDebug() << "New send files map size: " << m_sendFiles.size();
    }
    if (cancelled) {
        qDebug() << "The sending of the file " << fileId << " was cancelled.";
        Q_EMIT sendFileCanceled(fileId);
    }
    if (event->completed) {
        qDebug() << "The sending of the file " << fileId << " is completed.";
        Q_EMIT sendFileCompleted(fileId);
    }
}

// Runs on the worker and takes a chunk through four stages: find the accepted record, end a failed
// or cancelled transfer, settle the name, write the bytes. The last chunk then takes the record
// out of the map and closes the file.
void DataChannelManager::receiveFileFrame(const QByteArray &frame)
{
    const std::optional<DataChannelFileEvent> event = DataChannelFileEvent::parse(frame);
    if (!event) {
        qWarning() << "Dropping a file chunk whose header declares more bytes than the frame holds";
        return;
    }
    const QUuid fileId = event->fileId();
    ReceiveFile record;
    {
        QMutexLocker locker(&m_receiveFilesMutex);
        // Text that is not a valid id gives a null id, so it is dropped here together with ids
        // never accepted or already finished.
        if (fileId.isNull() || !m_receiveFiles.contains(fileId)) {
            qWarning() << "Dropping a chunk of the file" << fileId << "that was not accepted";
            return;
        }
        // A copy, used after the mutex is released. Its file pointer stays valid because only the
        // worker opens, closes or deletes received files while it runs.
        record = m_receiveFiles.value(fileId);
        if (record.failed) {
            // A failed record stays in the map to absorb the remaining chunks silently; the last
            // chunk, or a cancelled one, clears it.
            if (event->completed || event->cancelled)
                m_receiveFiles.remove(fileId);
            return;
        }
    }
    if (event->cancelled || record.cancelled) {
        // Cancelled by either side: the partial file goes, and so does the
        // record, so later chunks of the file are dropped.
        {
            QMutexLocker locker(&m_receiveFilesMutex);
            m_receiveFiles.remove(fileId);
        }
        if (record.file) {
            record.file->remove();
            delete record.file;
        }
        Q_EMIT receiveFileCanceled(fileId);
        if (event->completed)
            Q_EMIT receiveFileCompleted(fileId);
        return;
    }
    // Only the first chunk picks a name. Later ones take it from the open file, because a new
    // search would meet the file just made and could settle on another name.
    QString name = record.file ? QFileInfo(record.file->fileName()).fileName() : QString();
    if (name.isEmpty() && !event->name.isEmpty())
        name = FileTransferNaming::uniqueName(
            m_downloadPath, record.downloadName.isEmpty() ? m_downloadName : record.downloadName, event->name);
    const QString suffix = FileTransferNaming::sanitizeSuffix(QString::fromUtf8(event->suffix));
    if (name.isEmpty()) {
        // A name the remote side did not give: the time of arrival, made
        // unique so that an earlier file is never overwritten.
        name = FileTransferNaming::uniqueName(
            m_downloadPath, QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy-hh-mm-ss-zzz")), suffix,
            false);
    }
    // The last argument allows a chunk without bytes only when it completes a file of total size
    // 0; any other empty chunk fails the transfer.
    if (!openAndWrite(fileId, name, event->data, event->completed && event->totalSize == 0)) {
        failReceiving(fileId, event->completed);
        return;
    }
    Q_EMIT receiveFileProgress(fileId, event->sentBytes, event->totalSize, name);
    if (!event->completed)
        return;
    QFile *file = nullptr;
    {
        QMutexLocker locker(&m_receiveFilesMutex);
        // take removes the record and leaves the file to this function, which closes it before
        // receiveFileCompleted, so that a slot finds the bytes written out.
        file = m_receiveFiles.take(fileId).file;
    }
    if (file)
        file->close();
    Q_EMIT receiveFileCompleted(fileId);
    delete file;
}

bool DataChannelManager::openAndWrite(const QUuid &fileId, const QString &name, const QByteArray &data,
                                      bool emptyFile)
{
    qDebug() << "File id: " << fileId << ", name: " << name;
    if (fileId.isNull() || name.isEmpty() || (data.isEmpty() && !emptyFile)) {
        qWarning() << "Error: File id is NULL or File name is empty or data is NULL or data size is 0.";
        setError(Call::WriteFileError);
        return false;
    }
    QFile *file = nullptr;
    bool isNew = false;
    QString path;
    {
        QMutexLocker locker(&m_receiveFilesMutex);
        ReceiveFile &record = m_receiveFiles[fileId];
        if (!record.file) {
            path = m_downloadPath + QDir::separator() + name;
            // The constructor only keeps the path; nothing is made on disk until the name and the
            // folder have passed the tests below.
            auto created = std::make_unique<QFile>(path);
            // A file that cannot be made (a folder that cannot be made, a
            // name too long for the file system) is never announced as
            // received.
            if (!FileTransferNaming::staysInside(m_downloadPath, name) || !makeDownloadFolder(m_downloadPath)
                || !openOwnerOnly(*created)) {
                locker.unlock();
                qWarning() << "We can not open the file" << name;
                setError(Call::WriteFileError);
                return false;
            }
            record.file = created.release();
            qDebug() << "Adding new file received. Current size: " << m_receiveFiles.size();
            qDebug() << "New receive files map size: " << m_receiveFiles.size();
            isNew = true;
        }
        file = record.file;
    }
    // Emitted once per file, before its first bytes are written and outside the lock: it announces
    // that a file has begun, not that it is complete.
    if (isNew)
        Q_EMIT fileReceived(fileId, QUrl(path));
    // Only this worker thread writes the file; the record keeps it alive.
    if (!data.isEmpty() && file->write(data) != data.size()) {
        qWarning() << "We can not write the file" << name;
        setError(Call::WriteFileError);
        return false;
    }
    return true;
}

void DataChannelManager::failReceiving(const QUuid &fileId, bool lastChunk)
{
    std::unique_ptr<QFile> file;
    {
        QMutexLocker locker(&m_receiveFilesMutex);
        if (lastChunk) {
            file.reset(m_receiveFiles.take(fileId).file);
        } else {
            // Before the last chunk the record stays, marked as failed, so that the rest of the
            // file is recognised and dropped. Its pointer is cleared because the file object is
            // deleted when this function returns.
            ReceiveFile &record = m_receiveFiles[fileId];
            record.failed = true;
            file.reset(std::exchange(record.file, nullptr));
        }
    }
    if (file)
        file->remove();
}

void DataChannelManager::cancelSending(const QUuid &fileId)
{
    qDebug() << "File id: " << fileId;
    QMutexLocker locker(&m_sendFilesMutex);
    // Only sets flags: sendChunk or sendFileFrame passes the mark on in a later frame, and the
    // worker then removes the entry. An unknown id changes nothing.
    for (auto it = m_sendFiles.begin(); it != m_sendFiles.end(); ++it) {
        if (!fileId.isNull() && it.key() != fileId)
            continue;
        qDebug() << "Changing file " << it.key() << " cancelled flag to true in send files map. Current size: "
                 << m_sendFiles.size();
        it.value() = true;
        qDebug() << "New send files map size: " << m_sendFiles.size();
    }
}

void DataChannelManager::cancelReceiving(const QUuid &fileId)
{
    qDebug() << "File id: " << fileId;
    QMutexLocker locker(&m_receiveFilesMutex);
    // Only sets flags: when the next chunk arrives, receiveFileFrame removes the partial file and
    // the record and emits receiveFileCanceled.
    for (auto it = m_receiveFiles.begin(); it != m_receiveFiles.end(); ++it) {
        if (!fileId.isNull() && it.key() != fileId)
            continue;
        qDebug() << "Changing file " << it.key() << " cancelled flag to true in receive files map. Current size: "
                 << m_receiveFiles.size();
        it.value().cancelled = true;
        qDebug() << "New receive files map size: " << m_receiveFiles.size();
    }
}

void DataChannelManager::setDownloadName(const QString &name)
{
    qDebug() << "Old download name: " << m_downloadName << ", new download name: " << name;
    m_downloadName = name;
}

void DataChannelManager::setDownloadPath(const QString &path)
{
    qDebug() << "Old path: " << m_downloadPath << ", new path: " << path;
    // Applies to files opened from now on; one already being written stays in its folder.
    m_downloadPath = path;
}

void DataChannelManager::waitForReadingThreads()
{
    std::unique_lock<std::mutex> lock(m_readersMutex);
    // The condition is tested before the first wait, so with no reader running this returns at
    // once, and a spurious wake-up only leads to another test.
    m_readersDone.wait(lock, [this] { return m_readers == 0; });
}

} // namespace cwrtc
