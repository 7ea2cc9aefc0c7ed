#pragma once

#include "MediaCommandIq.h"

#include "Media.h"

namespace xmpp::iq {

// Adds one shared item (null when the stanza carries none).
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
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AddMediaIq)
