/*
 * Grows a box around the points given to addPoint, starting from an inverted one that the first
 * point replaces, and finish lays the model's frame over it.
 */
#include "PenFrameCreator.h"

#include "PenModel.h"

#include <limits>

namespace {
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kMargin = 18 * 1.5;
} // namespace

PenFrameCreator::PenFrameCreator(PenModel *model)
    : QObject(model)
    , m_model(model)
{
    reset();
}

void PenFrameCreator::addPoint(const QPointF &point)
{
    const double margin = kMargin * m_model->scale();
    m_minX = qMin(m_minX, point.x() - margin);
    m_minY = qMin(m_minY, point.y() - margin);
    m_maxX = qMax(m_maxX, point.x() + margin);
    m_maxY = qMax(m_maxY, point.y() + margin);
}

void PenFrameCreator::reset()
{
    m_minX = kLargest;
    m_minY = kLargest;
    m_maxX = -kLargest;
    m_maxY = -kLargest;
}

void PenFrameCreator::finish()
{
    if (m_minX > m_maxX || m_minY > m_maxY)
        return; // no point seen: there is no box to move onto
    const QPointF old = m_model->position();
    m_model->setPosition(QPointF(m_minX, m_minY));
    m_model->setSize(QSizeF(m_maxX - m_minX, m_maxY - m_minY));
    // The path is relative to the position: when that goes from 100 to 80, the path must shift by
    // +20 to stay in place.
    m_model->translate(old.x() - m_minX, old.y() - m_minY);
}
