/*
 * Keeps a video's muted flag in step with its XML and JSON forms: the readers and writers run the
 * FileMedia step first and then handle this one extra field.
 */
#include "VideoFile.h"

#include <QDomElement>
#include <QJsonObject>
#include <QXmlStreamWriter>

namespace orvel::media {

namespace {

const QString kMuted = QStringLiteral("muted");

} // namespace

VideoFile::VideoFile(QObject *parent)
    : FileMedia(parent)
{
    setType(TypeVideo);
}

VideoFile::VideoFile(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId, bool muted,
                     int status, QObject *parent)
    : FileMedia(name, filesize, owner, ownerId, TypeVideo, status, parent)
    , m_muted(muted)
{
}

void VideoFile::readXml(const QDomElement &element)
{
    FileMedia::readXml(element);
    // A null element leaves the flag as it was. In any other element a missing attribute, or a
    // text other than exactly "true", such as "1", reads as false.
    if (!element.isNull())
        m_muted = element.attribute(kMuted) == QLatin1String("true");
}

void VideoFile::readJson(const QJsonObject &object)
{
    FileMedia::readJson(object);
    if (!object.isEmpty())
        m_muted = object.value(kMuted).toBool();
}

QJsonObject VideoFile::toJson() const
{
    QJsonObject object = FileMedia::toJson();
    object.insert(kMuted, m_muted);
    return object;
}

void VideoFile::writeXmlAttributes(QXmlStreamWriter *writer) const
{
    FileMedia::writeXmlAttributes(writer);
    writer->writeAttribute(kMuted, m_muted ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace orvel::media
