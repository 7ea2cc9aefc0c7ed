/*
 * Converts the shared item list from and to XML and JSON, keeping list order.
 */
#include "MediaListIq.h"

namespace xmpp::iq {

namespace {

const QString kMedia = QStringLiteral("media");

} // namespace

// Items start at the first "media" child; every later sibling is an item too.
void MediaListIq::readContent(const QDomElement &own)
{
    for (QDomElement item = own.firstChildElement(kMedia); !item.isNull(); item = item.nextSiblingElement())
        m_mediaList.append(orvel::media::Media::fromXml(item));
    // Has to follow the loop, because owning captures a copy of the list and would not cover items
    // appended later.
    m_readItems = owning(m_mediaList);
}

void MediaListIq::writeContent(QXmlStreamWriter *writer) const
{
    for (const orvel::media::MediaPtr &media : m_mediaList) {
        if (media)
            media->toXml(writer);
    }
}

void MediaListIq::readJsonPayload(const QJsonObject &message)
{
    // A missing key or a value that is not an array gives an empty array, so nothing is added.
    const QJsonArray items = message.value(QLatin1String("mediaList")).toArray();
    for (const QJsonValue &item : items)
        m_mediaList.append(orvel::media::Media::fromJson(item.toObject()));
}

QJsonArray mediaListToJson(const QList<orvel::media::MediaPtr> &mediaList)
{
    QJsonArray array;
    for (const orvel::media::MediaPtr &media : mediaList) {
        // Deleted items are skipped, so three entries with one deleted give two objects.
        if (media)
            array.append(media->toJson());
    }
    return array;
}

} // namespace xmpp::iq
