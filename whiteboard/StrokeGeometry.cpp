/*
 * Strokes a painter path into an outline, cuts that outline into triangles and puts them into a
 * flat-colour scene-graph node. strokeNode keeps the node and its material from call to call, but
 * replaces the geometry through triangulate whenever the path is not empty. The node owns both
 * material and geometry, so deleting it frees them.
 */
#include "StrokeGeometry.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <private/qtriangulator_p.h>

#include <cstring>

namespace StrokeGeometry {

QSGGeometry *triangulate(const QPainterPath &path, const QPen &pen, bool fillInterior)
{
    QPainterPathStroker stroker(pen);
    // Pens thinner than one unit are stroked at width 1: 0.4 becomes 1, while 3 stays 3.
    stroker.setWidth(qMax<qreal>(1.0, pen.widthF()));
    QPainterPath outline = stroker.createStroke(path);
    if (fillInterior)
        outline = outline.united(path);
    outline.setFillRule(Qt::WindingFill);

    const QTriangleSet triangles = qTriangulate(outline, QTransform(), 1.0, false);
    // The triangulator returns a flat list of x and y values, so 8 values make 4 vertices.
    const int vertexCount = triangles.vertices.size() / 2;
    const int indexCount = triangles.indices.size();
    // The index type of the geometry must match that of the triangulator, because the indices are
    // copied below as raw bytes: 6 indices take 12 bytes as 16-bit values and 24 as 32-bit ones.
    const bool wide = triangles.indices.type() == QVertexIndexVector::UnsignedInt;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount, indexCount,
                                     wide ? QSGGeometry::UnsignedIntType : QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    geometry->setLineWidth(float(pen.widthF()));
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < vertexCount; ++i)
        vertices[i].set(float(triangles.vertices.at(2 * i)), float(triangles.vertices.at(2 * i + 1)));
    if (indexCount > 0) {
        const size_t bytes = size_t(indexCount) * (wide ? sizeof(quint32) : sizeof(quint16));
        std::memcpy(geometry->indexData(), triangles.indices.data(), bytes);
    }
    return geometry;
}

QSGNode *strokeNode(const QPainterPath &path, QSGNode *node, const QPen &pen, const QColor &color,
                    bool fillInterior)
{
    if (path.isEmpty())
        return node;
    // The unchecked casts here and on the material hold only for a node that an earlier call of
    // this function made.
    auto *geometryNode = static_cast<QSGGeometryNode *>(node);
    if (!geometryNode) {
        geometryNode = new QSGGeometryNode;
        auto *material = new QSGFlatColorMaterial;
        geometryNode->setMaterial(material);
        geometryNode->setFlag(QSGNode::OwnsMaterial);
    }
    auto *material = static_cast<QSGFlatColorMaterial *>(geometryNode->material());
    if (material->color() != color) {
        material->setColor(color);
        geometryNode->markDirty(QSGNode::DirtyMaterial);
    }
    // Once OwnsGeometry is set, setGeometry deletes the geometry it replaces, so repeated calls do
    // not pile up old triangles.
    geometryNode->setGeometry(triangulate(path, pen, fillInterior));
    geometryNode->setFlag(QSGNode::OwnsGeometry);
    geometryNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return geometryNode;
}

} // namespace StrokeGeometry
