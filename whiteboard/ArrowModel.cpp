/*
 * Tags a fixed-shape model as an arrow; the base gets a null argument whatever parent is passed.
 */
#include "ArrowModel.h"

ArrowModel::ArrowModel(QObject *)
    : FixedShapeModel(nullptr)
{
    setType(FennickTypes::Arrow);
}
