/*
 * Runs the user's side of shared media: it offers files and links to the receiver, follows
 * uploads, mirrors the receiver's list and sends playback, download and removal requests. A new
 * item waits in m_uploads or m_pendingLinks until the receiver answers. A confirmed file gets a
 * row in m_files and starts sending, while a confirmed link waits for the next received list,
 * which rebuilds the rows. The upload mutex guards the waiting items and is released before
 * signals or messages go out. Items dropped by a new list, a removal or clean() pass through
 * releaseUnreferenced, which spares those still in use.
 */
#include "MediaManager.h"

#include "BidiControls.h"

#include "ClientMessenger.h"
#include "FileMedia.h"
#include "ProtocolKeywords.h"
#include "SessionsModel.h"
#include "VideoFile.h"
#include "WebMedia.h"
#include "WebRTCSession.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace orvel::media {

namespace {

// The address that requests go to, and also the sender named on the lists this class sends.
const QString &receiver()
{
    return xmpp::iq::keywords::envelope::adminReceiver;
}

const QString kAll = QStringLiteral("all");

// A random UUID as 36 characters without braces. A retried upload gets a fresh one too.
QString newMediaId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

MediaManager::MediaManager(SessionsModel *sessions, QObject *parent)
    : MediaManager(sessions, ClientMessenger::instance(), parent)
{
}

// The signalling object and both models are members that also have this object as QObject parent.
// They are destroyed as members first and leave the child list then, so they are not deleted
// twice.
MediaManager::MediaManager(SessionsModel *sessions, ClientMessenger *messenger, QObject *parent)
    : QObject(parent)
    , m_signaling(messenger, this)
    , m_files(this)
    , m_filterProxyModel(this)
    , m_sessions(sessions)
{
    connectSignaling();
    // numItems counts filtered rows, so this signal can arrive while the number stays the same.
    connect(&m_files, &MediaListModel::countChanged, this, &MediaManager::numItemsChanged);
    m_filterProxyModel.setSourceModel(&m_files);
    m_filterProxyModel.setFilterRole(MediaListModel::TypeRole);
    // Types and statuses are listed one by one, so a new enumerator is not part of the filter
    // until it is added here.
    m_filterProxyModel.setFilterMediaType({Media::TypeImage, Media::TypeVideo, Media::TypeDocument, Media::TypePDF,
                                           Media::TypeZip, Media::TypeAudio, Media::TypeWeb, Media::TypeWebVideo,
                                           Media::TypeUnkown});
    m_filterProxyModel.setFilterMediaStatus({Media::StatusUnkown, Media::StatusError, Media::StatusUploading,
                                             Media::StatusReady, Media::StatusPlaying, Media::StatusPaused,
                                             Media::StatusUploaded, Media::StatusPreparing});
    connect(&m_filterProxyModel, &FilterProxyModel::numItemsChanged, this, &MediaManager::numItemsChanged);
}

MediaManager::~MediaManager()
{
    // Cuts the connections going out from this object, so the row removals below reach no outside
    // listener through its signals during destruction.
    disconnect(this, nullptr, nullptr, nullptr);
    // Drops the rows only. The items are children of the model and are destroyed with it; uploads
    // that were never listed are children of this object.
    m_files.clear();
    QMutexLocker locker(&m_uploadMutex);
    m_uploads.clear();
}

// The signalling object lives on this object's thread, so these connections are direct and the
// slots run inside its emission. onMediaListReceived depends on that: it has to parent the
// received items before the signalling code checks which were taken.
void MediaManager::connectSignaling()
{
    const MediaListSignaling *s = &m_signaling;
    connect(s, &MediaListSignaling::mediaListReceivedSignal, this, &MediaManager::onMediaListReceived);
    connect(s, &MediaListSignaling::addMediaReceivedSignal, this, &MediaManager::onAddMediaReceived);
    connect(s, &MediaListSignaling::backMediaReceivedSignal, this, &MediaManager::onBackMediaReceived);
    connect(s, &MediaListSignaling::cancelDownloadReceivedSignal, this, &MediaManager::onCancelDownloadReceived);
    connect(s, &MediaListSignaling::cancelMediaReceivedSignal, this, &MediaManager::onCancelMediaReceived);
    connect(s, &MediaListSignaling::downloadMediaReceivedSignal, this, &MediaManager::onDownloadMediaReceived);
    connect(s, &MediaListSignaling::forwardMediaReceivedSignal, this, &MediaManager::onForwardMediaReceived);
    connect(s, &MediaListSignaling::mediaAddedReceivedSignal, this, &MediaManager::onMediaAddedReceived);
    connect(s, &MediaListSignaling::mediaErrorReceivedSignal, this, &MediaManager::onMediaErrorReceived);
    connect(s, &MediaListSignaling::muteMediaReceivedSignal, this, &MediaManager::onMuteMediaReceived);
    connect(s, &MediaListSignaling::pauseMediaReceivedSignal, this, &MediaManager::onPauseMediaReceived);
    connect(s, &MediaListSignaling::playMediaReceivedSignal, this, &MediaManager::onPlayMediaReceived);
    connect(s, &MediaListSignaling::removeMediaReceivedSignal, this, &MediaManager::onRemoveMediaReceived);
    connect(s, &MediaListSignaling::stopMediaReceivedSignal, this, &MediaManager::onStopMediaReceived);
}

void MediaManager::setSource(const QString &source)
{
    if (m_source == source)
        return;
    // Becomes the sender of later requests and the owner id of later items; items already created
    // keep theirs.
    m_source = source;
    Q_EMIT sourceChanged(m_source);
}

void MediaManager::setSourceName(const QString &sourceName)
{
    if (m_sourceName == sourceName)
        return;
    m_sourceName = sourceName;
    Q_EMIT sourceNameChanged(m_sourceName);
}

void MediaManager::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    Q_EMIT mediaPathChanged();
}

