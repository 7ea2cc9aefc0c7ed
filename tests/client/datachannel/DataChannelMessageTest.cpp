/*
 * Pins the binary layout of mouse, wheel, keyboard, pen and remote-control records. Encoder output
 * is compared with bytes written by hand, records are decoded back to fields, and cut or altered
 * records must be refused. Pen strokes are also converted to and from PenModel. The constant
 * records built at the top feed several tests, so a change to threePointPen or to a layout shows
 * up in more than one place.
 */
#include "DataChannelMessage.h"
#include "FennickTypes.h"
#include "PenModel.h"

#include "TestMain.h"

#include <functional>
#include <limits>

using orvel::DataChannelMessage;

// QTest::addColumn and QFETCH store values through QMetaType, so this type must be declared to it,
// and outside any namespace. Decoder below is an alias of the same type and is covered by it.
Q_DECLARE_METATYPE(std::function<bool(const QByteArray &)>)

namespace {

using Decoder = std::function<bool(const QByteArray &)>;

// Spaces only group the fields for reading. QByteArray::fromHex skips characters that are not hex
// digits, so a mistyped digit gives a shorter or shifted record instead of an error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// First and last points differ, and the last has a negative x, so the copies of both in the
// encoded header, and their sign, can be told apart.
DataChannelMessage::Pen threePointPen()
{
    DataChannelMessage::Pen pen;
    pen.shapeType = FennickTypes::Pen;
    pen.lineColor = 0xffff0000;
    pen.lineWidth = 4;
    pen.brushColor = 0x80112233;
    pen.points = {QPoint(10, 20), QPoint(15, 30), QPoint(-5, 40)};
    return pen;
}

// A view of the first size bytes of record: what lies behind it is still
// readable memory, so a decoder that reads past the end would take it in
// silently instead of crashing.
QByteArray firstBytes(const QByteArray &record, int size)
{
    // fromRawData does not copy: record must outlive the returned view, and size must not exceed
    // its length. The callers pass namespace-scope constants, never a temporary.
    return QByteArray::fromRawData(record.constData(), size);
}

// Works on its own copy, so the shared constants stay intact. The four bytes at offset are
// overwritten in place, which keeps the length as long as offset + 4 lies within the record.
QByteArray withInt32At(QByteArray record, int offset, qint32 value)
{
    const qint32 little = qToLittleEndian(value);
    record.replace(offset, 4, reinterpret_cast<const char *>(&little), 4);
    return record;
}

// These constants are initialised in the order written, so the altered pen record must stay below
// the one it copies.
const QByteArray kPenRecord = DataChannelMessage::encode(threePointPen());
const QByteArray kMouseRecord = DataChannelMessage::encode(DataChannelMessage::Mouse{true, 1, 1, false, 0, 5, 6});
const QByteArray kWheelRecord =
    DataChannelMessage::encode(DataChannelMessage::Wheel{true, QPoint(0, 120), 0, 0, QPoint(), 5, 6});
// Offset 40 is the point count, after ten 4-byte fields. The points start at 44, eight bytes each.
const QByteArray kPenClaimingFourPoints = withInt32At(kPenRecord, 40, 4);
// Written by hand because encodeKeys produces the other, 20-byte layout. Here the action is at
// offset 8, the key at 12, the modifiers at 16 and the unicode flag at 20, with three bytes of
// padding after it.
const QByteArray kReceivedKey = hex("06000000 ffffffff 02000000 12000001 00000000 00 000000");

} // namespace

// Qt Test runs the private slots and takes the rows for a test from the slot of the same name
// ending in _data, so the two must be renamed together.
class DataChannelMessageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsAreWrittenByteForByte_data();
    void recordsAreWrittenByteForByte();
    void receivedRecordsReadBackTheirFields();
    void shortOrInconsistentRecordsAreDropped_data();
    void shortOrInconsistentRecordsAreDropped();
    void strokesConvertToAndFromPenModels_data();
    void strokesSpanningTheIntRangeKeepTheirOffset_data();
    void strokesSpanningTheIntRangeKeepTheirOffset();
    void strokesConvertToAndFromPenModels();
};

