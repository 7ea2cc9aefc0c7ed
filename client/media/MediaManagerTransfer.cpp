// The file transfers of the media manager: sending this user's confirmed
// file over the local WebRTC session's call, and following downloads.
#include "MediaManager.h"

#include "FileMedia.h"
#include "WebRTCSession.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace orvel::media {

namespace {

// Media ids are kept as UUID text without braces, while the session reports a QUuid. The default
// toString() would give "{1b4e…}" and miss the "1b4e…" keys of the tables and the list. The way
// back needs no helper, since QUuid's constructor accepts both spellings.
QString mediaIdOf(const QUuid &fileId)
{
    return fileId.toString(QUuid::WithoutBraces);
}

QString localFileUrl(const QString &folder, const QString &file)
{
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + file).toString();
}

} // namespace

// Runs in a fixed order: openFile records the file in m_sharedFiles, the upload item takes the
// size found there, the progress slots are connected, and only then does sendSharedFile start the
// transfer. A null session is ignored silently, while a file that cannot be opened is reported
// through cannotOpenFile.
void MediaManager::sendFile(const QString &from, WebRTCSession *session, const QString &fileUrl,
                            const QString &filename, const QString &mediaId)
{
    if (!session)
        return;
    if (!openFile(fileUrl, filename, mediaId, QIODevice::ReadOnly, from)) {
        cannotOpenFile(mediaId, QString());
        return;
    }
    if (!m_uploadingFile)
        return;
    // Takes the size measured just now by openFile, as the file may have changed since it was
    // added. The cast undoes the signed storage in SharedFile.
    m_uploadingFile->setFilesize(static_cast<quint32>(m_sharedFiles.value(mediaId).size));
    // One set of transfer connections per session: this also drops the
    // download connections made on it.
    disconnect(session, nullptr, this, nullptr);
    connect(session, &WebRTCSession::sendFileProgress, this, &MediaManager::onSendFileProgress);
    connect(session, &WebRTCSession::sendFileCompleted, this, &MediaManager::onSendFileCompleted);
    sendSharedFile(mediaId, filename, session, session->uid());
}

// Checks that the file can be opened and records it under its media id; no handle stays open,
// because the session is later given the URL. With NotOpen the entry is still recorded, but the
// result is false.
bool MediaManager::openFile(const QString &fileUrl, const QString &fileName, const QString &mediaId,
                            QIODevice::OpenMode openMode, const QString &clientId)
{
    const QString path = fileUrl.startsWith(QLatin1String("file://")) ? QUrl(fileUrl).toLocalFile() : fileUrl;
    QFile file(QFileInfo(path).absoluteDir().filePath(fileName));
    if (!file.exists())
        return false;
    const bool opened = openMode != QIODevice::NotOpen && file.open(openMode);
    if (!opened && openMode != QIODevice::NotOpen) {
        qWarning() << Q_FUNC_INFO << "Can't open file:" << file.fileName();
        return false;
    }
    // The file may have grown since it was announced; the size field
    // cannot carry more than it did then.
    if (!FileMedia::fitsSizeField(file.size())) {
        qWarning() << Q_FUNC_INFO << "Can't open file:" << file.fileName();
        return false;
    }
    SharedFile shared;
    shared.size = static_cast<qint32>(file.size());
    shared.openMode = openMode;
    shared.mediaId = mediaId;
    shared.fileName = fileName;
    shared.fileUrl = fileUrl;
    shared.clientId = clientId;
    // Replaces an earlier entry with the same id, so a repeated send starts from the current size
    // and client.
    m_sharedFiles.insert(mediaId, shared);
    file.close();
    return opened;
}

// Needs the entry made by openFile and a session that is not null, which sendFile has already
// checked.
void MediaManager::sendSharedFile(const QString &mediaId, const QString &fileName, WebRTCSession *session,
                                  const QString &sessionUid)
{
    const auto found = m_sharedFiles.find(mediaId);
    if (found == m_sharedFiles.end()) {
        qWarning().noquote() << QStringLiteral("The file ") + fileName + QStringLiteral(" is not being shared.");
        return;
    }
    SharedFile &shared = found.value();
    // The entry takes the session's uid, so that onSendFileCompleted, which removes from
    // m_clientFiles by clientId, uses the key inserted below.
    if (!sessionUid.isEmpty() && sessionUid != shared.clientId)
        shared.clientId = sessionUid;
    const QIODevice::OpenMode mode = shared.openMode;
    // The comparison is exact: ReadOnly combined with another flag, such as Text, is refused too.
    if (mode != QIODevice::NotOpen && mode != QIODevice::ReadOnly && mode != QIODevice::ReadWrite) {
        qWarning().noquote() << QStringLiteral("The file ") + fileName
                                    + QStringLiteral(" is open in Write Only mode, so we can't read from it.");
        return;
    }
    // Copied before the signal is emitted: a connected slot may change m_sharedFiles, and the
    // reference into the map could then dangle.
    const QString clientId = shared.clientId;
    const QString fileUrl = shared.fileUrl;
    Q_EMIT visible(clientId, true);
    // Must come before sendFileEvent, as onSendFileProgress drops reports for ids that are not in
    // this list.
    m_sendingIds.append(mediaId);
    m_clientFiles.insert(sessionUid, mediaId);
    session->sendFileEvent(QUrl(fileUrl), mediaId);
}

