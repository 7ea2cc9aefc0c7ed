#pragma once

#include "LineItem.h"

// An arrow: hit like its line.
class ArrowShapeItem : public LineItem
{
    Q_OBJECT

public:
    explicit ArrowShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    void createModel() override;
};