void DataChannelMessageTest::recordsAreWrittenByteForByte_data()
{
    QTest::addColumn<QList<QByteArray>>("records");
    QTest::addColumn<QList<QByteArray>>("expected");

    // Integers are little-endian: 640 is 0x280, written 80020000. Each bool takes one byte and
    // three of padding, which makes the record 32 bytes.
    QTest::newRow("mouse, left pressed, Shift")
        << QList<QByteArray>{DataChannelMessage::encode(DataChannelMessage::Mouse{true, 1, 1, false, 0x02000000, 640, 360})}
        << QList<QByteArray>{hex("01000000 01 000000 01000000 01000000 00 000000 00000002 80020000 68010000")};
    QTest::newRow("wheel, one notch down, Control")
        << QList<QByteArray>{DataChannelMessage::encode(
               DataChannelMessage::Wheel{true, QPoint(0, -120), 0, 0x04000000, QPoint(0, -15), 100, 200})}
        << QList<QByteArray>{hex("02000000 01 000000 00000000 88ffffff 00000000 00000004 00000000 f1ffffff "
                                 "64000000 c8000000")};
    QTest::newRow("keyboard press as sent, 20 bytes")
        << DataChannelMessage::encodeKeys(QStringLiteral("é"), orvel::DataChannelKeyPress, 0, true)
        << QList<QByteArray>{hex("06000000 01000000 e9000000 00000000 01 000000")};
    QTest::newRow("keyboard release per code unit, with modifiers")
        << DataChannelMessage::encodeKeys(QStringLiteral("ab"), orvel::DataChannelKeyRelease, 0x02000000, false)
        << QList<QByteArray>{hex("06000000 02000000 61000000 00000002 00 000000"),
                             hex("06000000 02000000 62000000 00000002 00 000000")};
    QTest::newRow("text hé: press and release per character")
        << DataChannelMessage::encodeText(QStringLiteral("hé"))
        << QList<QByteArray>{hex("06000000 01000000 68000000 00000000 01 000000"),
                             hex("06000000 02000000 68000000 00000000 01 000000"),
                             hex("06000000 01000000 e9000000 00000000 01 000000"),
                             hex("06000000 02000000 e9000000 00000000 01 000000")};
    // The header repeats the first point (10, 20) and the last (-5, 40) before the colours. Then
    // come the count at offset 40 and the points: 44 + 3 * 8 = 68, plus 12 zero bytes gives 80.
    QTest::newRow("pen of three points, 80 bytes, last 12 zero")
        << QList<QByteArray>{kPenRecord}
        << QList<QByteArray>{hex("03000000 00000000 01000000 0a000000 14000000 fbffffff 28000000 0000ffff "
                                 "04000000 33221180 03000000 0a000000 14000000 0f000000 1e000000 fbffffff "
                                 "28000000 000000000000000000000000")};
    // No padding in this record: 4 + 1 + 8 + 8 + 4 + 1 + 4 = 30 bytes. The width 1920.7 is
    // truncated to 1920 (0x780), not rounded to 1921.
    QTest::newRow("remote control without payload, 30 bytes")
        << QList<QByteArray>{DataChannelMessage::encode(
               DataChannelMessage::RemoteControl{3, QSizeF(1920.7, 1080), 0x41, true, QByteArray()})}
        << QList<QByteArray>{hex("07000000 03 8007000000000000 3804000000000000 41000000 01 00000000")};
    QTest::newRow("remote control with payload; a negative width is 0; the type's low byte")
        << QList<QByteArray>{DataChannelMessage::encode(
               DataChannelMessage::RemoteControl{0x109, QSizeF(-5, 1080), 0, false, QByteArray("ab")})}
        << QList<QByteArray>{hex("07000000 09 0000000000000000 3804000000000000 00000000 00 02000000 6162")};
}