void MediaManager::onSendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes)
{
    const auto found = m_sharedFiles.constFind(mediaIdOf(fileId));
    if (found == m_sharedFiles.constEnd())
        return;
    // Reports the engine queued before a cancel reached it would otherwise
    // show the cancelled item uploading again, or even uploaded.
    if (!m_sendingIds.contains(found->mediaId))
        return;
    auto *file = qobject_cast<FileMedia *>(m_files.find(found->mediaId).data());
    if (!file)
        return;
    file->setUploadingSize(sentBytes);
    // An empty file counts as uploaded at its first report, since 0 <= 0.
    if (totalBytes <= sentBytes)
        file->setStatus(Media::StatusUploaded);
}

void MediaManager::onSendFileCompleted(QUuid fileId)
{
    const auto found = m_sharedFiles.constFind(mediaIdOf(fileId));
    if (found == m_sharedFiles.constEnd())
        return;
    // A copy, because the entry it is read from may be removed below.
    const QString mediaId = found->mediaId;
    m_sendingIds.removeOne(mediaId);
    m_clientFiles.remove(found->clientId);
    // An id is listed once per started send. After two sends of one file, the first completion
    // leaves one id and keeps the entry; the second removes both.
    if (!m_sendingIds.contains(mediaId))
        m_sharedFiles.remove(mediaId);
}

// Taking the id off the sending list is what silences late progress reports, and it happens even
// when there is no local session to tell.
void MediaManager::cancelSending(const QString &mediaId)
{
    if (!m_sendingIds.contains(mediaId))
        return;
    WebRTCSession *session = localWebRTCSession();
    const auto found = m_sharedFiles.constFind(mediaId);
    if (session && found != m_sharedFiles.constEnd())
        session->cancelSendFile(QUuid(found->mediaId));
    m_sendingIds.removeOne(mediaId);
}

void MediaManager::clientDisconnected(const QString &)
{
    // Iterates over a copy because cancelSending removes ids from m_sendingIds. The client id is
    // ignored: every running send is cancelled.
    const QList<QString> sending = m_sendingIds;
    for (const QString &id : sending)
        cancelSending(id);
}

// Only the item in the upload slot changes state and frees the slot; errorMedia is emitted for any
// id.
void MediaManager::cannotOpenFile(const QString &id, const QString &)
{
    const MediaPtr item = m_files.find(id);
    if (item && item.data() == m_uploadingFile.data()) {
        // Left uploading, the item would refuse every later file as
        // another upload in progress; in error it can be retried or removed.
        item->setStatus(Media::StatusError);
        item->setError(Media::CannotBeOpened);
        setUploadingFile(nullptr);
    }
    Q_EMIT errorMedia(Media::CannotBeOpened, Media::TypeUnkown);
}

// Only logs; the bookkeeping of a finished send is done in onSendFileCompleted.
void MediaManager::sendFileFinished(const QString &id, bool canceled)
{
    qDebug() << Q_FUNC_INFO << id << " - Canceled:" << canceled;
}

void MediaManager::downloadMedia(const QString &id)
{
    // Only a listed file can be asked for: its name is what the download is
    // written under, and nothing else may decide where it lands.
    const MediaPtr item = m_files.find(id);
    if (!qobject_cast<FileMedia *>(item.data()))
        return;
    sendRequest(&MediaListSignaling::sendDownloadMedia, id);
    item->setDownloading(true);
    if (WebRTCSession *session = localWebRTCSession()) {
        session->setDownloadPath(QUrl::fromLocalFile(m_path));
        // The name goes with the file id: with one name for the whole call,
        // two downloads asked together were both stored under the second.
        session->expectDownload(QUuid(id), safeFileName(item->name()));
        // Unique: a second download must not double every report of the
        // first.
        connect(session, &WebRTCSession::receiveFileCompleted, this, &MediaManager::onReceiveFileCompleted,
                Qt::UniqueConnection);
        connect(session, &WebRTCSession::receiveFileProgress, this, &MediaManager::onReceiveFileProgress,
                Qt::UniqueConnection);
        connect(session, &WebRTCSession::receiveFileCanceled, this, &MediaManager::onReceiveFileCanceled,
                Qt::UniqueConnection);
    }
    QMutexLocker locker(&m_listMutex);
    // fileReceived looks for the id here to decide whether to clear the item's downloading state.
    m_downloadingIds.append(id);
}

