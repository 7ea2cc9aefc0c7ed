#pragma once

#include <QColor>
#include <QJsonObject>
#include <QMetaType>
#include <QVariantMap>

// Colours and line width of a shape. Copies clamp a negative ("unset") width to
// 0, so a width read through a copy or through lineWidth() is never negative.
class ShapeProperties
{
public:
    ShapeProperties() = default;
    ShapeProperties(const ShapeProperties &other);
    ShapeProperties &operator=(const ShapeProperties &other) = default;

    QColor lineColor() const { return m_lineColor; }
    QColor brushColor() const { return m_brushColor; }
    int lineWidth() const { return m_lineWidth < 0 ? 0 : m_lineWidth; }
    // The width as stored, -1 while never set; the JSON form carries it as is.
    int storedLineWidth() const { return m_lineWidth; }

    bool setLineColor(const QColor &color);
    bool setBrushColor(const QColor &color);
    bool setLineWidth(const int &width);

    void toJson(QJsonObject &json) const;
    void fromJson(const QJsonObject &json);
    void toVariantMap(QVariantMap &map) const;
    void fromVariantMap(const QVariantMap &map, bool *ok = nullptr);

    bool operator==(const ShapeProperties &other) const;
    bool operator!=(const ShapeProperties &other) const { return !(*this == other); }

private:
    QColor m_lineColor = Qt::white;
    QColor m_brushColor = Qt::black;
    int m_lineWidth = -1;
};

Q_DECLARE_METATYPE(ShapeProperties)

namespace ShapeJson {

// Colours travel as 32-bit ARGB stored in a signed integer (opaque colours are negative).
int colorToInt(const QColor &color);
QColor colorFromValue(const QJsonValue &value);

} // namespace ShapeJson
