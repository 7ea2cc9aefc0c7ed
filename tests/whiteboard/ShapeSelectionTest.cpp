/*
 * Groups shapes on a bare QQuickItem that stands in for the canvas, then checks what a drag, a
 * pinch, a recolour, a removal and a state change do to the group and its members. Before each
 * test init() creates three finished shapes, and the test itself calls makeGroup() to put them in
 * a group. Results are read from the shapes' models, from their items and from signal spies.
 * cleanup() takes the group apart before anything is deleted, so a test may end with the group
 * full or already emptied.
 */
#include "GroupedShape.h"
#include "RectangleModel.h"
#include "ShapeFactory.h"

#include "TestMain.h"

#include <QQuickItem>

#include <memory>

namespace {

QRectF modelRect(const IShape *shape)
{
    return QRectF(shape->model()->position(), shape->model()->size());
}

bool closeTo(const QRectF &a, const QRectF &b)
{
    // The tolerance is absolute, so it also works for coordinates at or near zero, where a
    // relative comparison would be far too strict.
    auto near = [](double x, double y) { return qAbs(x - y) < 1e-6; };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class ShapeSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void membersMoveAndScaleTogether();
    void recolourReachesEveryMember();
    void dragToTheSamePlaceEmitsNothing();
    void removingANonMember();
    void frameHiddenWhileSelected();

private:
    void makeGroup();

    std::unique_ptr<QQuickItem> m_canvas;
    QList<IShape *> m_members;
    // Null until makeGroup() runs and null again after cleanup(), which tests it before taking the
    // group apart.
    GroupedShape *m_group = nullptr;
};

void ShapeSelectionTest::init()
{
    m_canvas = std::make_unique<QQuickItem>();
    ShapeFactory &factory = ShapeFactory::instance();
    // Gives every shape the same life: style and position first, then its points, then
    // finishShape(), and the Drawed state last. The tests expect members to return to that state
    // when they leave the group.
    auto add = [&](FennickTypes::ShapeType type, QVector<QPointF> points) {
        IShape *shape = factory.createItemForType(type, m_canvas.get());
        shape->setLineWidth(4);
        shape->setShapePosition(QPointF(0, 0));
        for (const QPointF &p : points)
            shape->addPoint(p);
        shape->finishShape();
        shape->setCurrentState(FennickTypes::Drawed);
        m_members << shape;
    };
    add(FennickTypes::Rectangle, {{100, 100}, {220, 180}});
    add(FennickTypes::Ellipse, {{300, 150}, {380, 260}});
    add(FennickTypes::Pen, {{150, 300}, {200, 320}, {260, 310}});
}

void ShapeSelectionTest::cleanup()
{
    // Members leave the group first, so the group is deleted empty and qDeleteAll() remains the
    // one place that deletes the members. The canvas goes last because the shapes and the group
    // were created with it as parent.
    if (m_group) {
        for (IShape *member : m_group->children())
            m_group->removeChild(member, true);
    }
    delete m_group;
    m_group = nullptr;
    qDeleteAll(m_members);
    m_members.clear();
    m_canvas.reset();
}

void ShapeSelectionTest::makeGroup()
{
    m_group = new GroupedShape(m_canvas.get());
    m_group->createModel();
    // Starts as a null rectangle, which united() ignores, so the first member's rectangle sets the
    // bounds and the others can just widen them. The group gets this frame before any member is
    // added.
    QRectF bounds;
    for (IShape *member : qAsConst(m_members))
        bounds = bounds.united(member->shapeRect());
    m_group->setShapeX(bounds.x());
    m_group->setShapeY(bounds.y());
    m_group->setShapeWidth(bounds.width());
    m_group->setShapeHeight(bounds.height());
    for (IShape *member : qAsConst(m_members))
        m_group->addChild(member);
}

void ShapeSelectionTest::membersMoveAndScaleTogether()
{
    QVector<QRectF> before;
    for (IShape *member : qAsConst(m_members))
        before << modelRect(member);
    makeGroup();
    QCOMPARE(m_group->model()->type(), FennickTypes::GroupedShape);
    for (IShape *member : qAsConst(m_members)) {
        QCOMPARE(member->currentState(), FennickTypes::Grouped);
        QCOMPARE(member->parentItem(), m_group);
        // Members now sit in the group's coordinates while their models stay in canvas
        // coordinates. An unscaled member at (50, 200) inside a group at (100, 100) must have the
        // model position (150, 300).
        QCOMPARE(member->mapToItem(m_canvas.get(), QPointF(0, 0)), member->model()->position());
    }

    QSignalSpy groupMoved(m_group, &IShape::trasformed);
    QSignalSpy membersMoved(m_group, &IShape::multipleTrasformed);
    QSignalSpy memberMoved(m_members.first(), &IShape::trasformed);
    const QPointF shift(50, 30);
    // dragFinished() takes the target position, not the distance, so the shift is added to where
    // the group is now.
    m_group->dragFinished(m_group->position() + shift);
    QCOMPARE(groupMoved.count(), 1);
    QCOMPARE(membersMoved.count(), 1);
    QCOMPARE(memberMoved.count(), 0); // members update their models silently
    QCOMPARE(membersMoved.first().at(0).value<QList<QUuid>>().size(), 3);

    // Read after the drag and before the pinch, since the pinch must leave the centre where it is.
    const QPointF centre = QRectF(m_group->model()->position(), m_group->model()->size()).center();
    m_group->pinchFinished(2.0, 0.0);
    QCOMPARE(membersMoved.count(), 2);
    QCOMPARE(QRectF(m_group->model()->position(), m_group->model()->size()).center(), centre);

    for (IShape *member : m_group->children())
        QVERIFY(m_group->removeChild(member, true));
    QVERIFY(m_group->isEmpty());

    for (int i = 0; i < m_members.size(); ++i) {
        IShape *member = m_members[i];
        QCOMPARE(member->parentItem(), m_canvas.get());
        QCOMPARE(member->currentState(), FennickTypes::Drawed);
        const QRectF moved = before[i].translated(shift);
        // Doubling about the centre doubles each corner's distance from it. With the centre at
        // (100, 100), a corner at (80, 90) goes to (60, 80), and the size doubles as well.
        const QRectF expected(centre + (moved.topLeft() - centre) * 2, moved.size() * 2);
        QVERIFY2(closeTo(modelRect(member), expected),
                 qPrintable(describe(modelRect(member)) + " != " + describe(expected)));
        QCOMPARE(QRectF(member->position(), member->size()), modelRect(member));
    }
}

void ShapeSelectionTest::recolourReachesEveryMember()
{
    makeGroup();
    const QColor groupColour = m_group->model()->lineColor();
    m_group->setLineColor(Qt::magenta);
    m_group->setLineWidth(9);
    for (IShape *member : qAsConst(m_members)) {
        QCOMPARE(member->lineColor(), QColor(Qt::magenta));
        QCOMPARE(member->lineWidth(), 9);
    }
    // The group passes the colour on to its members but keeps its own model's colour, which was
    // read before the change.
    QCOMPARE(m_group->model()->lineColor(), groupColour);
}

void ShapeSelectionTest::dragToTheSamePlaceEmitsNothing()
{
    makeGroup();
    const QPointF target = m_group->position() + QPointF(10, 10);
    m_group->dragFinished(target);
    // The spies are created after the first drag, so they count just the second one, which ends
    // where the group already is.
    QSignalSpy groupMoved(m_group, &IShape::trasformed);
    QSignalSpy membersMoved(m_group, &IShape::multipleTrasformed);
    m_group->dragFinished(target);
    QCOMPARE(groupMoved.count(), 0);
    QCOMPARE(membersMoved.count(), 0);
}

void ShapeSelectionTest::removingANonMember()
{
    makeGroup();
    // Parented to the group but never passed to addChild(), so it looks like a member without
    // being one. removeChild() must return false and still hand it back to the canvas in the
    // Drawed state. It is not in m_members, so the test deletes it itself.
    IShape *outsider = ShapeFactory::instance().createItemForType(FennickTypes::Line, m_group);
    outsider->setCurrentState(FennickTypes::Grouped);
    QVERIFY(!m_group->removeChild(outsider, true));
    QCOMPARE(outsider->parentItem(), m_canvas.get());
    QCOMPARE(outsider->currentState(), FennickTypes::Drawed);
    QCOMPARE(m_group->children().size(), 3);
    delete outsider;
}

void ShapeSelectionTest::frameHiddenWhileSelected()
{
    makeGroup();
    QVERIFY(!m_group->isFrameHidden());
    m_group->setCurrentState(FennickTypes::Selected);
    QVERIFY(m_group->isFrameHidden());
    m_group->setCurrentState(FennickTypes::Drawed);
    QVERIFY(!m_group->isFrameHidden());
    QVERIFY(m_group->isDrawn());
    QVERIFY(!m_group->pinchEnabled());
    QCOMPARE(m_group->maxRotation(), 0.0);
}

CASTWELL_TEST_GUI_MAIN(ShapeSelectionTest)
#include "ShapeSelectionTest.moc"
