#pragma once

#include "Media.h"

namespace orvel::media {

// A shared web link or web video. Its "url" text hides the base's derived URL.
class WebMedia : public Media
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)

public:
    explicit WebMedia(QObject *parent = nullptr);
    WebMedia(const QString &name, const QString &url, const QString &owner, const QString &ownerId, int status,
             QObject *parent = nullptr);

    QString url() const { return m_url; }

    void readXml(const QDomElement &element) override;
    void readJson(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void writeXmlAttributes(QXmlStreamWriter *writer) const override;

Q_SIGNALS:
    void urlChanged();

private:
    QString m_url;
};

} // namespace orvel::media
