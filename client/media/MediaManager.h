#pragma once

#include "FilterProxyModel.h"
#include "Media.h"
#include "MediaListModel.h"
#include "MediaListSignaling.h"

#include <QIODevice>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>

namespace orvel {

class ClientMessenger;
class SessionsModel;
class WebRTCSession;

namespace media {

class FileMedia;

// The client's side of the meeting's shared items: mirrors the receiver's
// list, adds this user's files and links, sends a confirmed file to the
// receiver over the local WebRTC session's call, follows downloads and sends
// the playback commands. Every request goes to "admin-receiver" with "from"
// the local participant's uid.
//
// One upload at a time: a file added while another runs is refused
// (AnotherUploadInProgress), as is a missing file (CannotBeOpened) and one
// too large for the wire's 32-bit size fields (InvalidSize).
//
// Ownership: the list model owns every listed item; this user's uploads and
// links belong to the manager until they are listed; items that leave the
// list are released once nothing here refers to them.
//
// Qt main thread only. The mutexes guard only the manager's tables and are
// never held while a signal is emitted.
class MediaManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString sourceName READ sourceName WRITE setSourceName NOTIFY sourceNameChanged)
    Q_PROPERTY(orvel::media::MediaListModel *files READ files NOTIFY filesChanged)
    Q_PROPERTY(orvel::media::FilterProxyModel *filterProxyModel READ filterProxyModel NOTIFY filterProxyModelChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY mediaPathChanged)
    Q_PROPERTY(orvel::media::FileMedia *uploadingFile READ uploadingFile NOTIFY uploadingFileChanged)
    Q_PROPERTY(bool presenting READ presenting NOTIFY presentingChanged)
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)
    Q_PROPERTY(int numItemsWithError READ numItemsWithError NOTIFY numItemsWithErrorChanged)

public:
    // One file opened for sending.
    struct SharedFile
    {
        qint32 size = 0;
        QIODevice::OpenMode openMode = QIODevice::NotOpen;
        QString mediaId;
        QString fileName;
        QString fileUrl;
        QString clientId;
    };

    // Over the process-wide messenger; the sessions model is not owned and
    // gives the local session.
    explicit MediaManager(SessionsModel *sessions, QObject *parent = nullptr);
    // Over the given messenger (not owned).
    MediaManager(SessionsModel *sessions, ClientMessenger *messenger, QObject *parent = nullptr);
    ~MediaManager() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QString sourceName() const { return m_sourceName; }
    void setSourceName(const QString &sourceName);
    MediaListModel *files() { return &m_files; }
    FilterProxyModel *filterProxyModel() { return &m_filterProxyModel; }
    QString path() const { return m_path; }
    void setPath(const QString &path);
    FileMedia *uploadingFile() const;
    bool presenting() const { return !m_presentingMediaId.isEmpty(); }
    QString presentingMediaId() const { return m_presentingMediaId; }
    void setPresentingMediaId(const QString &mediaId);
    int numItems() const;
    int numItemsWithError() const { return 0; }
    MediaListSignaling *signaling() { return &m_signaling; }

    // Adds a local file (an upload) or a link; copyToMediaDir is not used.
    Q_INVOKABLE void addMedia(const QUrl &urlPath, bool copyToMediaDir = true);
    Q_INVOKABLE void removeMedia(const QString &from, const QString &id);
    Q_INVOKABLE QObject *getMedia(const QString &id);
    Q_INVOKABLE void cancelUpload(const QString &id, bool notifyReceiver = true);
    Q_INVOKABLE void cancelDownload(const QString &id);
    Q_INVOKABLE void downloadMedia(const QString &id);
    Q_INVOKABLE void retryAddMedia(const QString &id);
    Q_INVOKABLE void playMediaItem(const QString &id);
    // Opens a listed link with the desktop's URL handler. Only http and
    // https: a link is whatever another participant typed, and any other
    // scheme would hand it to a local program or file. False when refused.
    Q_INVOKABLE bool openLink(const QString &id);
    // Opens the folder holding a file this client downloaded. False when the
    // item was not downloaded here (or its file is gone).
    Q_INVOKABLE bool openReceivedFolder(const QString &id);
    Q_INVOKABLE void pauseMediaItem(const QString &id);
    Q_INVOKABLE void stopMediaItem(const QString &id);
    Q_INVOKABLE void backMediaItem(const QString &id);
    Q_INVOKABLE void forwardMediaItem(const QString &id);
    // Leaving a meeting: clears the upload slot, the uploads and the
    // progress, empties the list and emits mediaCleared.
    Q_INVOKABLE void clean();
    Q_INVOKABLE bool isOnUploadingList(const QString &id);
    Q_INVOKABLE void sendFile(const QString &from, orvel::WebRTCSession *session, const QString &fileUrl,
                              const QString &filename, const QString &mediaId);
    Q_INVOKABLE void sendFileFinished(const QString &id, bool canceled);
    Q_INVOKABLE void fileProgress(const QString &clientId, const QString &mediaId, const QString &file,
                                  qlonglong downloadedSize);
    Q_INVOKABLE void fileReceived(const QString &from, const QString &mediaId, const QString &file,
                                  uint downloadedSize, bool cancel);
    Q_INVOKABLE void sendMediaList(const QString &to);
    Q_INVOKABLE void sendMediaListToAll();
    Q_INVOKABLE void clientDisconnected(const QString &clientId);
    Q_INVOKABLE void cannotOpenFile(const QString &id, const QString &player);
    Q_INVOKABLE void stopPlayingAllMedia();
    Q_INVOKABLE void mediaEnded(const QString &id, const QString &player);

    // Leaving a meeting: cancels this owner's uploads (without telling the
    // receiver) and every running download.
    void cancelAllTransfers(const QString &ownerId);

    // The name a downloaded file is written under: the last component of
    // the item's name with path separators, control and bidirectional
    // format characters and leading dots taken out, or
    // "download" when nothing usable is left.
    static QString safeFileName(const QString &name);