// The result is empty when the file is not listed, and the receive slots then ignore the report.
MediaPtr MediaManager::listItemForFile(const QUuid &fileId) const
{
    return m_files.find(mediaIdOf(fileId));
}

QString MediaManager::receivedFileName(const QUuid &fileId, const Media &item) const
{
    // The engine makes the name unique in the folder ("report_1.pdf" beside
    // an earlier "report.pdf"): the file is where the engine put it.
    const auto *session = qobject_cast<const WebRTCSession *>(sender());
    const QString stored = session ? session->storedFileName(fileId) : QString();
    return stored.isEmpty() ? safeFileName(item.name()) : stored;
}

void MediaManager::onReceiveFileProgress(QUuid fileId, uint sentBytes, uint)
{
    if (const MediaPtr item = listItemForFile(fileId))
        fileProgress(item->ownerId(), item->id(), receivedFileName(fileId, *item), sentBytes);
}

void MediaManager::onReceiveFileCompleted(QUuid fileId)
{
    if (const MediaPtr item = listItemForFile(fileId))
        fileReceived(item->ownerId(), item->id(), receivedFileName(fileId, *item), 0, false);
}

void MediaManager::onReceiveFileCanceled(QUuid fileId)
{
    if (const MediaPtr item = listItemForFile(fileId))
        fileReceived(item->ownerId(), item->id(), receivedFileName(fileId, *item), 0, true);
}

// Goes on only for ids in m_uploads; for others it returns before recording or emitting anything.
void MediaManager::fileProgress(const QString &clientId, const QString &mediaId, const QString &file,
                                qlonglong downloadedSize)
{
    // Keeps the low 32 bits in the table's int. 3,000,000,000 is stored as -1,294,967,296, and the
    // cast to uint in the signal gives 3,000,000,000 again.
    const auto size = static_cast<int>(static_cast<quint32>(downloadedSize));
    QPointer<FileMedia> upload;
    {
        QMutexLocker locker(&m_uploadMutex);
        upload = qobject_cast<FileMedia *>(m_uploads.value(mediaId).data());
        if (!upload)
            return;
        m_transferProgress.insert(mediaId, size);
    }
    upload->setLocalUrl(localFileUrl(m_path, file));
    Q_EMIT progress(clientId, mediaId, static_cast<uint>(size));
}

// Common end of a completed and a cancelled download. The two mutexes are taken one after the
// other, never nested, and both are released before any signal goes out.
void MediaManager::fileReceived(const QString &from, const QString &mediaId, const QString &file, uint, bool cancel)
{
    {
        QMutexLocker locker(&m_uploadMutex);
        m_transferProgress.remove(mediaId);
    }
    if (cancel)
        Q_EMIT progress(from, mediaId, 0);
    bool wasDownloading = false;
    {
        QMutexLocker locker(&m_listMutex);
        // removeAll, because asking twice for the same file lists its id twice.
        wasDownloading = m_downloadingIds.removeAll(mediaId) > 0;
    }
    if (wasDownloading) {
        if (const MediaPtr item = m_files.find(mediaId)) {
            item->setDownloading(false);
            item->setCanceling(false);
        }
    }
    if (!cancel) {
        const QString fileUrl = localFileUrl(m_path, file);
        // Recorded before the signal, so a slot that calls openReceivedFolder at once already
        // finds the file.
        markReceived(mediaId, fileUrl);
        Q_EMIT fileDownloaded(mediaId, fileUrl);
    }
}

void MediaManager::markReceived(const QString &mediaId, const QString &fileUrl)
{
    m_receivedFiles.insert(mediaId, fileUrl);
    // The item may have left the list meanwhile; the table entry alone is then enough for
    // openReceivedFolder.
    if (auto *file = qobject_cast<FileMedia *>(m_files.find(mediaId).data()))
        file->setLocalUrl(fileUrl);
}

bool MediaManager::openReceivedFolder(const QString &id)
{
    const QString fileUrl = m_receivedFiles.value(id);
    const QFileInfo file(QUrl(fileUrl).toLocalFile());
    // An unknown id gives empty text; isFile() also refuses a file since deleted or a folder of
    // that name.
    if (fileUrl.isEmpty() || !file.isFile()) {
        qWarning() << Q_FUNC_INFO << "No received file for" << id;
        return false;
    }
    // Opens the containing folder, not the file, so the downloaded content is not launched.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}

} // namespace orvel::media
