#pragma once

#include "TextModel.h"

// A sticky note: a text model whose creator sets the kind PostIt and the note colour.
class PostItModel : public TextModel
{
    Q_OBJECT

public:
    static const QColor kNoteColor;

    explicit PostItModel(QObject *parent = nullptr);
    ~PostItModel() override;
};
