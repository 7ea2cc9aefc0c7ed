/*
 * Smooths pen input into quadratic curves and turns them into scene-graph nodes. Each new point
 * extends two paths: the whole stroke in the input's coordinates, which takePath hands out, and
 * the open segment shifted by the offset, which updateNode draws. While drawing, closed segments
 * are built once and just the open one is rebuilt; the final update rebuilds them all and drops
 * the points. A reset must come before the next stroke, because its first point relies on a
 * segment being pending.
 */
#include "NoiseReductionSmooth.h"

#include "StrokeNodeBuilder.h"

#include <QSGNode>

namespace {

QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return (b - a) * 0.5 + a;
}

// Winding fill keeps areas filled where the stroke crosses itself.
QPainterPath windingPath()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Scales about the origin, curve control points included, so the curves keep their shape: (10,5)
// times 2 becomes (20,10).
void multiplyElements(QPainterPath &path, double factor)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        path.setElementPositionAt(i, element.x * factor, element.y * factor);
    }
}

} // namespace

NoiseReductionSmooth::NoiseReductionSmooth(QObject *parent)
    : SmoothAlgorithm(parent)
    , m_wholePath(windingPath())
    , m_segmentPath(windingPath())
{
}

void NoiseReductionSmooth::setParameters(const double &factor, const int &stretch, const int &backwardMatch)
{
    m_smoothingFactor = factor;
    m_stretchSize = stretch;
    m_backwardMatch = backwardMatch;
}

void NoiseReductionSmooth::addPoint(const QPointF &point, const QPointF &offset)
{
    // A repeat of the last point is dropped; it would add nothing but a degenerate curve and count
    // towards the segment length.
    if (!m_points.isEmpty() && m_points.constLast() == point)
        return;
    m_points.append(point);
    const int i = m_points.size() - 1;
    m_pathDelivered = false;

    // For the points (0,0), (10,0), (10,10) the first curve runs to (5,0) with control (0,0), the
    // second to (10,5) with control (10,0). The curve thus ends half a step behind the latest
    // point.
    if (i == 0)
        m_wholePath.moveTo(point);
    else
        m_wholePath.quadTo(m_points[i - 1], midpoint(m_points[i - 1], m_points[i]));

    // The split asked for by updateNode happens here, with the next point. If that point has index
    // 50, the new segment starts at the midpoint of points 48 and 49, where the last curve ended.
    if (m_newSegmentPending) {
        // A path holding no more than a moveTo counts as empty and is not kept as a segment.
        if (!m_segmentPath.isEmpty())
            m_closedSegments.append(m_segmentPath);
        m_segmentPath = windingPath();
        m_newSegmentPending = false;
        if (i == 0) {
            m_segmentPath.moveTo(m_points[0] - offset);
            return;
        }
        // Continue where the closed segment ended, so no gap shows between nodes.
        const QPointF start = i >= 2 ? midpoint(m_points[i - 2], m_points[i - 1]) : m_points[i - 1];
        m_segmentPath.moveTo(start - offset);
    }
    m_segmentPath.quadTo(m_points[i - 1] - offset, midpoint(m_points[i - 1], m_points[i]) - offset);
}

// Delivers the path once per change: after a true result it returns false, leaving out untouched,
// until a point is added or the stroke is reset.
bool NoiseReductionSmooth::takePath(QPainterPath &out, const QPointF &offset)
{
    if (m_pathDelivered)
        return false;
    out = m_wholePath.translated(-offset);
    m_pathDelivered = true;
    return true;
}

// Gives the child at index the geometry of path. The builder may reuse the existing node or return
// another, which then takes its place in the order while the old one is deleted. Indexes must be
// visited in ascending order, as a missing node is appended at the end.
QSGNode *NoiseReductionSmooth::segmentNode(StrokeNodeBuilder &item, QSGNode *root, int index,
                                           const QPainterPath &path, bool opaque)
{
    QSGNode *existing = index < root->childCount() ? root->childAtIndex(index) : nullptr;
    QSGNode *node = item.buildPathNode(path, existing, opaque);
    if (node && node != existing) {
        if (existing) {
            root->insertChildNodeAfter(node, existing);
            root->removeChildNode(existing);
            delete existing;
        } else {
            root->appendChildNode(node);
        }
    }
    return node;
}

