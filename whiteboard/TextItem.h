#pragma once

#include "TextShapeItem.h"

#include <QPainterPath>

// A text box: shows a dotted frame while it is being dragged out; afterwards
// the attached editor shows the text and the item draws nothing.
class TextItem : public TextShapeItem
{
    Q_OBJECT

public:
    explicit TextItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

protected:
    void refreshSnapshot() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    virtual QPen framePen() const;
    virtual bool frameShown() const;

    QPainterPath m_paintFrame;
    QPen m_paintPen;
    bool m_paintShown = false;
};