void DataChannelMessageTest::recordsAreWrittenByteForByte()
{
    QFETCH(QList<QByteArray>, records);
    QFETCH(QList<QByteArray>, expected);
    // A failed QCOMPARE returns from the test, so the loop never indexes past the shorter list.
    QCOMPARE(records.size(), expected.size());
    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(records.at(i).toHex(' '), expected.at(i).toHex(' '));
}

void DataChannelMessageTest::receivedRecordsReadBackTheirFields()
{
    const DataChannelMessage::Mouse mouse{true, 2, 2, true, 0x08000000, -1, 10};
    const auto readMouse = DataChannelMessage::decodeMouse(DataChannelMessage::encode(mouse));
    // Has to come before the fields are read: dereferencing an empty optional is undefined, and a
    // failed QVERIFY leaves the function.
    QVERIFY(readMouse);
    QCOMPARE(std::make_tuple(readMouse->accepted, readMouse->button, readMouse->buttons, readMouse->wasHeld,
                             readMouse->modifiers, readMouse->x, readMouse->y),
             std::make_tuple(true, 2, 2, true, 0x08000000, -1, 10));

    const DataChannelMessage::Wheel wheel{true, QPoint(3, -240), 1, 0x04000000, QPoint(7, -30), 1919, 1079};
    const auto readWheel = DataChannelMessage::decodeWheel(DataChannelMessage::encode(wheel));
    QVERIFY(readWheel);
    QCOMPARE(std::make_tuple(readWheel->accepted, readWheel->angleDelta, readWheel->buttons, readWheel->modifiers,
                             readWheel->pixelDelta, readWheel->x, readWheel->y),
             std::make_tuple(true, QPoint(3, -240), 1, 0x04000000, QPoint(7, -30), 1919, 1079));

    // The display's keyboard layout: the fields four bytes further on.
    const auto key = DataChannelMessage::decodeKeyboard(kReceivedKey);
    QVERIFY(key);
    QCOMPARE(std::make_tuple(key->action, key->key, key->modifiers, key->isUnicode),
             std::make_tuple(int(orvel::DataChannelKeyRelease), quint32(0x01000012), quint32(0), false));

    const auto pen = DataChannelMessage::decodePen(kPenRecord);
    QVERIFY(pen);
    const DataChannelMessage::Pen sent = threePointPen();
    QCOMPARE(std::make_tuple(pen->shapeType, pen->lineColor, pen->lineWidth, pen->brushColor, pen->points),
             std::make_tuple(sent.shapeType, sent.lineColor, sent.lineWidth, sent.brushColor, sent.points));
    QCOMPARE(DataChannelMessage::kindOf(kPenRecord), std::optional<int>(3));

    // A stroke without points travels (56 bytes) but draws nothing.
    DataChannelMessage::Pen empty = threePointPen();
    empty.points.clear();
    const QByteArray emptyRecord = DataChannelMessage::encode(empty);
    // 44 bytes of header and the 12 zero bytes, with no points between them.
    QCOMPARE(emptyRecord.size(), 56);
    const auto emptyRead = DataChannelMessage::decodePen(emptyRecord);
    QVERIFY(emptyRead);
    QVERIFY(emptyRead->points.isEmpty());
    QVERIFY(!DataChannelMessage::penModelFrom(*emptyRead));
}

