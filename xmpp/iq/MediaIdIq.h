/*
 * Supplies "mediaId" to media commands, both as a table field and from the JSON message. A
 * subclass that declares its own fields() or readJsonPayload hides these, so it must list
 * "mediaId" again and call this readJsonPayload itself.
 */
#pragma once

#include "MediaCommandIq.h"

namespace xmpp::iq {

// Shape of the media commands about one shared item ("mediaId").
template <typename Derived>
class MediaIdIq : public MediaCommandIq<Derived>
{
public:
    QString mediaId() const { return m_mediaId; }
    void setMediaId(const QString &mediaId) { m_mediaId = mediaId; }

protected:
    friend class DeclaredIq<Derived, MediaIq>;
    friend class MediaCommandIq<Derived>;

    static const IqFields<Derived> &fields()
    {
        static const IqFields<Derived> list{{"mediaId", &MediaIdIq::m_mediaId, Need::Required}};
        return list;
    }
    void readJsonPayload(const QJsonObject &message)
    {
        m_mediaId = message.value(QLatin1String("mediaId")).toString();
    }

    QString m_mediaId;
};

} // namespace xmpp::iq