FileMedia *MediaManager::uploadingFile() const
{
    return m_uploadingFile.data();
}

void MediaManager::setUploadingFile(FileMedia *file)
{
    // Callers may pass null whether or not a file is set; the signal goes out only on a real
    // change.
    if (m_uploadingFile.data() == file)
        return;
    m_uploadingFile = file;
    Q_EMIT uploadingFileChanged();
}

void MediaManager::setPresentingMediaId(const QString &mediaId)
{
    if (m_presentingMediaId == mediaId)
        return;
    m_presentingMediaId = mediaId;
    Q_EMIT presentingChanged();
}

int MediaManager::numItems() const
{
    // Rows that pass the filter, which can be fewer than m_files holds.
    return m_filterProxyModel.rowCount();
}

// Null without a sessions model, without a local session, or when that session is of another
// class. onMediaAddedReceived hands the result to sendFile as it is.
WebRTCSession *MediaManager::localWebRTCSession() const
{
    if (!m_sessions)
        return nullptr;
    return qobject_cast<WebRTCSession *>(m_sessions->localSession());
}

// The member pointer picks the message, while sender and receiver are the same for each request.
// It fits the senders that take three strings; adding media and sending lists call the signalling
// object directly.
void MediaManager::sendRequest(void (MediaListSignaling::*sender)(const QString &, const QString &, const QString &),
                               const QString &mediaId)
{
    (m_signaling.*sender)(m_source, receiver(), mediaId);
}

// --- Adding, confirming, retrying, removing ---------------------------------

void MediaManager::addMedia(const QUrl &urlPath, bool)
{
    if (urlPath.isLocalFile())
        addFile(urlPath);
    else
        addLink(urlPath);
}

void MediaManager::addLink(const QUrl &url)
{
    const QString text = url.toString();
    auto *link = new WebMedia(text, text, m_sourceName, m_source, Media::StatusUploading, this);
    link->setId(newMediaId());
    {
        QMutexLocker locker(&m_uploadMutex);
        // Stored before the request is sent, so that the answer finds it. It gets no row here: the
        // receiver's next list brings the link as an item of its own.
        m_pendingLinks.insert(link->id(), link);
    }
    m_signaling.sendAddMedia(m_source, receiver(), link);
    Q_EMIT mediaAdded(link);
}

