/*
 * Checks the JSON text that a live action sink hands to its transport. A recording subclass
 * overrides send(), so each sendXxx() call leaves its finished message in a list instead of going
 * out. The data table pairs one call with the exact text expected, and a separate test covers the
 * start message, which needs a real pen item to take its style and id from. The comparisons are on
 * whole strings, so key order, number format and the number of messages all count.
 */
#include "LiveActionSink.h"
#include "ShapeFactory.h"
#include "IShape.h"

#include "TestMain.h"

#include <QQuickItem>

#include <functional>
#include <memory>

namespace {
// Two different ids let the group rows show that both are written and in the order they were
// passed.
const QByteArray kId("{6d1f3c8e-2b1a-4c3e-9a55-0f7e2d9b1c42}");
const QByteArray kOther("{0b2c4d6e-8f10-4a12-b314-c516d718e920}");

// The base class builds the text and calls send() with it. Keeping a list rather than the last
// string means that a call which sends twice, or not at all, is noticed.
class RecordingSink : public LiveActionSink
{
public:
    void send(const QString &message) override { messages.append(message); }
    QStringList messages;
};
} // namespace

// QTest stores column values in QVariant, which needs the function type registered as a metatype
// before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(std::function<void(LiveActionSink &)>)

class LiveActionSinkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEachAction_data();
    void writesEachAction();
    void shapeStartCarriesTheShapesStyle();
};

void LiveActionSinkTest::writesEachAction_data()
{
    using Send = std::function<void(LiveActionSink &)>;
    QTest::addColumn<Send>("send");
    QTest::addColumn<QString>("expected");

    const QString id = QString::fromLatin1(kId);
    const QString other = QString::fromLatin1(kOther);
    // The expected keys stand in alphabetical order with no spaces, for example action, type,
    // uuid, x, y. A new field has to be slotted in at its sorted place here, not appended.
    QTest::newRow("remove") << Send([](LiveActionSink &s) { s.sendRemove(kId); })
                            << QStringLiteral("{\"action\":15,\"uuid\":\"%1\"}").arg(id);
    QTest::newRow("lock") << Send([](LiveActionSink &s) { s.sendLock(kId); })
                          << QStringLiteral("{\"action\":11,\"uuid\":\"%1\"}").arg(id);
    QTest::newRow("unlock") << Send([](LiveActionSink &s) { s.sendUnlock(kId); })
                            << QStringLiteral("{\"action\":13,\"uuid\":\"%1\"}").arg(id);
    QTest::newRow("group lock") << Send([](LiveActionSink &s) { s.sendGroupLock({kId, kOther}); })
                                << QStringLiteral("{\"action\":12,\"uuid\":[\"%1\",\"%2\"]}").arg(id, other);
    // A group of one id is still written as an array, which keeps it distinct from the plain
    // string of a single unlock.
    QTest::newRow("group unlock") << Send([](LiveActionSink &s) { s.sendGroupUnlock({kId}); })
                                  << QStringLiteral("{\"action\":14,\"uuid\":[\"%1\"]}").arg(id);
    QTest::newRow("shape update")
        << Send([](LiveActionSink &s) { s.sendShapeUpdate(kId, FennickTypes::Pen, QPointF(10.5, 20)); })
        << QStringLiteral("{\"action\":1,\"type\":1,\"uuid\":\"%1\",\"x\":10.5,\"y\":20}").arg(id);
    QTest::newRow("shape end")
        << Send([](LiveActionSink &s) { s.sendShapeEnd(kId, FennickTypes::Arrow, QPointF(-3, 4)); })
        << QStringLiteral("{\"action\":2,\"type\":6,\"uuid\":\"%1\",\"x\":-3,\"y\":4}").arg(id);
    QTest::newRow("position update")
        << Send([](LiveActionSink &s) { s.sendPositionUpdate(kId, 15, QPointF(1, 2)); })
        << QStringLiteral("{\"action\":3,\"type\":15,\"uuid\":\"%1\",\"x\":1,\"y\":2}").arg(id);
    QTest::newRow("group position update")
        << Send([](LiveActionSink &s) { s.sendGroupPositionUpdate({kId, kOther}, 11, QPointF(7, 8)); })
        << QStringLiteral("{\"action\":4,\"type\":11,\"uuid\":[\"%1\",\"%2\"],\"x\":7,\"y\":8}").arg(id, other);
    QTest::newRow("position end")
        << Send([](LiveActionSink &s) { s.sendPositionEnd(kId, 8, QPointF(5, 6)); })
        << QStringLiteral("{\"action\":5,\"type\":8,\"uuid\":\"%1\",\"x\":5,\"y\":6}").arg(id);
    // The group end carries ids and type but no x and y, unlike the end of a single move above it.
    QTest::newRow("group position end")
        << Send([](LiveActionSink &s) { s.sendGroupPositionEnd({kId}, 11); })
        << QStringLiteral("{\"action\":6,\"type\":11,\"uuid\":[\"%1\"]}").arg(id);
    QTest::newRow("size update")
        << Send([](LiveActionSink &s) { s.sendSizeUpdate(kId, 16, QSizeF(300, 250.5)); })
        << QStringLiteral("{\"action\":7,\"height\":250.5,\"type\":16,\"uuid\":\"%1\",\"width\":300}").arg(id);
    // The single-precision 0.1 widened, not the double 0.1.
    QTest::newRow("transform update")
        << Send([](LiveActionSink &s) { s.sendTransformUpdate(kId, 8, 0.1f, 2.0f); })
        << QStringLiteral("{\"action\":8,\"rotate\":0.10000000149011612,\"scale\":2,\"type\":8,\"uuid\":\"%1\"}")
               .arg(id);
    QTest::newRow("transform end")
        << Send([](LiveActionSink &s) { s.sendTransformEnd(kId, 8, 45.0f, 0.5f); })
        << QStringLiteral("{\"action\":9,\"rotate\":45,\"scale\":0.5,\"type\":8,\"uuid\":\"%1\"}").arg(id);
    // Quotes inside the text must arrive escaped. The C++ literal needs three backslashes and a
    // quote to spell the two characters \" of the JSON.
    QTest::newRow("text update")
        << Send([](LiveActionSink &s) { s.sendTextUpdate(kId, 15, QStringLiteral("a \"b\"")); })
        << QStringLiteral("{\"action\":10,\"text\":\"a \\\"b\\\"\",\"type\":15,\"uuid\":\"%1\"}").arg(id);
    QTest::newRow("shape reset")
        << Send([](LiveActionSink &s) { s.sendShapeReset(kId, FennickTypes::Highlight); })
        << QStringLiteral("{\"action\":19,\"type\":7,\"uuid\":\"%1\"}").arg(id);
}

