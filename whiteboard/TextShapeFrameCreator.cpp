/*
 * Keeps the first point as a fixed anchor and refits the model's frame around it on each further
 * point.
 */
#include "TextShapeFrameCreator.h"

#include "TextModel.h"

#include <limits>

namespace {
constexpr double kUnset = std::numeric_limits<double>::max();
constexpr double kMargin = 18;
} // namespace

TextShapeFrameCreator::TextShapeFrameCreator(TextModel *model)
    : QObject(model)
    , m_anchor(kUnset, kUnset)
    , m_model(model)
{
}

void TextShapeFrameCreator::addPoint(const QPointF &point)
{
    if (m_anchor == QPointF(kUnset, kUnset))
        m_anchor = point;
    // Taking the minimum lets a drag go in any direction: anchor (100, 50) and point (40, 90) give
    // position (22, 32) and size 96 by 76.
    m_model->setPosition(QPointF(qMin(m_anchor.x(), point.x()) - kMargin, qMin(m_anchor.y(), point.y()) - kMargin));
    m_model->setSize(QSizeF(qAbs(m_anchor.x() - point.x()) + 2 * kMargin, qAbs(m_anchor.y() - point.y()) + 2 * kMargin));
}
