/*
 * A fixed shape that differs from its base by the line type set at construction.
 */
#pragma once

#include "FixedShapeModel.h"

class LineModel : public FixedShapeModel
{
    Q_OBJECT

public:
    explicit LineModel(QObject *parent = nullptr);
};