void LiveActionSinkTest::writesEachAction()
{
    QFETCH(std::function<void(LiveActionSink &)>, send);
    QFETCH(QString, expected);
    RecordingSink sink;
    send(sink);
    // Comparing with a one-element list checks the text and the count together.
    QCOMPARE(sink.messages, QStringList{expected});
}

void LiveActionSinkTest::shapeStartCarriesTheShapesStyle()
{
    // Declared before the pen so that it is destroyed after the item created on it.
    QQuickItem canvas;
    std::unique_ptr<IShape> pen(ShapeFactory::instance().createItemForType(FennickTypes::Pen, &canvas));
    // Alpha 128 is 0x80, which sets the top bit of the colour. 0x80ff0000 is 2164195328 unsigned,
    // and subtracting 4294967296 gives the -2130771968 expected below, so a half-transparent red
    // also tests the sign.
    pen->setLineColor(QColor(255, 0, 0, 128));
    pen->setLineWidth(9);
    pen->setBrushColor(Qt::transparent);
    RecordingSink sink;
    // The factory gives the pen its id, so the expected text has to ask the item for it rather
    // than use a constant.
    sink.sendShapeStart(pen.get(), QPointF(3, 4));
    // Colours as ARGB in a signed 32-bit integer: 0x80ff0000 and 0x00000000.
    QCOMPARE(sink.messages,
             QStringList{QStringLiteral("{\"action\":0,\"brush-color\":0,\"line-color\":-2130771968,\"line-width\":9,"
                                        "\"type\":1,\"uuid\":\"%1\",\"x\":3,\"y\":4}")
                             .arg(QString::fromLatin1(pen->id()))});
}

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included here, after
// the class, for its meta-object code to be compiled.
CASTWELL_TEST_GUI_MAIN(LiveActionSinkTest)
#include "LiveActionSinkTest.moc"