// Checks run from cheap to specific, and each failure emits errorMedia and returns before anything
// is stored or sent. An accepted file is held in m_uploads and gets its row when the receiver
// confirms it.
void MediaManager::addFile(const QUrl &url)
{
    // Two signs count as a running upload: a file in the upload slot, which is filled on
    // confirmation, and a held item with uploading status, which covers the time before that. A
    // failed upload held for a retry does not block by its entry in m_uploads.
    bool uploadRunning = !m_uploadingFile.isNull();
    {
        QMutexLocker locker(&m_uploadMutex);
        for (const MediaPtr &held : qAsConst(m_uploads))
            uploadRunning = uploadRunning || (held && held->status() == Media::StatusUploading);
    }
    // One upload at a time: the engine sends one file per call, and the
    // upload slot can only follow one.
    if (uploadRunning) {
        Q_EMIT errorMedia(Media::AnotherUploadInProgress, Media::TypeUnkown);
        return;
    }
    const QFileInfo info(url.toLocalFile());
    // False for a directory as well as for a missing path.
    if (!info.isFile()) {
        Q_EMIT errorMedia(Media::CannotBeOpened, Media::TypeUnkown);
        return;
    }
    // The wire's size fields are 32-bit signed: a larger file could only be
    // announced with a wrapped size.
    if (info.size() == 0 || !FileMedia::fitsSizeField(info.size())) {
        qDebug() << Q_FUNC_INFO << "MediaError invalid size";
        Q_EMIT errorMedia(Media::InvalidSize, Media::TypeUnkown);
        return;
    }
    const int type = Media::typeFromFileName(info.fileName());
    // The size check above keeps this narrowing from losing digits.
    const auto size = static_cast<quint32>(info.size());
    FileMedia *file = nullptr;
    // The type was derived from the file name alone; the content is not looked at. Types without a
    // case here are refused as WrongMedia.
    switch (type) {
    case Media::TypeVideo:
        file = new VideoFile(info.fileName(), size, m_sourceName, m_source, false, Media::StatusUploading, this);
        break;
    case Media::TypeAudio:
    case Media::TypeImage:
    case Media::TypeDocument:
    case Media::TypePDF:
    case Media::TypeZip:
        file = new FileMedia(info.fileName(), size, m_sourceName, m_source, type, Media::StatusUploading, this);
        break;
    default:
        Q_EMIT errorMedia(Media::WrongMedia, Media::TypeUnkown);
        return;
    }
    // The id has to be set before the insert below, because the map is keyed by it and the
    // receiver's answers are matched against that key.
    file->setId(newMediaId());
    file->setLocalUrl(url.toString());
    file->setStatus(Media::StatusUploading);
    {
        QMutexLocker locker(&m_uploadMutex);
        m_uploads.insert(file->id(), file);
    }
    m_signaling.sendAddMedia(m_source, receiver(), file);
    Q_EMIT mediaAdded(file);
}

void MediaManager::onMediaAddedReceived(QString mediaId)
{
    qDebug() << Q_FUNC_INFO << mediaId;
    MediaPtr upload;
    {
        QMutexLocker locker(&m_uploadMutex);
        if (m_pendingLinks.contains(mediaId)) {
            // The receiver lists the link from now on; the local copy stays
            // for whoever shows it until the next list replaces it.
            m_confirmedLinks.append(m_pendingLinks.take(mediaId));
            return;
        }
        upload = m_uploads.value(mediaId);
        // An id that is not held here gives a null pointer, and the cast of null is null, so
        // confirmations for unknown items end here.
        if (!qobject_cast<FileMedia *>(upload.data()))
            return;
        // An upload cancelled or failed before the receiver confirmed it
        // must not start sending now.
        if (upload->status() == Media::StatusError)
            return;
        m_transferProgress.insert(mediaId, 0);
    }
    auto *file = static_cast<FileMedia *>(upload.data());
    // A retried upload may still have its row from the first attempt. retryAddMedia changed the id
    // on that same object, so contains() finds the new id and no second row is added.
    if (!m_files.contains(mediaId))
        m_files.append(upload);
    setUploadingFile(file);
    sendFile(m_source, localWebRTCSession(), file->localUrl(), file->name(), file->id());
}

