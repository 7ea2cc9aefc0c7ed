#pragma once

#include "PostItShapeItem.h"

// The note's frame is transparent: the note's own background marks its extent.
class PostItItem : public PostItShapeItem
{
    Q_OBJECT

public:
    explicit PostItItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

protected:
    QPen framePen() const override;
    bool frameShown() const override { return true; }
};
