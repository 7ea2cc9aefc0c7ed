/*
 * Turns shared items into JSON and XML and back. Reading looks at the type first, since it decides
 * which class is created; the virtual read method then fills that object, base fields before those
 * of the subclass. Writing XML puts one element around the attributes that the virtual writer
 * adds. The setters share one helper, so reading into an item that already exists signals just the
 * fields that differ.
 */
#include "Media.h"

#include "FileMedia.h"
#include "VideoFile.h"
#include "WebMedia.h"

#include <QDomElement>
#include <QFileInfo>
#include <QJsonObject>
#include <QXmlStreamWriter>

namespace orvel::media {

namespace {

const QString kMedia = QStringLiteral("media");
// These texts serve as JSON keys and as XML attribute names, for reading and writing alike, so
// changing one changes both forms on the wire.
const QString kId = QStringLiteral("id");
const QString kType = QStringLiteral("type");
const QString kStatus = QStringLiteral("status");
const QString kErrorCode = QStringLiteral("errorCode");
const QString kName = QStringLiteral("name");
const QString kOwner = QStringLiteral("owner");
const QString kOwnerId = QStringLiteral("ownerId");
const QString kSequence = QStringLiteral("sequence");

// Stores before it signals, so a handler that calls the getter sees the new value. An equal value
// is silent, which also ends loops between handlers that set each other's fields.
template <typename T, typename Signal>
void assign(Media *item, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(item->*changed)();
}

// An item without error carries NoError; only a failed item has a code.
int errorForStatus(int status, int code)
{
    // Status 1 with code 5 keeps 5; status 3 with code 5 gives 9, NoError.
    return status == Media::StatusError ? code : Media::NoError;
}

} // namespace

Media::Media(QObject *parent)
    : QObject(parent)
{
}

Media::Media(const QString &name, int type, int status, const QString &owner, const QString &ownerId, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_status(status)
    , m_name(name)
    , m_owner(owner)
    , m_ownerId(ownerId)
{
}

Media *Media::createForType(int type)
{
    // The class is settled here for good: a later setType() changes the number, not the class.
    switch (type) {
    case TypeVideo:
        return new VideoFile;
    case TypeWeb:
    case TypeWebVideo:
        return new WebMedia;
    case TypeAudio:
    case TypeImage:
    case TypeDocument:
    case TypePDF:
    case TypeZip:
        return new FileMedia;
    default:
        return new Media;
    }
}

MediaPtr Media::fromXml(const QDomElement &element)
{
    // A null element, or a type that is not a number, reads as 0 and gives a plain Media. The
    // returned handle does not own the item, so the caller must give it a parent or delete it.
    Media *item = createForType(element.attribute(kType).toInt());
    item->readXml(element);
    return item;
}

MediaPtr Media::fromJson(const QJsonObject &object)
{
    Media *item = createForType(object.value(kType).toInt());
    item->readJson(object);
    return item;
}

void Media::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(kMedia);
    // Attributes are accepted only straight after the start element, so an override must not write
    // text or child elements before calling its base.
    writeXmlAttributes(writer);
    writer->writeEndElement();
}

int Media::typeFromFileName(const QString &fileName)
{
    if (fileName.isEmpty())
        return TypeUnkown;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot counts: "talk.tar.ZIP" gives "zip". Without a dot the whole
    // name is looked up, so "mp3" is audio and "README" matches nothing.
    const QString extension = (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
    // Entries must be lower case, because the extension is lowered before the lookup.
    static const QList<QPair<QStringList, int>> rules{
        {{"mp3", "wav"}, TypeAudio},
        {{"doc", "docx", "xls", "xlsx", "ppt", "pptm", "pptx", "ppsx", "txt", "odt", "ods", "odp"}, TypeDocument},
        {{"jpg", "jpeg", "png"}, TypeImage},
        {{"pdf"}, TypePDF},
        {{"avi", "mov", "mkv", "mp4"}, TypeVideo},
        {{"zip"}, TypeZip},
    };
    for (const auto &rule : rules) {
        if (rule.first.contains(extension))
            return rule.second;
    }
    return TypeUnkown;
}

QUrl Media::url() const
{
    QUrl url(m_name, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("http"));
    return url;
}

void Media::setId(const QString &id) { assign(this, m_id, id, &Media::idChanged); }
void Media::setType(int type) { assign(this, m_type, type, &Media::typeChanged); }
// Leaves m_error alone, so a caller that moves an item into or out of StatusError has to set the
// error as well.
void Media::setStatus(int status) { assign(this, m_status, status, &Media::statusChanged); }
void Media::setError(int error) { assign(this, m_error, error, &Media::errorChanged); }
void Media::setName(const QString &name) { assign(this, m_name, name, &Media::nameChanged); }
void Media::setOwner(const QString &owner) { assign(this, m_owner, owner, &Media::ownerChanged); }
void Media::setOwnerId(const QString &ownerId) { assign(this, m_ownerId, ownerId, &Media::ownerIdChanged); }
void Media::setSequence(const QString &sequence) { assign(this, m_sequence, sequence, &Media::sequenceChanged); }
void Media::setDownloading(bool downloading) { assign(this, m_isDownloading, downloading, &Media::downloadingChanged); }
void Media::setCanceling(bool canceling) { assign(this, m_isCanceling, canceling, &Media::cancelingChanged); }

int Media::wireType() const
{
    return m_type == TypeWebVideo ? TypeWeb : m_type;
}

void Media::writeTextAttribute(QXmlStreamWriter *writer, const QString &name, const QString &value)
{
    // Nothing is lost by leaving it out: readXml() gets an empty text for a missing attribute.
    if (!value.isEmpty())
        writer->writeAttribute(name, value);
}

void Media::readXml(const QDomElement &element)
{
    if (element.isNull())
        return;
    setId(element.attribute(kId));
    setType(element.attribute(kType).toInt());
    setStatus(element.attribute(kStatus).toInt());
    // Must follow setStatus(), because the code is judged by the status just read and not by the
    // item's former one.
    setError(errorForStatus(m_status, element.attribute(kErrorCode).toInt()));
    setName(element.attribute(kName));
    setOwner(element.attribute(kOwner));
    setOwnerId(element.attribute(kOwnerId));
    setSequence(element.attribute(kSequence));
}

void Media::readJson(const QJsonObject &object)
{
    // An empty object is read too, unlike a null element in readXml(): texts become empty, type
    // and status 0, and the error NoError.
    setId(object.value(kId).toString());
    setType(object.value(kType).toInt());
    setStatus(object.value(kStatus).toInt());
    setError(errorForStatus(m_status, object.value(kErrorCode).toInt()));
    setName(object.value(kName).toString());
    setOwner(object.value(kOwner).toString());
    setOwnerId(object.value(kOwnerId).toString());
    setSequence(object.value(kSequence).toString());
}

QJsonObject Media::toJson() const
{
    // Texts are written here even when empty, unlike in the XML form.
    return {
        {kId, m_id},
        {kType, wireType()},
        {kStatus, m_status},
        {kName, m_name},
        {kOwner, m_owner},
        {kOwnerId, m_ownerId},
        {kSequence, m_sequence},
    };
}

void Media::writeXmlAttributes(QXmlStreamWriter *writer) const
{
    writeTextAttribute(writer, kId, m_id);
    writer->writeAttribute(kType, QString::number(wireType()));
    writer->writeAttribute(kStatus, QString::number(m_status));
    // Other statuses need no code, since the reader gives them NoError anyway.
    if (m_status == StatusError)
        writer->writeAttribute(kErrorCode, QString::number(m_error));
    writeTextAttribute(writer, kName, m_name);
    writeTextAttribute(writer, kOwner, m_owner);
    writeTextAttribute(writer, kOwnerId, m_ownerId);
    writeTextAttribute(writer, kSequence, m_sequence);
}

} // namespace orvel::media
