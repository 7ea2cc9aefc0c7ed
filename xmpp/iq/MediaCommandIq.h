#pragma once

#include "DeclaredIq.h"
#include "MediaIq.h"

#include "Media.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

#include <memory>

namespace xmpp::iq {

// Shape of every media IQ: adds the builder from a whole signalling message.
// A class reads its payload keys in readJsonPayload and, when it answers a
// request, takes the request's id in applyAnswerId.
template <typename Derived>
class MediaCommandIq : public DeclaredIq<Derived, MediaIq>
{
public:
    // Never fails: every key is optional.
    static Derived fromJson(const QJsonObject &message)
    {
        Derived iq;
        iq.applyAnswerId(message);
        iq.setFromUuid(message.value(QLatin1String("from")).toString());
        iq.setToUuid(message.value(QLatin1String("to")).toString());
        iq.readJsonPayload(message);
        return iq;
    }

protected:
    friend class DeclaredIq<Derived, MediaIq>;

    // Items read from a received stanza belong to it: every copy of the IQ
    // shares them and the last one to go deletes them, so a stanza never
    // leaves items behind whoever reads it, or drops it unread. An item
    // deleted before (a reader took it) is skipped.
    static std::shared_ptr<const void> owning(const QList<orvel::media::MediaPtr> &items)
    {
        return std::shared_ptr<const void>(nullptr, [items](const void *) {
            for (const orvel::media::MediaPtr &item : items)
                delete item.data();
        });
    }

    void applyAnswerId(const QJsonObject &) {}
    void readJsonPayload(const QJsonObject &) {}

    // An answer carries the id of the request it answers, and the answer's type.
    void answerWithId(const QJsonObject &message, QXmppIq::Type type)
    {
        const QString id = message.value(QLatin1String("id")).toString();
        if (id.isEmpty())
            return;
        this->setId(id);
        this->setType(type);
    }
};

} // namespace xmpp::iq
