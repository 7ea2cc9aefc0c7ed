/*
 * Keeps a shape's two colours and line width, compares them and converts them to JSON and
 * variant-map entries. The setters report whether the value changed, which ShapeModel uses to
 * decide on a signal. JSON holds colours as integers, the variant map as QColor.
 */
#include "ShapeProperties.h"

#include <QJsonValue>

namespace {
const QString kLineColor = QStringLiteral("lineColor");
const QString kBrushColor = QStringLiteral("brushColor");
const QString kLineWidth = QStringLiteral("lineWidth");

QColor toColor(const QVariant &value)
{
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}
} // namespace

namespace ShapeJson {

int colorToInt(const QColor &color)
{
    return static_cast<int>(color.rgba());
}

// The unsigned casts keep the bits of a negative number: -1 becomes 0xffffffff, opaque white. A
// missing or non-integer value reads as 0, fully transparent black.
QColor colorFromValue(const QJsonValue &value)
{
    QColor color;
    color.setRgba(static_cast<QRgb>(static_cast<quint32>(value.toInt(0))));
    return color;
}

} // namespace ShapeJson

// Reads the width through lineWidth(), so a copy-constructed object holds 0 in place of -1; the
// defaulted assignment carries the stored -1 over.
ShapeProperties::ShapeProperties(const ShapeProperties &other)
    : m_lineColor(other.m_lineColor)
    , m_brushColor(other.m_brushColor)
    , m_lineWidth(other.lineWidth())
{
}

bool ShapeProperties::setLineColor(const QColor &color)
{
    if (m_lineColor == color)
        return false;
    m_lineColor = color;
    return true;
}

bool ShapeProperties::setBrushColor(const QColor &color)
{
    if (m_brushColor == color)
        return false;
    m_brushColor = color;
    return true;
}

// Compares with the stored width, so setting 0 on an unset one (-1) counts as a change.
bool ShapeProperties::setLineWidth(const int &width)
{
    if (m_lineWidth == width)
        return false;
    m_lineWidth = width;
    return true;
}

void ShapeProperties::toJson(QJsonObject &json) const
{
    json.insert(kLineColor, ShapeJson::colorToInt(m_lineColor));
    json.insert(kBrushColor, ShapeJson::colorToInt(m_brushColor));
    json.insert(kLineWidth, m_lineWidth);
}

void ShapeProperties::fromJson(const QJsonObject &json)
{
    m_lineColor = ShapeJson::colorFromValue(json.value(kLineColor));
    m_brushColor = ShapeJson::colorFromValue(json.value(kBrushColor));
    // A missing width becomes 0, not the unset -1.
    m_lineWidth = json.value(kLineWidth).toInt(0);
}

void ShapeProperties::toVariantMap(QVariantMap &map) const
{
    map.insert(kLineColor, m_lineColor);
    map.insert(kBrushColor, m_brushColor);
    map.insert(kLineWidth, m_lineWidth);
}

void ShapeProperties::fromVariantMap(const QVariantMap &map, bool *ok)
{
    // Absent keys keep the current value; the width default is the clamped one.
    setLineColor(toColor(map.value(kLineColor, m_lineColor)));
    setBrushColor(toColor(map.value(kBrushColor, m_brushColor)));
    setLineWidth(map.value(kLineWidth, lineWidth()).toInt());
    if (ok)
        *ok = true;
}

// An unset width and a width of 0 compare equal, so a clamped copy still equals its source.
bool ShapeProperties::operator==(const ShapeProperties &other) const
{
    return m_lineColor == other.m_lineColor && m_brushColor == other.m_brushColor
        && lineWidth() == other.lineWidth();
}
