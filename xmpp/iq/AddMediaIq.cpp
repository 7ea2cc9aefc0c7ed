/*
 * Moves the single media item between the IQ and its XML or JSON form.
 */
#include "AddMediaIq.h"

namespace xmpp::iq {

void AddMediaIq::readContent(const QDomElement &own)
{
    const QDomElement item = own.firstChildElement(QStringLiteral("media"));
    if (!item.isNull()) {
        m_media = orvel::media::Media::fromXml(item);
        m_readItems = owning({m_media});
    }
}

void AddMediaIq::writeContent(QXmlStreamWriter *writer) const
{
    if (m_media)
        m_media->toXml(writer);
}

void AddMediaIq::readJsonPayload(const QJsonObject &message)
{
    // A missing or non-object "media" value becomes an empty object, and fromJson is still called.
    m_media = orvel::media::Media::fromJson(message.value(QLatin1String("media")).toObject());
}

} // namespace xmpp::iq
