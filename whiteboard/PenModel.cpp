/*
 * Keeps a stroke in parallel forms: raw points in canvas coordinates, a path relative to the
 * position, and the smoother's own data. addPoint feeds them all and the frame creator, whose
 * finish moves the position and calls back into translate to shift path and smoother the other
 * way. smoothedPath swaps the path for the smoother's when it delivers one. Resetting and scaling
 * must reach every form, or they drift apart.
 */
#include "PenModel.h"

#include "NoiseReductionSmooth.h"
#include "PenFrameCreator.h"

#include <QJsonArray>
#include <QMutexLocker>

namespace {
const QString kPoints = QStringLiteral("points");
constexpr int kInitialPoints = 250;
} // namespace

PenModel::PenModel(QObject *)
    : ShapeModel(nullptr)
    , m_frameCreator(new PenFrameCreator(this))
    , m_smoother(new NoiseReductionSmooth)
{
    m_path.setFillRule(Qt::WindingFill);
    setType(FennickTypes::Pen);
    m_points.reserve(kInitialPoints);
}

PenModel::~PenModel()
{
    // The smoother has no parent, so it is deleted here; the frame creator is a QObject child and
    // goes with the model.
    delete m_smoother;
}

SmoothAlgorithm *PenModel::smoother() const
{
    return m_smoother;
}

void PenModel::addPoint(const QPointF &point)
{
    if (m_smoother)
        m_smoother->addPoint(point, position());
    m_frameCreator->addPoint(point);
    // Grows by about a fifth, from 250 to 301. The + 1 guarantees growth for tiny sizes, where a
    // fifth is less than one point.
    if (m_points.size() == m_points.capacity())
        m_points.reserve(int(float(m_points.size()) * 1.2f) + 1);
    const QPointF relative = point - position();
    {
        QMutexLocker locker(&m_lock);
        if (m_started) {
            const QPointF previous = m_points.constLast() - position();
            // Each curve bends at the previous point and ends halfway to the new one, so
            // neighbours join smoothly: points at 0, 10 and 20 give curves ending at 5 and 15.
            m_path.quadTo(previous, (relative - previous) * 0.5 + previous);
        } else {
            m_started = true;
            m_path.moveTo(relative);
        }
    }
    // Appended last, because the curve above takes constLast as the point before this one.
    m_points.append(point);
}

void PenModel::setSmoothParameters(const double &factor, const int &stretch, const int &backwardMatch)
{
    m_smoother->setParameters(factor, stretch, backwardMatch);
}

void PenModel::reservePoints(int count)
{
    m_points.reserve(count);
}

void PenModel::finishFrame()
{
    m_frameCreator->finish();
}

void PenModel::translate(const double &dx, const double &dy)
{
    translatePath(dx, dy);
    Q_EMIT translated(dx, dy);
}

void PenModel::translatePath(const double &dx, const double &dy)
{
    m_smoother->translate(dx, dy);
    QMutexLocker locker(&m_lock);
    m_path.translate(dx, dy);
}

bool PenModel::appendDot()
{
    if (m_points.isEmpty() || m_points.size() > 2)
        return false;
    // One unit away in both directions: a single click has a path with only a moveTo, which would
    // draw nothing.
    const QPointF dot = m_points.constLast() - position() + QPointF(1, 1);
    QMutexLocker locker(&m_lock);
    const int count = m_path.elementCount();
    // Asked again for the same stroke, the dot is there already.
    if (count > 0 && m_path.elementAt(count - 1).isLineTo() && QPointF(m_path.elementAt(count - 1)) == dot)
        return true;
    m_path.lineTo(dot);
    return true;
}

