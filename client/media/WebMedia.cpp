/*
 * Carries a link through the XML and JSON forms of a media item: the Media base handles the shared
 * fields, then each override handles "url".
 */
#include "WebMedia.h"

#include <QDomElement>
#include <QJsonObject>
#include <QXmlStreamWriter>

namespace orvel::media {

namespace {

const QString kUrl = QStringLiteral("url");

} // namespace

WebMedia::WebMedia(QObject *parent)
    : Media(parent)
{
}

WebMedia::WebMedia(const QString &name, const QString &url, const QString &owner, const QString &ownerId, int status,
                   QObject *parent)
    : Media(name, TypeWeb, status, owner, ownerId, parent)
    , m_url(url)
{
}

void WebMedia::readXml(const QDomElement &element)
{
    Media::readXml(element);
    // A null element keeps the old link, while an element without the attribute makes it empty.
    if (!element.isNull())
        m_url = element.attribute(kUrl);
}

void WebMedia::readJson(const QJsonObject &object)
{
    Media::readJson(object);
    // In a non-empty object, a "url" that is not a string reads as empty.
    if (!object.isEmpty())
        m_url = object.value(kUrl).toString();
}

QJsonObject WebMedia::toJson() const
{
    QJsonObject object = Media::toJson();
    object.insert(kUrl, m_url);
    return object;
}

void WebMedia::writeXmlAttributes(QXmlStreamWriter *writer) const
{
    Media::writeXmlAttributes(writer);
    writeTextAttribute(writer, kUrl, m_url);
}

} // namespace orvel::media
