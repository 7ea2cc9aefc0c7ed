/*
 * Holds the state of a shape and converts it to and from JSON and a variant map. Setters that
 * compare first signal only a real change, which spares a bound item needless updates. The two
 * readers assign fields directly without signals, so a bound item learns of loaded values through
 * emitAllChanged. Colours and line width live in ShapeProperties, whose setters report whether a
 * signal is due. A finished drag or pinch arrives through setTransform: position and rotation
 * first, then the scale, which is worked into size and line width.
 */
#include "ShapeModel.h"

#include "ShapeGeometry.h"

#include <QDateTime>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {
// Writers and readers share these keys, so renaming one makes data written under the old name
// unreadable. The scale is carried only by JSON, the current state only by the variant map.
const QString kUuid = QStringLiteral("uuid");
const QString kType = QStringLiteral("type");
const QString kPosition = QStringLiteral("position");
const QString kSize = QStringLiteral("size");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kRotation = QStringLiteral("rotation");
const QString kScale = QStringLiteral("scale");
const QString kCreationDate = QStringLiteral("creationDate");
const QString kModificationDate = QStringLiteral("modificationDate");
const QString kShapeProps = QStringLiteral("shapeProps");
const QString kCurrentState = QStringLiteral("currentState");

// Far beyond real coordinates, so the first setPosition or setSize differs from it and signals.
constexpr double kUnset = std::numeric_limits<double>::max();

// The comparison is relative: sizes that differ by rounding count as equal, but zero equals only
// zero.
bool fuzzyEqual(const QSizeF &a, const QSizeF &b)
{
    return qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
}

// A number outside its enumeration (a damaged or foreign form) is no value of
// it at all: a kind reads as none, as a missing one does, a state stays the
// model's own.
FennickTypes::ShapeType knownType(int value)
{
    return value > FennickTypes::None && value < FennickTypes::MAX_SHAPE_TYPE ? FennickTypes::ShapeType(value)
                                                                               : FennickTypes::None;
}

FennickTypes::ShapeState knownState(int value, FennickTypes::ShapeState own)
{
    return value >= FennickTypes::Drawing && value < FennickTypes::MAX_SHAPE_STATE ? FennickTypes::ShapeState(value)
                                                                                   : own;
}

// Dates come in as JSON numbers (doubles), from peers too: one that is no
// millisecond count a qint64 can hold (out of range, not a number) reads as
// no date, rather than as whatever the conversion would make of it.
qint64 dateFromNumber(double value)
{
    // Converting a double outside the qint64 range is undefined behaviour in C++, so the check has
    // to come before the cast.
    constexpr double limit = 9.2e18; // just under 2^63
    return std::isfinite(value) && value > -limit && value < limit ? qint64(value) : 0;
}

} // namespace

namespace ShapeJson {

QJsonObject pointToJson(const QPointF &point)
{
    return QJsonObject{{kX, point.x()}, {kY, point.y()}};
}

QPointF pointFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return QPointF(object.value(kX).toDouble(0), object.value(kY).toDouble(0));
}

} // namespace ShapeJson

// The item takes its z from the creation date, so the future date set here also places an
// unstamped shape above older ones.
ShapeModel::ShapeModel(QObject *parent)
    : QObject(parent)
    , m_uuid(QUuid::createUuid())
    , m_position(kUnset, kUnset)
    , m_size(kUnset, kUnset)
{
    // A date two years ahead marks a shape whose item never stamped it.
    m_creationDate = QDateTime::currentDateTime().addYears(2).toMSecsSinceEpoch();
    m_modificationDate = m_creationDate;
}

ShapeModel::~ShapeModel() = default;

void ShapeModel::setSmoothParameters(const double &, const int &, const int &)
{
}

QColor ShapeModel::defaultColor() const
{
    return Qt::transparent;
}

void ShapeModel::toVariantMap(QVariantMap &map) const
{
    map.insert(kUuid, m_uuid);
    map.insert(kType, int(m_type));
    map.insert(kPosition, m_position);
    map.insert(kSize, m_size);
    QVariantMap properties;
    m_properties.toVariantMap(properties);
    map.insert(kShapeProps, properties);
    map.insert(kCurrentState, int(m_currentState));
    map.insert(kRotation, m_rotation);
    map.insert(kCreationDate, m_creationDate);
    map.insert(kModificationDate, m_modificationDate);
}

void ShapeModel::fromVariantMap(const QVariantMap &map, bool *ok)
{
    m_uuid = map.value(kUuid, m_uuid).toUuid();
    m_type = knownType(map.value(kType, int(m_type)).toInt());
    m_position = map.value(kPosition, m_position).toPointF();
    m_size = map.value(kSize, m_size).toSizeF();
    // An absent entry gives an empty map, which leaves the properties as they were.
    m_properties.fromVariantMap(map.value(kShapeProps).toMap());
    auto state = knownState(map.value(kCurrentState, int(m_currentState)).toInt(), m_currentState);
    // Group membership does not survive a copy: the shape comes back on its own.
    m_currentState = state == FennickTypes::Grouped ? FennickTypes::Drawed : state;
    m_rotation = map.value(kRotation, m_rotation).toDouble();
    m_creationDate = dateFromNumber(map.value(kCreationDate, double(m_creationDate)).toDouble());
    m_modificationDate = map.value(kModificationDate, m_modificationDate).toLongLong();
    if (ok)
        *ok = true;
}

