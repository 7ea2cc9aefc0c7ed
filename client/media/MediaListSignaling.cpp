/*
 * Translates between signalling messages and typed Qt calls for shared media. Incoming messages
 * are bound by subject in registerHandlers: five subjects have a parser of their own, and the nine
 * that carry just a sender and a media id share registerIdHandler. Outgoing calls build a flat
 * JSON object and pass it to send(), the id-only ones through sendIdMessage. Both directions use
 * the same subject and key constants, so a message written here can be read back by the matching
 * handler.
 */
#include "MediaListSignaling.h"

#include "MediaListModel.h"
#include "ProtocolKeywords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>

namespace orvel::media {

namespace {

namespace envelope = xmpp::iq::keywords::envelope;
namespace subject = xmpp::iq::keywords::mediaSubject;
namespace key = xmpp::iq::keywords::media;

// An item that no listener took into its keeping is released once the
// emission that handed it out is over.
void releaseIfUntaken(const MediaPtr &item)
{
    // A parent is the only sign that an item was taken, and it is checked right after the
    // emission. A listener therefore has to set the parent during the signal; a queued slot would
    // run too late to keep the item.
    if (item && !item->parent())
        item->deleteLater();
}

// The error a received code names. A code this client does not know is an
// unknown error, as a missing one is: no value outside the enumeration may
// reach the listeners.
Media::MediaError mediaErrorOf(const QJsonValue &code)
{
    // toInt falls back to ErrorUnknown when the code is missing, is not a number (a string such as
    // "3" included) or has a fraction.
    const int value = code.toInt(Media::ErrorUnknown);
    // valueToKey returns null for a number that no enumerator has.
    if (!QMetaEnum::fromType<Media::MediaError>().valueToKey(value))
        return Media::ErrorUnknown;
    return Media::MediaError(value);
}

} // namespace

MediaListSignaling::MediaListSignaling(QObject *parent)
    : client::Signaling(parent)
{
    // A virtual call in a constructor runs this class's version, so a subclass that overrides
    // registerHandlers has to call its own from its own constructor.
    registerHandlers();
}

MediaListSignaling::MediaListSignaling(ClientMessenger *messenger, QObject *parent)
    : client::Signaling(messenger, parent)
{
    registerHandlers();
}

MediaListSignaling::~MediaListSignaling() = default;

void MediaListSignaling::registerHandlers()
{
    registerHandler(subject::mediaList, &MediaListSignaling::onMediaList);
    registerHandler(subject::addMedia, &MediaListSignaling::onAddMedia);
    registerHandler(subject::mediaAdded, &MediaListSignaling::onMediaAdded);
    registerHandler(subject::mediaError, &MediaListSignaling::onMediaError);
    registerHandler(subject::muteMedia, &MediaListSignaling::onMuteMedia);
    registerIdHandler(subject::stepBackMedia, &MediaListSignaling::backMediaReceivedSignal);
    registerIdHandler(subject::cancelDownload, &MediaListSignaling::cancelDownloadReceivedSignal);
    registerIdHandler(subject::cancelMedia, &MediaListSignaling::cancelMediaReceivedSignal);
    registerIdHandler(subject::downloadMedia, &MediaListSignaling::downloadMediaReceivedSignal);
    registerIdHandler(subject::stepForwardMedia, &MediaListSignaling::forwardMediaReceivedSignal);
    registerIdHandler(subject::pauseMedia, &MediaListSignaling::pauseMediaReceivedSignal);
    registerIdHandler(subject::playMedia, &MediaListSignaling::playMediaReceivedSignal);
    registerIdHandler(subject::removeMedia, &MediaListSignaling::removeMediaReceivedSignal);
    registerIdHandler(subject::stopMedia, &MediaListSignaling::stopMediaReceivedSignal);
}

// Binds one subject to one signal, given as a member pointer that the lambda emits on this object.
// A message without a sender or a media id is still passed on, with an empty string in that place;
// just a wholly empty object is dropped.
void MediaListSignaling::registerIdHandler(const QString &messageSubject,
                                           void (MediaListSignaling::*signal)(QString from, QString mediaId))
{
    registerHandler(messageSubject, [this, signal](const QJsonObject &message) {
        if (message.isEmpty())
            return;
        Q_EMIT(this->*signal)(message.value(envelope::from).toString(), message.value(key::mediaId).toString());
    });
}

void MediaListSignaling::sendAddMedia(const QString &from, const QString &to, const MediaPtr &media)
{
    if (!media)
        return;
    send(QJsonObject{{envelope::from, from},
                     {envelope::to, to},
                     {envelope::subject, subject::addMedia},
                     {key::media, media->toJson()}});
}

void MediaListSignaling::sendMediaList(const QString &from, const QString &to, const MediaListModel &list)
{
    QJsonArray items;
    // Null entries are left out. An empty model still sends a message with an empty array, which
    // onMediaList reports as an empty list.
    for (const MediaPtr &item : list.list()) {
        if (item)
            items.append(item->toJson());
    }
    send(QJsonObject{{envelope::from, from},
                     {envelope::to, to},
                     {envelope::subject, subject::mediaList},
                     {key::mediaList, items}});
}

// Counterpart of registerIdHandler: the sender and media id written here are the two values that
// handler reads.
void MediaListSignaling::sendIdMessage(const QString &messageSubject, const QString &from, const QString &to,
                                       const QString &mediaId)
{
    send(QJsonObject{
        {envelope::from, from}, {envelope::to, to}, {envelope::subject, messageSubject}, {key::mediaId, mediaId}});
}

void MediaListSignaling::sendStepBackMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::stepBackMedia, from, to, mediaId);
}

