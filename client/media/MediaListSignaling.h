#pragma once

#include "Media.h"
#include "Signaling.h"

#include <QList>
#include <QString>

namespace orvel {

class ClientMessenger;

namespace media {

class MediaListModel;

// The shared items' messages: the media manager's requests go out as
// signalling messages, and the fourteen media subjects that arrive become
// signals with parsed values and items. Media messages carry their payload
// at the top level, with neither "body" nor "source".
//
// Items parsed from a message are handed out unowned; one that no listener
// took (by giving it a parent, as the list model does on append) is released
// once the emission is over, so nothing read from the wire leaks.
//
// Qt main thread only; handlers run inside the messenger's emission.
class MediaListSignaling : public client::Signaling
{
    Q_OBJECT

public:
    // Over the process-wide messenger.
    explicit MediaListSignaling(QObject *parent = nullptr);
    // Over the given messenger (not owned).
    explicit MediaListSignaling(ClientMessenger *messenger, QObject *parent = nullptr);
    ~MediaListSignaling() override;

    void registerHandlers() override;

    void sendAddMedia(const QString &from, const QString &to, const MediaPtr &media);
    // One item object per row of the model, in row order.
    void sendMediaList(const QString &from, const QString &to, const MediaListModel &list);
    void sendStepBackMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendCancelDownload(const QString &from, const QString &to, const QString &mediaId);
    void sendCancelMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendDownloadMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendStepForwardMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendPauseMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendPlayMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendRemoveMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendStopMedia(const QString &from, const QString &to, const QString &mediaId);

Q_SIGNALS:
    void mediaListReceivedSignal(QList<orvel::media::MediaPtr> mediaList);
    void addMediaReceivedSignal(QString reqId, QString fromUUID, QString from, QString to,
                                orvel::media::MediaPtr media);
    void backMediaReceivedSignal(QString from, QString mediaId);
    void cancelDownloadReceivedSignal(QString from, QString mediaId);
    void cancelMediaReceivedSignal(QString from, QString mediaId);
    void downloadMediaReceivedSignal(QString from, QString mediaId);
    void forwardMediaReceivedSignal(QString from, QString mediaId);
    void mediaAddedReceivedSignal(QString mediaId);
    void mediaErrorReceivedSignal(QString mediaId, orvel::media::Media::MediaError mediaError);
    void muteMediaReceivedSignal(QString from, QString mediaId, bool mute);
    void pauseMediaReceivedSignal(QString from, QString mediaId);
    void playMediaReceivedSignal(QString from, QString mediaId);
    void removeMediaReceivedSignal(QString from, QString mediaId);
    void stopMediaReceivedSignal(QString from, QString mediaId);

private:
    void sendIdMessage(const QString &subject, const QString &from, const QString &to, const QString &mediaId);
    void registerIdHandler(const QString &subject,
                           void (MediaListSignaling::*signal)(QString from, QString mediaId));
    void onMediaList(const QJsonObject &message);
    void onAddMedia(const QJsonObject &message);
    void onMediaAdded(const QJsonObject &message);
    void onMediaError(const QJsonObject &message);
    void onMuteMedia(const QJsonObject &message);
};

} // namespace media
} // namespace orvel
