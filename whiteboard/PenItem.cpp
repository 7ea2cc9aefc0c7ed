#include "PenItem.h"

#include "SmoothAlgorithm.h"
#include "StrokeGeometry.h"

#include <limits>

namespace {
// No input point can be the smallest normal float, so it marks "no point yet".
const QPointF kNoPoint(std::numeric_limits<float>::min(), std::numeric_limits<float>::min());
} // namespace

PenItem::PenItem(QQuickItem *parent, PenModel *model)
    : PenShapeItem(parent, model)
    , m_lastPoint(kNoPoint)
{
    m_requirePoints = false;
}

void PenItem::addPoint(const QPointF &point)
{
    if (m_lastPoint != kNoPoint && point == m_lastPoint)
        return;
    m_lastPoint = point;
    if (m_surface)
        m_surface->addPoint(point);
    // No task worker is ever attached to a pen item: the model takes the point here.
    if (m_model) {
        m_model->addPoint(point);
        repaint();
    }
}

void PenItem::finishShape()
{
    if (!m_model)
        return;
    if (m_model->closeDot())
        repaint();
    m_model->finishFrame();
    Q_EMIT shapeEnded();
}

void PenItem::bindModel()
{
    PenShapeItem::bindModel();
    if (!m_model)
        return;
    // A finished, moved or scaled stroke rebuilds its segment nodes.
    connect(m_model, &ShapeModel::currentStateChanged, this, [this] { repaint(); });
    connect(m_model, &PenModel::translated, this, [this] { repaint(); });
    connect(m_model, &ShapeModel::sizeChanged, this, [this] { repaint(); });
}

IShape *PenItem::detachSurface()
{
    IShape *surface = m_surface;
    m_surface = nullptr;
    return surface;
}

void PenItem::clearDrawing()
{
    if (!m_model)
        return;
    m_model->resetStroke();
    m_lastPoint = kNoPoint;
    repaint();
}

void PenItem::refreshSnapshot()
{
    m_paintPen = QPen(QBrush(lineColor()), lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    m_paintState = currentState();
}

QSGNode *PenItem::buildPathNode(const QPainterPath &path, QSGNode *node, bool)
{
    return StrokeGeometry::strokeNode(path, node, m_paintPen, m_paintPen.color(), false);
}

QSGNode *PenItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!m_model || !m_model->smoother()) {
        delete oldNode;
        return nullptr;
    }
    return m_model->smoother()->updateNode(*this, oldNode);
}
