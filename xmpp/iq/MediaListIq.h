#pragma once

#include "MediaCommandIq.h"

#include "Media.h"

#include <QJsonArray>
#include <QList>

namespace xmpp::iq {

// The meeting's list of shared items. Copies share the items (guarded
// pointers); items read from a stanza belong to the IQ and its copies, items
// listed to be sent to whoever lists them.
class MediaListIq : public MediaCommandIq<MediaListIq>
{
public:
    static constexpr const char *kElement = "mediaList";

    static bool isMediaListIq(const QDomElement &iq) { return recognise(iq); }

    QList<orvel::media::MediaPtr> mediaList() const { return m_mediaList; }
    void addMedia(const orvel::media::MediaPtr &media) { m_mediaList.append(media); }

private:
    friend DeclaredIq;
    friend MediaCommandIq;
    void readContent(const QDomElement &own);
    void writeContent(QXmlStreamWriter *writer) const;
    void readJsonPayload(const QJsonObject &message);

    QList<orvel::media::MediaPtr> m_mediaList;
    // Holds the items read from a stanza (none for a list built to be sent).
    std::shared_ptr<const void> m_readItems;
};

// The JSON form of a list of items, in list order.
QJsonArray mediaListToJson(const QList<orvel::media::MediaPtr> &mediaList);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MediaListIq)