public Q_SLOTS:
    void onMediaListReceived(QList<orvel::media::MediaPtr> mediaList);
    void onAddMediaReceived(QString xmppId, QString fromUUID, QString from, QString to,
                            orvel::media::MediaPtr media);
    void onBackMediaReceived(QString from, QString mediaId);
    void onCancelDownloadReceived(QString from, QString mediaId);
    void onCancelMediaReceived(QString from, QString mediaId);
    void onDownloadMediaReceived(QString from, QString mediaId);
    void onForwardMediaReceived(QString from, QString mediaId);
    void onMediaAddedReceived(QString mediaId);
    void onMediaErrorReceived(QString mediaId, orvel::media::Media::MediaError mediaError);
    void onMuteMediaReceived(QString from, QString mediaId, bool mute);
    void onPauseMediaReceived(QString from, QString mediaId);
    void onPlayMediaReceived(QString from, QString mediaId);
    void onRemoveMediaReceived(QString from, QString mediaId);
    void onStopMediaReceived(QString from, QString mediaId);
    void onFileCopierFinished(orvel::media::MediaPtr media, bool ok);
    void onFileCopierProgress(QString id, uint size);
    void onSendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void onSendFileCompleted(QUuid fileId);
    void onReceiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void onReceiveFileCompleted(QUuid fileId);
    void onReceiveFileCanceled(QUuid fileId);

Q_SIGNALS:
    void filterProxyModelChanged();
    void mediaPathChanged();
    void mediaAdded(orvel::media::Media *media);
    void mediaCleared();
    void mediaRemoved(QString id);
    void mediaStopped(QString id);
    void errorMedia(int error, int type = 0);
    void listChanged();
    void sourceChanged(QString source);
    void sourceNameChanged(QString sourceName);
    void sendFile(QString file, QString id);
    void cancelSendFile(QString file, QString id);
    void progress(QString clientId, QString mediaId, uint downloadedSize);
    void downloadMediaRequestReceived(QString from, QString fileUrl, QString filename, QString mediaId);
    void cancelDownloadReceived(QString from, QString mediaId);
    void playVideoItem(QString mediaId, QString url, QString name, QString owner, QString ownerId);
    void playWebItem(QString mediaId, QString url);
    void backMedia();
    void forwardMedia();
    void pauseMedia();
    void stopMedia();
    void fileDownloaded(QString mediaId, QString filePath);
    void continuePlayingVideoItem(QString id, QString player);
    void newMeeting();
    void cancelingMedia(QString id);
    void filesChanged();
    void uploadingFileChanged();
    void presentingChanged();
    void numItemsChanged();
    void numItemsWithErrorChanged();
    void confirmedByPeer(QString client);
    void visible(QString client, bool doVisible);

private:
    void connectSignaling();
    WebRTCSession *localWebRTCSession() const;
    void setUploadingFile(FileMedia *file);
    void addLink(const QUrl &url);
    void addFile(const QUrl &url);
    void cancelSending(const QString &mediaId);
    bool openFile(const QString &fileUrl, const QString &fileName, const QString &mediaId,
                  QIODevice::OpenMode openMode, const QString &clientId);
    void sendSharedFile(const QString &mediaId, const QString &fileName, WebRTCSession *session,
                        const QString &sessionUid);
    void appendMedia(const MediaPtr &media);
    void markCanceling(const QString &id);
    MediaPtr listItemForFile(const QUuid &fileId) const;
    QString receivedFileName(const QUuid &fileId, const Media &item) const;
    void markReceived(const QString &mediaId, const QString &fileUrl);
    // Releases items that left the list and that no table refers to.
    void releaseUnreferenced(const QList<MediaPtr> &items);
    void sendRequest(void (MediaListSignaling::*sender)(const QString &, const QString &, const QString &),
                     const QString &mediaId);

    QString m_source;
    QString m_sourceName;
    MediaListSignaling m_signaling;
    QMutex m_listMutex;
    MediaListModel m_files;
    QMap<QString, SharedFile> m_sharedFiles;
    QList<QString> m_sendingIds;
    QMultiMap<QString, QString> m_clientFiles;
    FilterProxyModel m_filterProxyModel;
    QMutex m_uploadMutex;
    QMap<QString, MediaPtr> m_uploads;
    QMap<QString, int> m_transferProgress;
    QList<QString> m_downloadingIds;
    QMap<QString, MediaPtr> m_pendingLinks;
    // Links the receiver confirmed, kept for the panel until the next list
    // (which holds the receiver's copy) or clean; refused links stay, in
    // error, until clean.
    QList<MediaPtr> m_confirmedLinks;
    QList<MediaPtr> m_failedLinks;
    QString m_path;
    QPointer<SessionsModel> m_sessions;
    QPointer<FileMedia> m_uploadingFile;
    QString m_presentingMediaId;
    // Files downloaded in this meeting, by media id, as local-file URL text:
    // every list from the receiver replaces the items, not where the files are.
    QMap<QString, QString> m_receivedFiles;
};

} // namespace media
} // namespace orvel
