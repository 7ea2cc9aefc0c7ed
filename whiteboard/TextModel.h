/*
 * Extends ShapeModel with a text and a background colour that are saved, loaded and signalled
 * along with the base state.
 */
#pragma once

#include "ShapeModel.h"

class TextShapeFrameCreator;

// A text box; the text is rich text (HTML).
class TextModel : public ShapeModel
{
    Q_OBJECT

public:
    explicit TextModel(QObject *parent = nullptr);

    void addPoint(const QPointF &point) override;
    QColor defaultColor() const override;
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *ok = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void emitAllChanged() override;
    QString text() const override;

    void setText(const QString &text);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

Q_SIGNALS:
    void textChanged();
    void backgroundColorChanged();

private:
    // A single space is not empty but trims to nothing, so TextShapeItem reports a fresh box as
    // valid yet without content.
    QString m_text = QStringLiteral(" ");
    QColor m_backgroundColor = Qt::transparent;
    // Child of this model, deleted with it through QObject ownership.
    TextShapeFrameCreator *m_frameCreator;
};
