/*
 * Defines the colour that PostItShapeItem and ShapeFactory give to new notes.
 */
#include "PostItModel.h"

const QColor PostItModel::kNoteColor = QColor(QStringLiteral("#ffe401"));

PostItModel::PostItModel(QObject *parent)
    : TextModel(parent)
{
}

PostItModel::~PostItModel() = default;