// Offers a held upload again under a new id. The entry moves from key A to key B and the item's
// own id becomes B, so late messages about A no longer match it.
void MediaManager::retryAddMedia(const QString &id)
{
    qDebug() << Q_FUNC_INFO << id;
    MediaPtr held;
    QString newId;
    {
        QMutexLocker locker(&m_uploadMutex);
        held = m_uploads.value(id);
        if (!held)
            return;
        // The item itself is part of this check, so an upload that is still in progress cannot be
        // retried. An empty newId carries the refusal out of the locked block.
        bool running = false;
        for (const MediaPtr &upload : qAsConst(m_uploads))
            running = running || (upload && upload->status() == Media::StatusUploading);
        if (!running) {
            m_transferProgress.insert(id, 0);
            newId = newMediaId();
            m_uploads.remove(id);
            m_uploads.insert(newId, held);
        }
    }
    if (newId.isEmpty()) {
        Q_EMIT errorMedia(Media::AnotherUploadInProgress, Media::TypeUnkown);
        return;
    }
    held->setId(newId);
    // Has to be reset before the confirmation arrives, because onMediaAddedReceived ignores an
    // item with error status.
    held->setStatus(Media::StatusUploading);
    held->setError(Media::NoError);
    m_signaling.sendAddMedia(m_source, receiver(), held);
}

void MediaManager::removeMedia(const QString &, const QString &id)
{
    MediaPtr upload;
    {
        QMutexLocker locker(&m_uploadMutex);
        // Taken out of the map first, so that releaseUnreferenced no longer counts the item as
        // held.
        upload = m_uploads.take(id);
        m_transferProgress.remove(id);
    }
    if (upload)
        Q_EMIT mediaRemoved(id);
    const MediaPtr listed = m_files.find(id);
    if (listed)
        m_files.remove(listed);
    // Uploading and failed items are removed on this side only; the receiver is asked to remove
    // just a listed item that is neither.
    if (listed && listed->status() != Media::StatusUploading && listed->error() == Media::NoError)
        sendRequest(&MediaListSignaling::sendRemoveMedia, id);
    // Both pointers may name the same object. It is then scheduled for deletion twice, which Qt
    // allows.
    releaseUnreferenced({upload, listed});
}

QObject *MediaManager::getMedia(const QString &id)
{
    // Finds listed items only, so an upload still waiting for its confirmation gives null. The
    // caller does not own the result.
    return m_files.find(id).data();
}

bool MediaManager::isOnUploadingList(const QString &id)
{
    QMutexLocker locker(&m_uploadMutex);
    // Stays true for a failed upload, which is held for a retry.
    return m_uploads.contains(id);
}

// --- Lists, errors and cancels from the receiver ----------------------------

