/*
 * Maps a shape kind to its model class and its item class. Stored shapes pass through create,
 * which fills a model from JSON, and then createItem, which wraps that model; createItemForType
 * starts from the kind alone and lets the item make its own model. Both item paths finish in the
 * same order: createModel, bindModel, setType, emitAllChanged. A new kind that is both stored and
 * shown needs a case in create and in itemFor.
 */
#include "ShapeFactory.h"

#include "ArrowItem.h"
#include "ArrowModel.h"
#include "EllipseItem.h"
#include "EllipseModel.h"
#include "ImageItem.h"
#include "ImageModel.h"
#include "LineItem.h"
#include "LineModel.h"
#include "OfficeDocumentItem.h"
#include "OfficeDocumentModel.h"
#include "PenItem.h"
#include "PenModel.h"
#include "PostItItem.h"
#include "PostItModel.h"
#include "RectangleItem.h"
#include "RectangleModel.h"
#include "TextItem.h"
#include "TextModel.h"
#include "WhiteboardLog.h"

namespace {
const QString kType = QStringLiteral("type");
const QString kUrl = QStringLiteral("url");

// The item class of a kind, handed the model cast to the class it shows
// (null when the model is of another class; the item then makes its own).
IShape *itemFor(FennickTypes::ShapeType type, ShapeModel *model, QQuickItem *parent)
{
    // Some kinds share an item class, so the class alone does not tell the kind; the callers set
    // it afterwards. A null model passes through qobject_cast as null, which createItemForType
    // relies on.
    switch (type) {
    case FennickTypes::Pen:
    case FennickTypes::Highlight:
    case FennickTypes::Eraser:
        return new PenItem(parent, qobject_cast<PenModel *>(model));
    case FennickTypes::Rectangle:
    case FennickTypes::EraseSelection:
        // The cast asks for the base FixedShapeModel, so another fixed-shape model is accepted
        // here as well.
        return new RectangleItem(parent, qobject_cast<FixedShapeModel *>(model));
    case FennickTypes::Ellipse:
        return new EllipseItem(parent, qobject_cast<FixedShapeModel *>(model));
    case FennickTypes::Line:
        return new LineItem(parent, qobject_cast<FixedShapeModel *>(model));
    case FennickTypes::Arrow:
        return new ArrowItem(parent, qobject_cast<FixedShapeModel *>(model));
    case FennickTypes::Image:
        return new ImageItem(parent, qobject_cast<ImageModel *>(model));
    case FennickTypes::Text:
        return new TextItem(parent, qobject_cast<TextModel *>(model));
    case FennickTypes::PostIt:
        return new PostItItem(parent, qobject_cast<TextModel *>(model));
    case FennickTypes::OfficeDocument:
        return new OfficeDocumentItem(parent, qobject_cast<OfficeDocumentModel *>(model));
    default:
        return nullptr;
    }
}
} // namespace

ShapeFactory &ShapeFactory::instance()
{
    static ShapeFactory factory;
    return factory;
}

void ShapeFactory::setSmoothAlgorithm(int algorithm)
{
    if (algorithm == FennickTypes::NoiseReductionSmooth)
        m_smoothAlgorithm = FennickTypes::NoiseReductionSmooth;
}

ShapeModel *ShapeFactory::create(const QJsonObject &json) const
{
    // A missing or non-numeric type reads as 0.
    const int type = json.value(kType).toInt(0);
    ShapeModel *model = nullptr;
    switch (type) {
    case FennickTypes::Pen:
    case FennickTypes::Highlight:
    case FennickTypes::Eraser:
        model = new PenModel;
        break;
    case FennickTypes::Rectangle:
    case FennickTypes::EraseSelection:
        model = new RectangleModel;
        break;
    case FennickTypes::Ellipse:
        model = new EllipseModel;
        break;
    case FennickTypes::Line:
        model = new LineModel;
        break;
    case FennickTypes::Arrow:
        model = new ArrowModel;
        break;
    case FennickTypes::Image:
        model = json.contains(kUrl) ? new ImageModel(json.value(kUrl).toString()) : new ImageModel;
        break;
    case FennickTypes::Text:
        model = new TextModel;
        break;
    case FennickTypes::PostIt: {
        auto *note = new PostItModel;
        // Kind and colour are set before fromJson runs below, so they serve as defaults and what
        // it reads from the object comes last.
        note->setType(FennickTypes::PostIt);
        note->setBackgroundColor(PostItModel::kNoteColor);
        model = note;
        break;
    }
    case FennickTypes::OfficeDocument:
        model = new OfficeDocumentModel;
        break;
    default:
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Error parsing model: %1").arg(type));
        return nullptr;
    }
    model->fromJson(json);
    return model;
}

IShape *ShapeFactory::createItem(ShapeModel *model, QQuickItem *parent) const
{
    if (!model)
        return nullptr;
    IShape *item = itemFor(model->type(), model, parent);
    // The model is not deleted on this path; it stays with the caller.
    if (!item)
        return nullptr;
    // Read now because the model may be deleted a few lines below.
    const FennickTypes::ShapeType type = model->type();
    if (!item->model()) {
        // A model of the wrong class for its kind: the item shows a fresh one instead.
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Model class does not fit kind %1").arg(int(type)));
        // The failed cast gave the item null, so it holds no pointer to this model. The caller's
        // pointer is dead from here on.
        delete model;
    }
    // Gives a model to an item that has none; PostItShapeItem and RectangleShapeItem, for example,
    // return early when they already hold one.
    item->createModel();
    item->bindModel();
    // A fresh model starts with the kind of its class: for EraseSelection the item makes a
    // RectangleModel, which says Rectangle until this line corrects it.
    item->setType(type);
    // Has to follow bindModel, since signals sent before the connections exist would not reach the
    // item.
    item->model()->emitAllChanged();
    return item;
}

IShape *ShapeFactory::createItemForType(const FennickTypes::ShapeType &type, QQuickItem *parent) const
{
    // With no model passed in, the item starts empty and createModel below makes one; it must run
    // before bindModel, which needs a model to connect to.
    IShape *item = itemFor(type, nullptr, parent);
    if (!item)
        return nullptr;
    item->createModel();
    item->bindModel();
    item->setType(type);
    // The item takes every value of its fresh model now, not at its next change.
    item->model()->emitAllChanged();
    return item;
}
