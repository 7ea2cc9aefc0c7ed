/*
 * Creates a fixed-shape model whose kind starts out as Rectangle.
 */
#include "RectangleModel.h"

RectangleModel::RectangleModel(QObject *)
    : FixedShapeModel(nullptr)
{
    setType(FennickTypes::Rectangle);
}
