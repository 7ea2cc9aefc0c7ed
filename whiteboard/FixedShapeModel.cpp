/*
 * Keeps the two points of a shape and carries them through variant maps and JSON under the same
 * two keys. Input goes to the frame creator, while the setters signal real changes only. Both
 * readers assign the points directly, without their signals; emitAllChanged announces them.
 */
#include "FixedShapeModel.h"

#include "ShapeFrameCreator.h"

#include <limits>

namespace {
const QString kStartPoint = QStringLiteral("startPoint");
const QString kEndPoint = QStringLiteral("endPoint");
// Marks a point not yet set. Two unset points compare equal, so FixedShape::isValid rejects a
// shape that got no input.
constexpr double kUnset = std::numeric_limits<double>::max();
} // namespace

FixedShapeModel::FixedShapeModel(QObject *parent)
    : ShapeModel(parent)
    , m_startPoint(kUnset, kUnset)
    , m_endPoint(kUnset, kUnset)
    , m_frameCreator(new ShapeFrameCreator(this))
{
}

void FixedShapeModel::addPoint(const QPointF &point)
{
    m_frameCreator->addPoint(point);
}

void FixedShapeModel::setStartPoint(const QPointF &point)
{
    if (m_startPoint == point)
        return;
    m_startPoint = point;
    Q_EMIT startPointChanged();
}

void FixedShapeModel::setEndPoint(const QPointF &point)
{
    if (m_endPoint == point)
        return;
    m_endPoint = point;
    Q_EMIT endPointChanged();
}

void FixedShapeModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    map.insert(kStartPoint, m_startPoint);
    map.insert(kEndPoint, m_endPoint);
}

void FixedShapeModel::fromVariantMap(const QVariantMap &map, bool *ok)
{
    ShapeModel::fromVariantMap(map, ok);
    // A missing key keeps the current point, whereas fromJson hands an undefined value to
    // pointFromJson.
    m_startPoint = map.value(kStartPoint, m_startPoint).toPointF();
    m_endPoint = map.value(kEndPoint, m_endPoint).toPointF();
}

void FixedShapeModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(kStartPoint, ShapeJson::pointToJson(m_startPoint));
    json.insert(kEndPoint, ShapeJson::pointToJson(m_endPoint));
}

void FixedShapeModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_startPoint = ShapeJson::pointFromJson(json.value(kStartPoint));
    m_endPoint = ShapeJson::pointFromJson(json.value(kEndPoint));
}

void FixedShapeModel::emitAllChanged()
{
    ShapeModel::emitAllChanged();
    Q_EMIT startPointChanged();
    Q_EMIT endPointChanged();
}

void FixedShapeModel::applyScale(const double &factor, bool keepPosition)
{
    ShapeModel::applyScale(factor, keepPosition);
    // The points are relative to the position, so a plain product is enough: (10, 20) with factor
    // 2 becomes (20, 40).
    setStartPoint(m_startPoint * factor);
    setEndPoint(m_endPoint * factor);
}