// Nodes left over from a stroke that was cleared and drawn again.
void NoiseReductionSmooth::dropNodesAfter(QSGNode *root, int count)
{
    while (root->childCount() > count) {
        QSGNode *last = root->lastChild();
        root->removeChildNode(last);
        delete last;
    }
}

QSGNode *NoiseReductionSmooth::updateNode(StrokeNodeBuilder &item, QSGNode *oldNode)
{
    const bool opaque = item.nodeAlpha() == 255;
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        // A new tree holds no geometry, so every closed segment has to be built again.
        m_builtClosedSegments = 0;
    }

    if (item.nodeState() == FennickTypes::Drawed) {
        // A single tap leaves a dot.
        if (m_points.size() == 1 && m_segmentPath.elementCount() > 0) {
            const QPainterPath::Element first = m_segmentPath.elementAt(0);
            // A lone moveTo has no length to draw, so a tiny line is added to it.
            m_segmentPath.lineTo(QPointF(first.x, first.y) + QPointF(0.1, 0.1));
        }
        // The finished stroke may have been moved or scaled: rebuild every segment.
        int index = 0;
        for (const QPainterPath &segment : qAsConst(m_closedSegments))
            segmentNode(item, root, index++, segment, opaque);
        segmentNode(item, root, index, m_segmentPath, opaque);
        dropNodesAfter(root, index + 1);
        m_builtClosedSegments = m_closedSegments.size();
        // Also keeps a repeated update of the finished stroke from adding the dot's line again.
        m_points.clear();
        return root;
    }

    // Nodes of segments closed since the last update receive their final geometry once.
    while (m_builtClosedSegments < m_closedSegments.size()) {
        segmentNode(item, root, m_builtClosedSegments, m_closedSegments.at(m_builtClosedSegments), opaque);
        ++m_builtClosedSegments;
    }
    const int n = m_points.size();
    // Tested per update, not per point: if the count goes from 49 to 51 between two updates, the
    // segment runs on until an update sees a multiple of 50. The open segment stays open for this
    // update, so its index below is still the number of closed ones.
    if (n >= 2 && n % kSegmentPoints == 0)
        m_newSegmentPending = true;
    segmentNode(item, root, m_closedSegments.size(), m_segmentPath, opaque);
    dropNodesAfter(root, m_closedSegments.size() + 1);
    return root;
}

// Leaves the nodes alone; the next updateNode reuses or trims them. The pending flag makes the
// first point open a segment.
void NoiseReductionSmooth::reset()
{
    m_points.clear();
    m_smoothingFactor = 0.9;
    m_stretchSize = 10;
    m_backwardMatch = 2;
    m_pathDelivered = false;
    m_wholePath = windingPath();
    m_segmentPath = windingPath();
    m_closedSegments.clear();
    m_newSegmentPending = true;
    m_builtClosedSegments = 0;
}

void NoiseReductionSmooth::translate(const double &dx, const double &dy)
{
    if (dx == 0.0 && dy == 0.0)
        return;
    for (QPainterPath &segment : m_closedSegments)
        segment.translate(dx, dy);
    m_segmentPath.translate(dx, dy);
    // The nodes of closed segments now hold old geometry; zero makes the next update rebuild them
    // all.
    m_builtClosedSegments = 0;
}

void NoiseReductionSmooth::scale(const double &factor)
{
    if (factor == 1.0)
        return;
    for (QPainterPath &segment : m_closedSegments)
        multiplyElements(segment, factor);
    multiplyElements(m_segmentPath, factor);
    m_builtClosedSegments = 0;
}
