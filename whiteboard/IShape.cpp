#include "IShape.h"

namespace {
// The value types travel through queued connections of the canvas and the engine.
const int kRegistered = [] {
    qRegisterMetaType<ShapeProperties>("ShapeProperties");
    qRegisterMetaType<ShapeTransform>("ShapeTransform");
    qRegisterMetaType<ShapeResize>("ShapeResize");
    qRegisterMetaType<QList<ShapeTransform>>("QList<ShapeTransform>");
    qRegisterMetaType<QList<QUuid>>("QList<QUuid>");
    return 0;
}();
} // namespace

IShape::IShape(QQuickItem *parent)
    : QQuickItem(parent)
{
    Q_UNUSED(kRegistered);
}

IShape::~IShape() = default;