void MediaManager::onMediaListReceived(QList<MediaPtr> mediaList)
{
    // Copied before the rows go, since the old items are needed again for setting aside and for
    // the release at the end.
    const QList<MediaPtr> previous = m_files.list();
    QList<MediaPtr> setAside;
    for (const MediaPtr &item : previous) {
        // Uploading and failed items carry state of this client that the new list may lack, so
        // they are put back after the received ones.
        if (item && (item->status() == Media::StatusUploading || item->error() != Media::NoError))
            setAside.append(item);
    }
    m_files.clear();
    Q_EMIT mediaCleared();

    for (const MediaPtr &item : qAsConst(mediaList)) {
        if (!item)
            continue;
        const QString id = item->id();
        // The receiver's status decides: if the presented item now arrives as ready, for example,
        // the presenting id is cleared.
        if (id == m_presentingMediaId && item->status() != Media::StatusPlaying
            && item->status() != Media::StatusPaused)
            setPresentingMediaId(QString());
        bool uploadDone = false;
        {
            QMutexLocker locker(&m_uploadMutex);
            const MediaPtr held = m_uploads.value(id);
            // A finished upload that turns up in the receiver's list is complete, so its entry
            // goes. An upload still being sent keeps its entry.
            if (qobject_cast<FileMedia *>(held.data()) && held->status() == Media::StatusUploaded) {
                m_uploads.remove(id);
                m_transferProgress.remove(id);
                uploadDone = true;
            }
        }
        // Done after the lock is released, because setUploadingFile emits a signal.
        if (uploadDone && m_uploadingFile && m_uploadingFile->id() == id)
            setUploadingFile(nullptr);
        bool downloading = false;
        {
            QMutexLocker locker(&m_listMutex);
            downloading = m_downloadingIds.contains(id);
        }
        // Received items are new objects, so the download flag and the local address known here
        // are copied onto them.
        if (downloading)
            item->setDownloading(true);
        if (auto *file = qobject_cast<FileMedia *>(item.data()); file && m_receivedFiles.contains(id))
            file->setLocalUrl(m_receivedFiles.value(id));
        // Gives the item its parent, which keeps the signalling code from releasing it after the
        // emission.
        m_files.append(item);
        Q_EMIT mediaAdded(item);
    }
    for (const MediaPtr &item : qAsConst(setAside)) {
        // Received A and B with B and C set aside gives the rows A, B, C: the received B wins over
        // the old one.
        if (item && !m_files.contains(item->id()))
            m_files.append(item);
    }
    QList<MediaPtr> uploads;
    {
        QMutexLocker locker(&m_uploadMutex);
        uploads = m_uploads.values();
    }
    // Listeners were told to clear above, so held uploads are announced again, from a copy and
    // with the mutex released.
    for (const MediaPtr &upload : qAsConst(uploads)) {
        if (upload)
            Q_EMIT mediaAdded(upload);
    }
    QList<MediaPtr> released = previous;
    released.append(m_confirmedLinks);
    m_confirmedLinks.clear();
    // Has to follow the re-append: items with a row again are spared, while replaced rows and
    // confirmed links that the list now covers are deleted.
    releaseUnreferenced(released);
    Q_EMIT listChanged();
}

void MediaManager::onMediaErrorReceived(QString mediaId, Media::MediaError mediaError)
{
    MediaPtr item;
    bool cancel = false;
    {
        QMutexLocker locker(&m_uploadMutex);
        // A failed upload stays in the map for a retry. A failed link moves to m_failedLinks,
        // where it stays until clean().
        if (m_uploads.contains(mediaId)) {
            item = m_uploads.value(mediaId);
            m_transferProgress.insert(mediaId, 0);
            cancel = mediaError == Media::UploadCanceled || mediaError == Media::AnotherUploadInProgress;
        } else if (m_pendingLinks.contains(mediaId)) {
            item = m_pendingLinks.take(mediaId);
            m_failedLinks.append(item);
        }
    }
    // Called after the lock is released, since cancelUpload can take the same mutex. The receiver
    // reported the error itself, so it is not notified.
    if (cancel)
        cancelUpload(mediaId, false);
    if (!item)
        return;
    item->setStatus(Media::StatusError);
    // Replaces the UploadCanceled that cancelUpload may just have set, so AnotherUploadInProgress,
    // for example, stays visible as the reason.
    item->setError(mediaError);
    Q_EMIT errorMedia(mediaError, item->type());
}

void MediaManager::cancelUpload(const QString &id, bool notifyReceiver)
{
    MediaPtr item = m_files.find(id);
    if (!item) {
        // Not listed yet: the receiver has not confirmed it. Marking it
        // keeps a late confirmation from starting the transfer.
        QMutexLocker locker(&m_uploadMutex);
        item = m_uploads.value(id);
    }
    if (item) {
        // Set before sending is cancelled, so anything that reacts to the cancel already finds the
        // item failed.
        item->setStatus(Media::StatusError);
        item->setError(Media::UploadCanceled);
        if (auto *file = qobject_cast<FileMedia *>(item.data()))
            file->setUploadingSize(0);
        cancelSending(id);
        if (notifyReceiver)
            sendRequest(&MediaListSignaling::sendCancelMedia, id);
    }
    setUploadingFile(nullptr);
}

