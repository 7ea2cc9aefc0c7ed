#pragma once

#include "OfficeDocumentModel.h"
#include "Shape.h"

// An embedded office document: the front end draws it; the item keeps its
// frame and forwards resizes.
class OfficeDocumentItem : public Shape<OfficeDocumentModel>
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)

public:
    explicit OfficeDocumentItem(QQuickItem *parent = nullptr, OfficeDocumentModel *model = nullptr);

    void createModel() override;
    void bindModel() override;
    bool isValid() const override { return true; }
    bool pinchEnabled() const override { return false; }
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    QString url() const { return m_model ? m_model->url() : QString(); }
    Q_INVOKABLE void resizeFinished(QPointF positionValue, QSizeF sizeValue, bool notifyPersistence = true);

Q_SIGNALS:
    void urlChanged();
};