void ShapeModel::toJson(QJsonObject &json) const
{
    json.insert(kUuid, m_uuid.toString());
    json.insert(kType, int(m_type));
    json.insert(kPosition, ShapeJson::pointToJson(m_position));
    json.insert(kSize, QJsonObject{{kWidth, m_size.width()}, {kHeight, m_size.height()}});
    // Writes its keys flat beside the shape's own, not in a nested object as the variant map has
    // them.
    m_properties.toJson(json);
    json.insert(kRotation, m_rotation);
    json.insert(kScale, m_scale);
    // JSON numbers are doubles, which hold millisecond counts exactly up to 2^53.
    json.insert(kCreationDate, double(m_creationDate));
    json.insert(kModificationDate, double(m_modificationDate));
}

// Unlike the variant-map read, a missing key resets its field: numbers to 0, the scale to 1, the
// identity to a null QUuid.
void ShapeModel::fromJson(const QJsonObject &json)
{
    m_uuid = QUuid(json.value(kUuid).toString());
    m_type = knownType(json.value(kType).toInt(0));
    m_position = ShapeJson::pointFromJson(json.value(kPosition));
    const QJsonObject size = json.value(kSize).toObject();
    m_size = QSizeF(size.value(kWidth).toDouble(0), size.value(kHeight).toDouble(0));
    m_properties.fromJson(json);
    m_rotation = json.value(kRotation).toDouble(0);
    // Only recorded, not applied: applyScale had already multiplied the size that toJson wrote.
    m_scale = json.value(kScale).toDouble(1);
    m_creationDate = dateFromNumber(json.value(kCreationDate).toDouble(0));
    m_modificationDate = dateFromNumber(json.value(kModificationDate).toDouble(0));
    // JSON carries no state, so a loaded shape must not stay in the initial Drawing.
    m_currentState = FennickTypes::Drawed;
}

// Handlers read the values back from the model, so the fields must all be assigned before this
// runs.
void ShapeModel::emitAllChanged()
{
    Q_EMIT typeChanged();
    Q_EMIT positionChanged();
    Q_EMIT sizeChanged();
    Q_EMIT rotationChanged();
    Q_EMIT lineColorChanged();
    Q_EMIT lineWidthChanged();
    Q_EMIT brushColorChanged();
    Q_EMIT currentStateChanged();
    Q_EMIT creationDateChanged();
    Q_EMIT modificationDateChanged();
    Q_EMIT uploadingPercentChanged();
}

QString ShapeModel::text() const
{
    return QString();
}

// The factor is worked into size and line width, so applying it twice scales twice. Size 100 x 50
// at (10, 10) with factor 2 becomes 200 x 100 at (-40, -15), and the centre stays at (60, 35).
// keepPosition is for callers whose position already allows for the scaling.
void ShapeModel::applyScale(const double &factor, bool keepPosition)
{
    m_scale = factor;
    // Truncates to whole units with a floor of 2: width 3 by 1.5 gives 4, width 1 by 0.5 gives 2.
    setLineWidth(int(qMax(2.0, lineWidth() * factor)));
    // Must precede storeSize, since scaledPosition needs the size before scaling.
    if (!keepPosition)
        setPosition(scaledPosition(m_position, m_size, factor));
    storeSize(m_size * factor);
}

QByteArray ShapeModel::id() const
{
    return m_uuid.toByteArray();
}

// Text that QUuid cannot parse gives the null identity, and no signal tells of the change.
void ShapeModel::setId(const QByteArray &id)
{
    m_uuid = QUuid(id);
}

// Signals even when the kind is unchanged, unlike the setters below.
void ShapeModel::setType(const FennickTypes::ShapeType &type)
{
    m_type = type;
    Q_EMIT typeChanged();
}

void ShapeModel::setPosition(const QPointF &position)
{
    if (m_position == position)
        return;
    m_position = position;
    Q_EMIT positionChanged();
}

void ShapeModel::setSize(const QSizeF &size)
{
    storeSize(size);
}

void ShapeModel::storeSize(const QSizeF &size)
{
    if (fuzzyEqual(m_size, size))
        return;
    m_size = size;
    Q_EMIT sizeChanged();
}

void ShapeModel::setLineColor(const QColor &color)
{
    if (m_properties.setLineColor(color))
        Q_EMIT lineColorChanged();
}

void ShapeModel::setBrushColor(const QColor &color)
{
    if (m_properties.setBrushColor(color))
        Q_EMIT brushColorChanged();
}

void ShapeModel::setLineWidth(const int &width)
{
    if (m_properties.setLineWidth(width))
        Q_EMIT lineWidthChanged();
}

void ShapeModel::setCurrentState(const FennickTypes::ShapeState &state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    Q_EMIT currentStateChanged();
}

void ShapeModel::setRotation(const double &rotation)
{
    if (m_rotation == rotation)
        return;
    m_rotation = rotation;
    Q_EMIT rotationChanged();
}

void ShapeModel::setCreationDate(const qint64 &date)
{
    if (m_creationDate == date)
        return;
    m_creationDate = date;
    Q_EMIT creationDateChanged();
}

void ShapeModel::setModificationDate(const qint64 &date)
{
    if (m_modificationDate == date)
        return;
    m_modificationDate = date;
    Q_EMIT modificationDateChanged();
}

void ShapeModel::setUploadingPercent(double percent)
{
    if (m_uploadingPercent == percent)
        return;
    m_uploadingPercent = percent;
    Q_EMIT uploadingPercentChanged();
}

void ShapeModel::setDownloadingPercent(double percent)
{
    if (m_downloadingPercent == percent)
        return;
    m_downloadingPercent = percent;
    Q_EMIT downloadingPercentChanged();
}

// Position comes before scale because applyScale moves the stored position to keep the centre. A
// scale of exactly 1 leaves size, line width and the recorded scale untouched.
void ShapeModel::setTransform(const QPointF &position, const double &rotation, const double &scale, bool keepPosition)
{
    setPosition(position);
    setRotation(rotation);
    if (scale != 1.0)
        applyScale(scale, keepPosition);
}
