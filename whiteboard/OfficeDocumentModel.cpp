/*
 * Holds an embedded document's frame, path and url, and adds the last two to the shape's JSON. A
 * new model starts complete at 800 by 600 in the Drawed state.
 */
#include "OfficeDocumentModel.h"

namespace {
const QString kPath = QStringLiteral("path");
const QString kUrl = QStringLiteral("url");
} // namespace

OfficeDocumentModel::OfficeDocumentModel(QObject *)
    : ShapeModel(nullptr)
{
    setType(FennickTypes::OfficeDocument);
    setPosition(QPointF(0, 0));
    setSize(QSizeF(800, 600));
    setRotation(0);
    setCurrentState(FennickTypes::Drawed);
}

// Pointer input does not shape a document, so points are ignored.
void OfficeDocumentModel::addPoint(const QPointF &)
{
}

void OfficeDocumentModel::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
}

void OfficeDocumentModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(kPath, m_path);
    json.insert(kUrl, m_url);
}

// A missing or non-string key gives an empty string. The url is written directly, so loading does
// not emit urlChanged.
void OfficeDocumentModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_path = json.value(kPath).toString();
    m_url = json.value(kUrl).toString();
}
