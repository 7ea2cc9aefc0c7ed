#pragma once

#include "Media.h"

namespace orvel::media {

// A shared file (document, image, audio, archive). Sizes are kept as signed
// 64-bit values but travel in 32-bit fields.
class FileMedia : public Media
{
    Q_OBJECT
    Q_PROPERTY(uint filesize READ filesize NOTIFY filesizeChanged)
    Q_PROPERTY(QString localUrl READ localUrl WRITE setLocalUrl NOTIFY localUrlChanged)
    Q_PROPERTY(uint uploadingSize READ uploadingSize NOTIFY uploadingSizeChanged)

public:
    // The largest file the size fields can announce: peers read "fileSize" as
    // a signed 32-bit number, so a larger file must be refused (InvalidSize)
    // rather than announced with a wrapped size.
    static constexpr qint64 kMaxFileSize = 0x7fffffff;
    static bool fitsSizeField(qint64 bytes) { return bytes >= 0 && bytes <= kMaxFileSize; }

    explicit FileMedia(QObject *parent = nullptr);
    FileMedia(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId, int type,
              int status, QObject *parent = nullptr);

    // The low 32 bits of the stored sizes.
    uint filesize() const { return static_cast<uint>(m_filesize); }
    uint uploadingSize() const { return static_cast<uint>(m_uploadingSize); }
    qint64 storedFilesize() const { return m_filesize; }
    QString localUrl() const { return m_localUrl; }

    void setFilesize(quint32 filesize);
    void setLocalUrl(const QString &localUrl);
    void setUploadingSize(quint32 uploadingSize);

    void readXml(const QDomElement &element) override;
    void readJson(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void writeXmlAttributes(QXmlStreamWriter *writer) const override;

Q_SIGNALS:
    void filesizeChanged();
    void localUrlChanged();
    void uploadingSizeChanged();
    void uploadingChanged();

private:
    void storeFilesize(qint64 filesize);

    qint64 m_filesize = 0;
    qint64 m_uploadingSize = 0;
    QString m_localUrl;
};

} // namespace orvel::media
