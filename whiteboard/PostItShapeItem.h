#pragma once

#include "TextItem.h"

// A sticky note: a text box in the note colour whose text is sized as a whole.
class PostItShapeItem : public TextItem
{
    Q_OBJECT

public:
    static constexpr int kDefaultFontSize = 40;

    explicit PostItShapeItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

    void createModel() override;
    Qt::Alignment alignment() const override;
    int fontSize() const override;
    void setFontSize(int size) override;
};