void MediaListSignaling::sendCancelDownload(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::cancelDownload, from, to, mediaId);
}

void MediaListSignaling::sendCancelMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::cancelMedia, from, to, mediaId);
}

void MediaListSignaling::sendDownloadMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::downloadMedia, from, to, mediaId);
}

void MediaListSignaling::sendStepForwardMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::stepForwardMedia, from, to, mediaId);
}

void MediaListSignaling::sendPauseMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::pauseMedia, from, to, mediaId);
}

void MediaListSignaling::sendPlayMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::playMedia, from, to, mediaId);
}

void MediaListSignaling::sendRemoveMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::removeMedia, from, to, mediaId);
}

void MediaListSignaling::sendStopMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendIdMessage(subject::stopMedia, from, to, mediaId);
}

void MediaListSignaling::onMediaList(const QJsonObject &message)
{
    if (message.isEmpty())
        return;
    QList<MediaPtr> items;
    // A missing or non-array value becomes an empty array, so listeners then get an empty list.
    // MediaManager answers that by dropping the rows that are neither uploading nor failed.
    const QJsonArray array = message.value(key::mediaList).toArray();
    for (const QJsonValue &element : array)
        items.append(Media::fromJson(element.toObject()));
    // The local list keeps hold of the items across the emission, so each can be checked for a
    // parent afterwards.
    Q_EMIT mediaListReceivedSignal(items);
    for (const MediaPtr &item : items)
        releaseIfUntaken(item);
}

void MediaListSignaling::onAddMedia(const QJsonObject &message)
{
    if (message.isEmpty())
        return;
    const MediaPtr item = Media::fromJson(message.value(key::media).toObject());
    // The envelope's sender goes out as fromUUID; the signal's from and to arguments stay empty.
    Q_EMIT addMediaReceivedSignal(message.value(envelope::id).toString(), message.value(envelope::from).toString(),
                                  QString(), QString(), item);
    releaseIfUntaken(item);
}

void MediaListSignaling::onMediaAdded(const QJsonObject &message)
{
    if (message.isEmpty())
        return;
    Q_EMIT mediaAddedReceivedSignal(message.value(key::mediaId).toString());
}

void MediaListSignaling::onMediaError(const QJsonObject &message)
{
    if (message.isEmpty())
        return;
    // The code is mapped first, so listeners can switch on the enumeration without a range check.
    Q_EMIT mediaErrorReceivedSignal(message.value(key::mediaId).toString(),
                                    mediaErrorOf(message.value(key::errorCode)));
}

void MediaListSignaling::onMuteMedia(const QJsonObject &message)
{
    if (message.isEmpty())
        return;
    // toBool gives false when the value is missing or is not a JSON boolean, so a number 1 arrives
    // as unmuted.
    Q_EMIT muteMediaReceivedSignal(message.value(envelope::from).toString(), message.value(key::mediaId).toString(),
                                   message.value(key::muted).toBool());
}

} // namespace orvel::media
