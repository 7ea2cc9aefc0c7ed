/*
 * Adds a path and a url to the common shape data; the url is observable, the path is plain stored
 * data.
 */
#pragma once

#include "ShapeModel.h"

// An embedded office document shown on the board.
class OfficeDocumentModel : public ShapeModel
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    // The parent is not passed to the base, so it does not own the model.
    explicit OfficeDocumentModel(QObject *parent = nullptr);

    void addPoint(const QPointF &point) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

    QString path() const { return m_path; }
    // Changes silently, unlike setUrl, which signals each real change.
    void setPath(const QString &path) { m_path = path; }
    QString url() const { return m_url; }
    void setUrl(const QString &url);

Q_SIGNALS:
    void urlChanged();

private:
    QString m_path;
    QString m_url;
};
