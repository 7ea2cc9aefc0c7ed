/*
 * Turns a stream of input points into the frame of a two-point shape and rewrites the model's
 * position, size and both end points after each one.
 */
#include "ShapeFrameCreator.h"

#include "FixedShapeModel.h"

#include <limits>

namespace {
constexpr double kUnset = std::numeric_limits<double>::max();
constexpr double kMaxWidth = 2560;
constexpr double kMaxHeight = 1440;
constexpr double kMargin = 36;

// Limits one axis on its own and keeps the direction: anchor 100, value 3000 and span 2560 give
// 2660.
double clampedTo(double anchor, double value, double span)
{
    if (qAbs(anchor - value) <= span)
        return value;
    return value > anchor ? anchor + span : anchor - span;
}
} // namespace

ShapeFrameCreator::ShapeFrameCreator(FixedShapeModel *model)
    : QObject(model)
    , m_anchor(kUnset, kUnset)
    , m_model(model)
{
}

void ShapeFrameCreator::addPoint(const QPointF &point)
{
    if (m_anchor == QPointF(kUnset, kUnset))
        m_anchor = point;
    const QPointF end(clampedTo(m_anchor.x(), point.x(), kMaxWidth), clampedTo(m_anchor.y(), point.y(), kMaxHeight));
    // Anchor (100, 100) and end (50, 300) give position (14, 64), size 122 x 272 and
    // frame-relative points (86, 36) and (36, 236).
    const QPointF position(qMin(m_anchor.x(), end.x()) - kMargin, qMin(m_anchor.y(), end.y()) - kMargin);
    m_model->setPosition(position);
    m_model->setSize(QSizeF(qAbs(m_anchor.x() - end.x()) + 2 * kMargin, qAbs(m_anchor.y() - end.y()) + 2 * kMargin));
    m_model->setStartPoint(m_anchor - position);
    m_model->setEndPoint(end - position);
}
