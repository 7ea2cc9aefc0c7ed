/*
 * Tags a fixed-shape model as an ellipse; the base gets a null argument whatever parent is passed.
 */
#include "EllipseModel.h"

EllipseModel::EllipseModel(QObject *)
    : FixedShapeModel(nullptr)
{
    setType(FennickTypes::Ellipse);
}
