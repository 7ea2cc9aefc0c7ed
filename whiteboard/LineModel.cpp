/*
 * Marks a fixed-shape model as a line; the parent argument is not passed on, so it gives no
 * ownership.
 */
#include "LineModel.h"

LineModel::LineModel(QObject *)
    : FixedShapeModel(nullptr)
{
    setType(FennickTypes::Line);
}
