#pragma once

#include "MediaCommandIq.h"

#include "Media.h"

namespace xmpp::iq {

// Adds one shared item (null when the stanza carries none). An item read from
// a stanza belongs to the IQ and its copies, one set to be sent to whoever
// set it.
class AddMediaIq : public MediaCommandIq<AddMediaIq>
{
public:
    static constexpr const char *kElement = "addMedia";

    static bool isAddMediaIq(const QDomElement &iq) { return recognise(iq); }

    orvel::media::MediaPtr media() const { return m_media; }
    void setMedia(const orvel::media::MediaPtr &media) { m_media = media; }

private:
    friend DeclaredIq;
    friend MediaCommandIq;
    void readContent(const QDomElement &own);
    void writeContent(QXmlStreamWriter *writer) const;
    void readJsonPayload(const QJsonObject &message);

    orvel::media::MediaPtr m_media;
    // Holds the item read from a stanza (none for one built to be sent).
    std::shared_ptr<const void> m_readItems;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AddMediaIq)
