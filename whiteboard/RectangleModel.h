#pragma once

#include "FixedShapeModel.h"

// Also the rectangular eraser (EraseSelection), whose kind then comes from the JSON form.
class RectangleModel : public FixedShapeModel
{
    Q_OBJECT

public:
    explicit RectangleModel(QObject *parent = nullptr);
};
