#pragma once

#include "FennickTypes.h"
#include "ShapeProperties.h"

#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QUuid>
#include <QVariantMap>

// Data of one whiteboard shape: identity, kind, frame, colours, state and
// transform, with its JSON form (persisted and sent to peers) and its
// variant-map form. GUI thread only; the item that shows a model follows its
// change signals.
class ShapeModel : public QObject
{
    Q_OBJECT

public:
    explicit ShapeModel(QObject *parent = nullptr);
    ~ShapeModel() override;

    virtual void addPoint(const QPointF &point) = 0;
    virtual void setSmoothParameters(const double &factor, const int &stretch, const int &backwardMatch);
    virtual QColor defaultColor() const;
    virtual void toVariantMap(QVariantMap &map) const;
    // Absent keys keep their current values, so the read cannot fail: *ok (when
    // given) is set here, and kinds that override add their own keys after
    // calling this.
    virtual void fromVariantMap(const QVariantMap &map, bool *ok = nullptr);
    virtual void toJson(QJsonObject &json) const;
    virtual void fromJson(const QJsonObject &json);
    virtual void emitAllChanged();
    virtual QString text() const;
    virtual void applyScale(const double &factor, bool keepPosition);

    QByteArray id() const;
    void setId(const QByteArray &id);
    QUuid uuid() const { return m_uuid; }
    QByteArray externalId() const { return m_externalId; }
    void setExternalId(const QByteArray &id) { m_externalId = id; }

    FennickTypes::ShapeType type() const { return m_type; }
    void setType(const FennickTypes::ShapeType &type);
    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position);
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size);

    ShapeProperties shapeProperties() const { return m_properties; }
    QColor lineColor() const { return m_properties.lineColor(); }
    QColor brushColor() const { return m_properties.brushColor(); }
    int lineWidth() const { return m_properties.lineWidth(); }
    void setLineColor(const QColor &color);
    void setBrushColor(const QColor &color);
    void setLineWidth(const int &width);

    FennickTypes::ShapeState currentState() const { return m_currentState; }
    void setCurrentState(const FennickTypes::ShapeState &state);
    double rotation() const { return m_rotation; }
    void setRotation(const double &rotation);
    double scale() const { return m_scale; }
    qint64 creationDate() const { return m_creationDate; }
    void setCreationDate(const qint64 &date);
    qint64 modificationDate() const { return m_modificationDate; }
    void setModificationDate(const qint64 &date);
    double uploadingPercent() const { return m_uploadingPercent; }
    void setUploadingPercent(double percent);
    double downloadingPercent() const { return m_downloadingPercent; }
    void setDownloadingPercent(double percent);

    void setTransform(const QPointF &position, const double &rotation, const double &scale, bool keepPosition);

Q_SIGNALS:
    void positionChanged();
    void sizeChanged();
    void typeChanged();
    void currentStateChanged();
    void lineColorChanged();
    void brushColorChanged();
    void lineWidthChanged();
    void rotationChanged();
    void creationDateChanged();
    void modificationDateChanged();
    void uploadingPercentChanged();
    void downloadingPercentChanged();

protected:
    // Assigns the size and signals unless both dimensions are fuzzy-equal.
    void storeSize(const QSizeF &size);

private:
    QUuid m_uuid;
    QByteArray m_externalId;
    FennickTypes::ShapeType m_type = FennickTypes::None;
    QPointF m_position;
    QSizeF m_size;
    ShapeProperties m_properties;
    FennickTypes::ShapeState m_currentState = FennickTypes::Drawing;
    double m_rotation = 0.0;
    double m_scale = 1.0;
    qint64 m_creationDate = 0;
    qint64 m_modificationDate = 0;
    double m_uploadingPercent = 0.0;
    double m_downloadingPercent = 0.0;
};

namespace ShapeJson {

// Shared key helpers of the JSON forms.
QJsonObject pointToJson(const QPointF &point);
QPointF pointFromJson(const QJsonValue &value);

} // namespace ShapeJson
