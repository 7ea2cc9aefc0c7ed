#pragma once

#include "FennickTypes.h"

class QPainterPath;
class QSGNode;

// What a stroke smoother needs of the item it draws for: the item's state and
// line alpha, and the operation that turns a painter path into scene-graph
// geometry. Called on the scene-graph render thread while the GUI thread waits.
class StrokeNodeBuilder
{
public:
    virtual ~StrokeNodeBuilder() = default;

    virtual FennickTypes::ShapeState nodeState() const = 0;
    virtual int nodeAlpha() const = 0;
    // Builds the geometry of path into node, or into a new node when node is null;
    // returns the node filled.
    virtual QSGNode *buildPathNode(const QPainterPath &path, QSGNode *node, bool opaque) = 0;
};
