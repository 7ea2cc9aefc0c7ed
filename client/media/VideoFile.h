/*
 * Declares a FileMedia that adds a muted flag to what the base reads and writes as XML and JSON.
 */
#pragma once

#include "FileMedia.h"

namespace orvel::media {

// A shared video file; "muted" says whether it plays without sound.
class VideoFile : public FileMedia
{
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)

public:
    explicit VideoFile(QObject *parent = nullptr);
    // The bool stands directly before the int status, and the two convert silently, so swapped
    // arguments would still compile.
    VideoFile(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId, bool muted,
              int status, QObject *parent = nullptr);

    bool muted() const { return m_muted; }

    void readXml(const QDomElement &element) override;
    void readJson(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void writeXmlAttributes(QXmlStreamWriter *writer) const override;

Q_SIGNALS:
    void mutedChanged();

private:
    bool m_muted = false;
};

} // namespace orvel::media
