#pragma once

#include <QColor>
#include <QPen>

class QPainterPath;
class QSGGeometry;
class QSGGeometryNode;
class QSGNode;

// Turns painter paths into scene-graph triangles. The outline of a stroke is
// triangulated with its winding fill rule, so the inside of a bend stays empty.
// Render thread (or any thread): touches no item.
namespace StrokeGeometry {

// Triangles covering the outline of path stroked with pen (16-bit indices).
// With fillInterior the closed inside of the path is covered as well.
QSGGeometry *triangulate(const QPainterPath &path, const QPen &pen, bool fillInterior);

// The stroke node of an outline kind: fills node (or a new flat-colour
// geometry node when node is null) with the stroke of path. An empty path
// leaves node unchanged.
QSGNode *strokeNode(const QPainterPath &path, QSGNode *node, const QPen &pen, const QColor &color,
                    bool fillInterior);

} // namespace StrokeGeometry
