/*
 * Stores the text and background colour of a text box and adds them to what ShapeModel saves and
 * loads. The setters signal real changes, while the two loaders write the fields directly;
 * emitAllChanged then announces the values to listeners. Input points go to the frame creator,
 * which sets position and size on this model.
 */
#include "TextModel.h"

#include "TextShapeFrameCreator.h"

namespace {
const QString kText = QStringLiteral("text");
const QString kBackgroundColor = QStringLiteral("backgroundcolor");
} // namespace

TextModel::TextModel(QObject *parent)
    : ShapeModel(parent)
    , m_frameCreator(new TextShapeFrameCreator(this))
{
    setType(FennickTypes::Text);
}

void TextModel::addPoint(const QPointF &point)
{
    m_frameCreator->addPoint(point);
}

QColor TextModel::defaultColor() const
{
    return m_backgroundColor;
}

QString TextModel::text() const
{
    return m_text;
}

void TextModel::setText(const QString &text)
{
    // Equal text ends here, so two sides that write to each other on textChanged do not loop.
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void TextModel::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    Q_EMIT backgroundColorChanged();
}

void TextModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    map.insert(kText, m_text);
    map.insert(kBackgroundColor, m_backgroundColor);
}

void TextModel::fromVariantMap(const QVariantMap &map, bool *ok)
{
    ShapeModel::fromVariantMap(map, ok);
    // A map without the key keeps the current text, whereas fromJson falls back to an empty
    // string.
    m_text = map.value(kText, m_text).toString();
    const QVariant color = map.value(kBackgroundColor, defaultColor());
    // A value that cannot become a colour gives an invalid QColor, not the previous one.
    m_backgroundColor = color.canConvert<QColor>() ? color.value<QColor>() : QColor();
}

void TextModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(kText, m_text);
    json.insert(kBackgroundColor, ShapeJson::colorToInt(m_backgroundColor));
}

void TextModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_text = json.value(kText).toString();
    m_backgroundColor = ShapeJson::colorFromValue(json.value(kBackgroundColor));
}

void TextModel::emitAllChanged()
{
    ShapeModel::emitAllChanged();
    Q_EMIT textChanged();
    Q_EMIT backgroundColorChanged();
}