void DataChannelMessageTest::shortOrInconsistentRecordsAreDropped_data()
{
    QTest::addColumn<QByteArray>("record");
    // The decoder travels with each row, so one test body serves all record kinds.
    QTest::addColumn<Decoder>("decodes");
    QTest::addColumn<bool>("accepted");

    const Decoder mouse = [](const QByteArray &r) { return DataChannelMessage::decodeMouse(r).has_value(); };
    const Decoder wheel = [](const QByteArray &r) { return DataChannelMessage::decodeWheel(r).has_value(); };
    const Decoder key = [](const QByteArray &r) { return DataChannelMessage::decodeKeyboard(r).has_value(); };
    const Decoder pen = [](const QByteArray &r) { return DataChannelMessage::decodePen(r).has_value(); };
    const Decoder kind = [](const QByteArray &r) { return DataChannelMessage::kindOf(r).has_value(); };

    QTest::newRow("empty payload has no kind") << QByteArray() << kind << false;
    QTest::newRow("three bytes have no kind") << firstBytes(kMouseRecord, 3) << kind << false;
    QTest::newRow("mouse one byte short") << firstBytes(kMouseRecord, 31) << mouse << false;
    QTest::newRow("mouse whole") << kMouseRecord << mouse << true;
    QTest::newRow("wheel one byte short") << firstBytes(kWheelRecord, 39) << wheel << false;
    // The wheel record has 40 bytes, more than the 32 a mouse record needs, so only its kind can
    // get it refused.
    QTest::newRow("wheel read as mouse: wrong kind") << kWheelRecord << mouse << false;
    QTest::newRow("keyboard in the 20-byte sent layout") << firstBytes(kReceivedKey, 20) << key << false;
    // 21 bytes reach just past the flag at offset 20; the padding after it is not required.
    QTest::newRow("keyboard up to its last field") << firstBytes(kReceivedKey, 21) << key << true;
    QTest::newRow("pen header one byte short") << firstBytes(kPenRecord, 43) << pen << false;
    QTest::newRow("pen points without the zero tail") << firstBytes(kPenRecord, 68) << pen << true;
    QTest::newRow("pen cut inside its last point") << firstBytes(kPenRecord, 67) << pen << false;
    // Four points need 44 + 4 * 8 = 76 bytes. The whole 80-byte record would have room for them in
    // its zero tail, so it is cut to 68 to make the count exceed the payload.
    QTest::newRow("pen count one more than the payload holds")
        << firstBytes(kPenClaimingFourPoints, 68) << pen << false;
    // In 32-bit arithmetic 0x7fffffff * 8 wraps to -8, and 44 - 8 = 36 would seem to fit in 80
    // bytes. The row fails if the length check ever wraps that way.
    QTest::newRow("pen count at the int32 maximum") << withInt32At(kPenRecord, 40, 0x7fffffff) << pen << false;
    // A count of -1 also gives 44 - 8 = 36, so comparing lengths is not enough to refuse it.
    QTest::newRow("pen count negative") << withInt32At(kPenRecord, 40, -1) << pen << false;
}

void DataChannelMessageTest::shortOrInconsistentRecordsAreDropped()
{
    QFETCH(QByteArray, record);
    QFETCH(Decoder, decodes);
    QFETCH(bool, accepted);
    QCOMPARE(decodes(record), accepted);
}

void DataChannelMessageTest::strokesConvertToAndFromPenModels_data()
{
    QTest::addColumn<int>("shapeType");
    QTest::addColumn<bool>("converts");

    QTest::newRow("pen") << int(FennickTypes::Pen) << true;
    QTest::newRow("eraser") << int(FennickTypes::Eraser) << true;
    QTest::newRow("highlighter") << int(FennickTypes::Highlight) << false;
    QTest::newRow("rectangle") << int(FennickTypes::Rectangle) << false;
}