void MediaManager::onCancelDownloadReceived(QString from, QString mediaId)
{
    qDebug() << Q_FUNC_INFO << from << mediaId;
    const MediaPtr item = m_files.find(mediaId);
    // Links and items of unknown type are passed over; for the others, sending stops before
    // listeners are told.
    if (!item || item->type() == Media::TypeWeb || item->type() == Media::TypeUnkown)
        return;
    cancelSending(mediaId);
    Q_EMIT cancelDownloadReceived(from, mediaId);
}

void MediaManager::onCancelMediaReceived(QString from, QString mediaId)
{
    qDebug() << Q_FUNC_INFO << from << mediaId;
}

// The item gets no parent here, so the signalling code releases it unless another listener takes
// it.
void MediaManager::onAddMediaReceived(QString, QString, QString, QString, MediaPtr) {}
void MediaManager::onBackMediaReceived(QString, QString) {}
void MediaManager::onDownloadMediaReceived(QString, QString) {}
void MediaManager::onForwardMediaReceived(QString, QString) {}
void MediaManager::onMuteMediaReceived(QString, QString, bool) {}
void MediaManager::onPauseMediaReceived(QString, QString) {}
void MediaManager::onPlayMediaReceived(QString, QString) {}
void MediaManager::onRemoveMediaReceived(QString, QString) {}
void MediaManager::onStopMediaReceived(QString, QString) {}
void MediaManager::stopPlayingAllMedia() {}
void MediaManager::mediaEnded(const QString &, const QString &) {}

void MediaManager::onFileCopierFinished(MediaPtr media, bool ok)
{
    if (!media)
        return;
    media->setSequence(QString::number(QElapsedTimer().msecsSinceReference()));
    {
        QMutexLocker locker(&m_uploadMutex);
        // The entry goes whether the copy worked or not; after a failure no row is added and no
        // list is sent.
        m_uploads.remove(media->id());
        m_transferProgress.remove(media->id());
    }
    if (!ok)
        return;
    // Set before the append, so the new row and the list sent below already show the item as
    // ready.
    media->setStatus(Media::StatusReady);
    appendMedia(media);
    m_signaling.sendMediaList(receiver(), kAll, m_files);
}

void MediaManager::onFileCopierProgress(QString id, uint size)
{
    Q_EMIT progress(m_source, id, size);
}

void MediaManager::appendMedia(const MediaPtr &media)
{
    m_files.append(media);
    Q_EMIT mediaAdded(media);
    Q_EMIT listChanged();
}

// --- Downloads, cancels, playback --------------------------------------------

void MediaManager::cancelDownload(const QString &id)
{
    sendRequest(&MediaListSignaling::sendCancelDownload, id);
    // Marks the local row at once; the downloading flag is left as it is.
    markCanceling(id);
}

void MediaManager::markCanceling(const QString &id)
{
    if (const MediaPtr item = m_files.find(id))
        item->setCanceling(true);
}

void MediaManager::cancelAllTransfers(const QString &ownerId)
{
    QStringList ownUploads;
    {
        QMutexLocker locker(&m_uploadMutex);
        // Ids are collected first and cancelled after the lock, because cancelUpload can lock the
        // same mutex.
        for (auto it = m_uploads.cbegin(); it != m_uploads.cend(); ++it) {
            if (it.value() && it.value()->ownerId() == ownerId)
                ownUploads.append(it.key());
        }
    }
    for (const QString &id : qAsConst(ownUploads))
        cancelUpload(id, false);
    for (const MediaPtr &item : m_files.list()) {
        // The owner id limits the uploads above, not the downloads: each listed item that is
        // downloading is cancelled.
        if (item && item->isDownloading()) {
            sendRequest(&MediaListSignaling::sendCancelDownload, item->id());
            item->setCanceling(true);
        }
    }
}

void MediaManager::playMediaItem(const QString &id)
{
    sendRequest(&MediaListSignaling::sendPlayMedia, id);
    // Set without waiting for an answer; a later list that shows the item neither playing nor
    // paused clears it again.
    setPresentingMediaId(id);
}

