/*
 * Declares the fixed-shape model whose constructor sets the ellipse type.
 */
#pragma once

#include "FixedShapeModel.h"

class EllipseModel : public FixedShapeModel
{
    Q_OBJECT

public:
    explicit EllipseModel(QObject *parent = nullptr);
};