// Both directions must agree on which shapes convert. They start from separate strokes, line width
// 6 for the drawn one and 4 for the received one, so neither result can pass for the other.
void DataChannelMessageTest::strokesConvertToAndFromPenModels()
{
    QFETCH(int, shapeType);
    QFETCH(bool, converts);

    PenModel drawn;
    drawn.setType(FennickTypes::ShapeType(shapeType));
    drawn.setLineColor(QColor(255, 0, 0));
    // QColor takes red, green, blue, alpha, while the record holds alpha first: this is the
    // 0x80112233 expected below.
    drawn.setBrushColor(QColor(0x11, 0x22, 0x33, 0x80));
    drawn.setLineWidth(6);
    for (const QPointF &point : {QPointF(10.9, 20.2), QPointF(-3.7, 4.0), QPointF(30.0, -0.5)})
        drawn.addPoint(point);

    const auto pen = DataChannelMessage::penFrom(&drawn);
    QCOMPARE(pen.has_value(), converts);
    DataChannelMessage::Pen received = threePointPen();
    received.shapeType = shapeType;
    const std::unique_ptr<PenModel> model = DataChannelMessage::penModelFrom(received);
    QCOMPARE(model != nullptr, converts);
    // For shapes that do not convert, both results are empty and must not be dereferenced below.
    if (!converts)
        return;

    // Coordinates are truncated toward zero.
    QCOMPARE(pen->points, (QVector<QPoint>{QPoint(10, 20), QPoint(-3, 4), QPoint(30, 0)}));
    QCOMPARE(std::make_tuple(pen->shapeType, pen->lineColor, pen->brushColor, pen->lineWidth),
             std::make_tuple(shapeType, QRgb(0xffff0000), QRgb(0x80112233), 6));
    const auto sentBack = DataChannelMessage::decodePen(DataChannelMessage::encode(*pen));
    QVERIFY(sentBack);
    QCOMPARE(sentBack->points, pen->points);

    // Finished, drawn at the first point, in the record's colours.
    QCOMPARE(int(model->type()), shapeType);
    QCOMPARE(model->currentState(), FennickTypes::Drawed);
    // fromRgba keeps the alpha byte; building a QColor directly from a QRgb would make it opaque.
    QCOMPARE(model->lineColor(), QColor::fromRgba(0xffff0000));
    QCOMPARE(model->brushColor(), QColor::fromRgba(0x80112233));
    QCOMPARE(model->lineWidth(), 4);
    QCOMPARE(model->points(), (QVector<QPointF>{QPointF(10, 20), QPointF(15, 30), QPointF(-5, 40)}));
    // Last point minus first: (-5 - 10, 40 - 20).
    QCOMPARE(model->pathOffset(), QPointF(-15, 20));
    // Without a parent, the unique_ptr is the model's only owner; a QObject parent would delete it
    // as well.
    QVERIFY(model->parent() == nullptr);
}

void DataChannelMessageTest::strokesSpanningTheIntRangeKeepTheirOffset_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");

    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    // 10 - (-2147483648) = 2147483658, just above the int maximum of 2147483647. The next row goes
    // below the minimum with -2147483657, and the last one overflows on both axes in opposite
    // directions.
    QTest::newRow("from the lowest x forward") << QPoint(lowest, 0) << QPoint(10, 0);
    QTest::newRow("from the highest y back") << QPoint(0, highest) << QPoint(0, -10);
    QTest::newRow("corner to corner") << QPoint(highest, lowest) << QPoint(lowest, highest);
}

// A received stroke's offset from its first to its last point is their
// difference, even where that does not fit an int.
void DataChannelMessageTest::strokesSpanningTheIntRangeKeepTheirOffset()
{
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);

    DataChannelMessage::Pen received;
    received.shapeType = FennickTypes::Pen;
    received.points = {first, last};
    const std::unique_ptr<PenModel> model = DataChannelMessage::penModelFrom(received);
    QVERIFY(model);
    // Converting the first operand before subtracting makes the whole subtraction floating point.
    // Subtracting as int and converting afterwards would overflow, which is undefined. A double
    // holds these differences exactly, so the comparison loses nothing.
    QCOMPARE(model->pathOffset(), QPointF(qreal(last.x()) - first.x(), qreal(last.y()) - first.y()));
}

CASTWELL_TEST_MAIN(DataChannelMessageTest)
#include "DataChannelMessageTest.moc"