bool MediaManager::openLink(const QString &id)
{
    const MediaPtr item = m_files.find(id);
    // Refuses files and unknown ids alike, since a failed lookup casts to null.
    if (!qobject_cast<WebMedia *>(item.data())) {
        qWarning() << Q_FUNC_INFO << "No link" << id;
        return false;
    }
    // Read as a user's typed address: "example.org/a" is a web page, not a
    // relative path.
    const QUrl url = QUrl::fromUserInput(item->name().trimmed());
    const QString scheme = url.scheme().toLower();
    // fromUserInput can also yield other schemes: "/tmp/a" becomes a file address and "mailto:"
    // stays one, and both are refused here.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning() << Q_FUNC_INFO << "Refusing to open a link that is not a web address:" << url.scheme();
        return false;
    }
    // True means the address was handed to the desktop, not that the page loaded.
    return QDesktopServices::openUrl(url);
}

void MediaManager::pauseMediaItem(const QString &id)
{
    sendRequest(&MediaListSignaling::sendPauseMedia, id);
}

void MediaManager::stopMediaItem(const QString &id)
{
    sendRequest(&MediaListSignaling::sendStopMedia, id);
}

void MediaManager::backMediaItem(const QString &id)
{
    sendRequest(&MediaListSignaling::sendStepBackMedia, id);
}

void MediaManager::forwardMediaItem(const QString &id)
{
    sendRequest(&MediaListSignaling::sendStepForwardMedia, id);
}

void MediaManager::sendMediaList(const QString &to)
{
    // Sent in the receiver's name, not under m_source as the requests are.
    m_signaling.sendMediaList(receiver(), to, m_files);
}

void MediaManager::sendMediaListToAll()
{
    sendMediaList(kAll);
}

void MediaManager::clean()
{
    // Has to come before the release below, which spares the file in the upload slot.
    setUploadingFile(nullptr);
    QList<MediaPtr> released = m_files.list();
    {
        QMutexLocker locker(&m_uploadMutex);
        released.append(m_uploads.values());
        m_uploads.clear();
        m_transferProgress.clear();
    }
    released.append(m_confirmedLinks);
    released.append(m_failedLinks);
    m_confirmedLinks.clear();
    m_failedLinks.clear();
    m_receivedFiles.clear();
    // Rows go before the release, since a listed item would be kept. The receiver is not told.
    m_files.clear();
    releaseUnreferenced(released);
    Q_EMIT mediaCleared();
}

// Deletes the items that nothing here holds any more: no row, no held upload, no pending link, no
// upload slot. Confirmed and failed links are not checked, so callers have to empty those lists
// themselves before passing their items.
void MediaManager::releaseUnreferenced(const QList<MediaPtr> &items)
{
    QList<MediaPtr> kept;
    {
        QMutexLocker locker(&m_uploadMutex);
        kept = m_uploads.values() + m_pendingLinks.values();
    }
    for (const MediaPtr &item : items) {
        if (!item || m_files.list().contains(item) || kept.contains(item) || item == m_uploadingFile.data())
            continue;
        // Later, not now: whoever got the item from this emission (the
        // panel, the meeting's active item) still reads it until the event
        // loop runs, and guarded pointers read null afterwards.
        item->deleteLater();
    }
}

// Reduces a name to its last path part and drops control and bidi characters and leading dots.
// "C:\tmp\.a.txt" becomes ".a.txt" and then "a.txt".
QString MediaManager::safeFileName(const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('\\'), QLatin1Char('/'));
    safe = safe.section(QLatin1Char('/'), -1);
    QString printable;
    for (const QChar c : qAsConst(safe)) {
        if (c.category() != QChar::Other_Control && !BidiControls::isBidiControl(c))
            printable.append(c);
    }
    while (printable.startsWith(QLatin1Char('.')))
        printable.remove(0, 1);
    printable = printable.trimmed();
    // Names with nothing left, such as "..", "dir/" or an empty one, become "download".
    return printable.isEmpty() ? QStringLiteral("download") : printable;
}

} // namespace orvel::media
