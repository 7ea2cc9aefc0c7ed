#include "FileMedia.h"

#include <QFileInfo>
#include <QUrl>

#include <QDomElement>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace orvel::media {

namespace {

const QString kFileSize = QStringLiteral("fileSize");
const QString kLocalUrl = QStringLiteral("localUrl");

// The last part of a file URL or path, without the folders above it.
QString sharedName(const QString &localUrl)
{
    const QUrl url(localUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : localUrl;
    return QFileInfo(path).fileName();
}

// A JSON size is a signed 32-bit integer; anything else (fractions, values
// beyond that range) reads as 0.
qint64 jsonSize(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(number);
}

} // namespace

FileMedia::FileMedia(QObject *parent)
    : Media(parent)
{
}

FileMedia::FileMedia(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId, int type,
                     int status, QObject *parent)
    : Media(name, type, status, owner, ownerId, parent)
    , m_filesize(filesize)
{
}

void FileMedia::storeFilesize(qint64 filesize)
{
    if (m_filesize == filesize)
        return;
    m_filesize = filesize;
    Q_EMIT filesizeChanged();
}

void FileMedia::setFilesize(quint32 filesize)
{
    storeFilesize(filesize);
}

void FileMedia::setLocalUrl(const QString &localUrl)
{
    if (m_localUrl == localUrl)
        return;
    m_localUrl = localUrl;
    Q_EMIT localUrlChanged();
}

void FileMedia::setUploadingSize(quint32 uploadingSize)
{
    if (m_uploadingSize == uploadingSize)
        return;
    m_uploadingSize = uploadingSize;
    Q_EMIT uploadingSizeChanged();
}

void FileMedia::readXml(const QDomElement &element)
{
    Media::readXml(element);
    if (element.isNull())
        return;
    // Unsigned 32-bit on the wire: a larger or malformed value reads as 0.
    storeFilesize(element.attribute(kFileSize).toUInt());
}

void FileMedia::readJson(const QJsonObject &object)
{
    Media::readJson(object);
    if (object.isEmpty())
        return;
    storeFilesize(jsonSize(object.value(kFileSize)));
}

QJsonObject FileMedia::toJson() const
{
    QJsonObject object = Media::toJson();
    object.insert(kFileSize, m_filesize);
    // This form goes on the wire: the room learns the file's name, never
    // where it lies on this computer (a home folder names its user).
    object.insert(kLocalUrl, sharedName(m_localUrl));
    return object;
}

void FileMedia::writeXmlAttributes(QXmlStreamWriter *writer) const
{
    Media::writeXmlAttributes(writer);
    writer->writeAttribute(kFileSize, QString::number(m_filesize));
}

} // namespace orvel::media
