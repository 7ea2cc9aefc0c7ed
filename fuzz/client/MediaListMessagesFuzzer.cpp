// Feeds the shared-media messages (the list, an added item, an item's error
// and mute, the per-item commands) to the media-list signalling, as the
// messenger hands them over (the input's lines are frames, see
// FuzzedMessages.h). Listeners take some of the items it reads, as
// the list model does by giving them a parent, and leave the others to the
// signalling to release. Beyond not failing (nor leaking) it checks that:
// - a media error reaches its listeners as one of the errors there are;
// - every item read is an item, and written and read again it writes the
//   same (the client sends items back in lists of its own).
#include "FuzzedMessages.h"

#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "Media.h"
#include "MediaListSignaling.h"

#include <QJsonObject>
#include <QMetaEnum>

#include <memory>

using CastwellFuzz::require;
using orvel::media::Media;
using orvel::media::MediaListSignaling;
using orvel::media::MediaPtr;

namespace {

void checkItem(const MediaPtr &item)
{
    require(!item.isNull(), "a read item is an item");
    const QJsonObject written = item->toJson();
    const std::unique_ptr<Media> again(Media::fromJson(written));
    require(again->toJson() == written, "an item writes what it was read from when written");
}

// Takes every other item, as a listener that keeps it.
void takeSome(QObject &holder, const QList<MediaPtr> &items)
{
    for (int i = 0; i < items.size(); i += 2)
        items.at(i)->setParent(&holder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The meeting: the receiver and two participants.
    static CastwellTest::MeetingSenders senders{{QStringLiteral("admin-receiver")},
                                                {QStringLiteral("bo"), QStringLiteral("r")}};
    CastwellTest::FakeMessenger messenger;
    MediaListSignaling signaling(&messenger);
    QObject holder;
    const QMetaEnum errors = QMetaEnum::fromType<Media::MediaError>();
    QObject::connect(&signaling, &MediaListSignaling::mediaErrorReceivedSignal,
                     [&errors](QString, Media::MediaError error) {
                         require(errors.valueToKey(error) != nullptr, "a media error is one of the errors");
                     });
    QObject::connect(&signaling, &MediaListSignaling::mediaListReceivedSignal, [&holder](QList<MediaPtr> items) {
        for (const MediaPtr &item : items)
            checkItem(item);
        takeSome(holder, items);
    });
    QObject::connect(&signaling, &MediaListSignaling::addMediaReceivedSignal,
                     [&holder](QString, QString, QString, QString, MediaPtr item) {
                         checkItem(item);
                         if (!item->id().isEmpty() && item->id().size() % 2 == 0)
                             item->setParent(&holder);
                     });

    for (const QJsonObject &message : CastwellFuzz::messagesOf(data, size))
        messenger.deliver(message);
    CastwellFuzz::releaseDeferred();
    return 0;
}
