/*
 * Makes a line hittable by sampling it into points and testing whether one of them lies in a
 * square around the pointer. The samples are built on the first hit test that finds them empty and
 * kept until they are invalidated or rebuilt. A selected line skips them and answers for its whole
 * bounding rectangle.
 */
#include "LineShapeItem.h"

#include "LineModel.h"

namespace {
// Relative comparison per coordinate, to about one part in 1e12, which absorbs the rounding of
// repeated additions; a coordinate of 0 matches only an exact 0.
bool veryClose(const QPointF &a, const QPointF &b)
{
    auto same = [](double x, double y) { return qAbs(x - y) * 1e12 <= qMin(qAbs(x), qAbs(y)); };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}
} // namespace

LineShapeItem::LineShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : FixedShapeItem(parent, model)
{
    setAreaSelectable(false);
}

void LineShapeItem::createModel()
{
    if (!m_model)
        adoptModel(new LineModel);
}

void LineShapeItem::updateHitPath()
{
    m_hitPath = QPainterPath();
    if (!m_model)
        return;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    m_hitPath.moveTo(start);
    // The longer axis sets the step count. From (0,0) to (4,2) it is 4, so each step is (1, 0.5):
    // the loop adds three points, stops at (4,2), and the last lineTo adds that end point.
    const double d = qMax(qAbs(end.x() - start.x()), qAbs(end.y() - start.y()));
    // Coinciding points would divide by zero below; the start alone serves as the sample.
    if (d <= 0) {
        m_hitPath.lineTo(start);
        return;
    }
    const QPointF step = (end - start) / d;
    QPointF p = start + step;
    for (int i = 0; i < int(d) && !veryClose(p, end); ++i) {
        m_hitPath.lineTo(p);
        p += step;
    }
    m_hitPath.lineTo(p);
}

bool LineShapeItem::isInHitArea(QPointF point, int tolerance)
{
    if (!m_model)
        return false;
    if (isSelected())
        return boundingRect().contains(point);
    if (m_hitPath.elementCount() == 0)
        updateHitPath();
    const QRectF square = hitSquare(point, tolerance);
    for (int i = 0; i < m_hitPath.elementCount(); ++i) {
        if (square.contains(QPointF(m_hitPath.elementAt(i))))
            return true;
    }
    return false;
}