QPainterPath PenModel::smoothedPath()
{
    QPainterPath whole;
    if (m_smoother->takePath(whole, position())) {
        {
            // Released before finishFrame, which reaches translatePath and takes this same
            // non-recursive lock.
            QMutexLocker locker(&m_lock);
            m_path = whole;
        }
        // Finishing the frame brings the size up to date. The position stays
        // where it was, so the move it made to the path is undone as well: the
        // path must stay relative to the position also in a stroke still drawn.
        const QPointF remembered = position();
        finishFrame();
        // With the position at 100 and the box starting at 80, finishing shifts the path by +20;
        // moved is -20 and cancels that once the position is 100 again.
        const QPointF moved = position() - remembered;
        setPosition(remembered);
        translatePath(moved.x(), moved.y());
    }
    appendDot();
    QMutexLocker locker(&m_lock);
    return m_path;
}

bool PenModel::closeDot()
{
    return appendDot();
}

void PenModel::resetStroke()
{
    m_started = false;
    {
        QMutexLocker locker(&m_lock);
        m_path = QPainterPath();
        // A new path starts with the odd-even rule, so the winding rule of the constructor is set
        // again.
        m_path.setFillRule(Qt::WindingFill);
    }
    m_points.clear();
    m_frameCreator->reset();
    m_smoother->reset();
}

void PenModel::applyScale(const double &factor, bool keepPosition)
{
    ShapeModel::applyScale(factor, keepPosition);
    m_smoother->scale(factor);
    int count;
    {
        QMutexLocker locker(&m_lock);
        count = m_path.elementCount();
    }
    for (int i = 0; i < count; ++i) {
        QPainterPath::Element element;
        {
            QMutexLocker locker(&m_lock);
            element = m_path.elementAt(i);
        }
        QMutexLocker locker(&m_lock);
        // Elements are relative to the position, so the stroke scales around it. Curve control
        // points are elements too, which keeps the curves' form.
        m_path.setElementPositionAt(i, element.x * factor, element.y * factor);
    }
    for (QPointF &point : m_points)
        point *= factor;
}

void PenModel::emitAllChanged()
{
    ShapeModel::emitAllChanged();
}

void PenModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    QJsonArray points;
    for (const QPointF &point : m_points)
        points.append(ShapeJson::pointToJson(point));
    json.insert(kPoints, points);
}

void PenModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    // Remains only if there are no points; otherwise finishFrame replaces it with the box.
    storeSize(QSizeF(1000, 1000));
    const QPointF start = position();
    const QJsonArray points = json.value(kPoints).toArray();
    if (points.isEmpty())
        return;
    reservePoints(points.size());
    for (const QJsonValue &point : points)
        addPoint(ShapeJson::pointFromJson(point));
    finishFrame();
    // The points are where the stroke was drawn; the position is where it
    // is now. A stroke moved since is built again from its points moved as
    // far, so it appears at its position rather than where it was drawn.
    const QPointF moved = start - position();
    if (!moved.isNull()) {
        resetStroke();
        // Set before the points go in, since addPoint makes the path relative to the current
        // position. A stroke drawn from 100 and saved at 150 has moved by 50, so its new box
        // starts at 150.
        setPosition(start);
        for (const QJsonValue &point : points)
            addPoint(ShapeJson::pointFromJson(point) + moved);
        finishFrame();
    }
    setPathOffset(position() - start);
    setPosition(start);
    m_smoother->translate(m_pathOffset.x(), m_pathOffset.y());
}

void PenModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    QVariantList points;
    QMutexLocker locker(&m_lock);
    // These are path elements relative to the position, control points included, unlike the raw
    // points of the JSON form; fromVariantMap joins them with straight lines.
    for (int i = 0; i < m_path.elementCount(); ++i)
        points.append(QPointF(m_path.elementAt(i)));
    map.insert(kPoints, points);
}

void PenModel::fromVariantMap(const QVariantMap &map, bool *ok)
{
    ShapeModel::fromVariantMap(map, ok);
    const QVariantList points = map.value(kPoints).toList();
    if (!points.isEmpty()) {
        m_started = true;
        QMutexLocker locker(&m_lock);
        m_path.moveTo(points.first().toPointF());
        for (int i = 1; i < points.size(); ++i)
            m_path.lineTo(points.at(i).toPointF());
    }
}
