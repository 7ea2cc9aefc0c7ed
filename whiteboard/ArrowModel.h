/*
 * Declares the fixed-shape model whose constructor sets the arrow type.
 */
#pragma once

#include "FixedShapeModel.h"

class ArrowModel : public FixedShapeModel
{
    Q_OBJECT

public:
    explicit ArrowModel(QObject *parent = nullptr);
};
