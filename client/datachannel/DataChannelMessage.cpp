/*
 * Turns input events and pen strokes into flat little-endian records and back. Each record starts
 * with its kind as a 32-bit integer. RecordWriter appends fields in order while RecordReader
 * fetches them by offset, so the order in an encode() and the offsets in the matching decoder must
 * change together. The decoders go through readerFor(), which checks length and kind before a
 * field is read. Strokes take one more step, penFrom() before encoding and penModelFrom() after
 * decoding, to pass between the record and the drawing model.
 */
#include "DataChannelMessage.h"

#include "FennickTypes.h"
#include "PenModel.h"

#include <QColor>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace orvel {

namespace {

constexpr int kMouseSize = 32;
constexpr int kWheelSize = 40;
// The two keyboard layouts differ: the action is sent at offset 4 but received at offset 8, so a
// record made by encode() is not one that decodeKeyboard() can read.
constexpr int kKeyboardSentSize = 20;
// The received layout is 24 bytes; its last field, isUnicode, ends at 21.
constexpr int kKeyboardReceivedNeeded = 21;
constexpr int kPenHeaderSize = 44;
constexpr int kPenPointSize = 8;
constexpr int kPenTrailerSize = 12;
// Kind 4, type 1, width 8, height 8, key code 4, released 1 and payload length 4 make 30; the
// fields are packed without padding.
constexpr int kRemoteControlHeaderSize = 30;

// Appends little-endian fields to a record.
class RecordWriter
{
public:
    explicit RecordWriter(int reserve) { m_bytes.reserve(reserve); }

    void int32(qint32 value) { raw(qToLittleEndian(value)); }
    void uint32(quint32 value) { raw(qToLittleEndian(value)); }
    void uint64(quint64 value) { raw(qToLittleEndian(value)); }
    void byte(quint8 value) { m_bytes.append(char(value)); }
    void boolean(bool value) { byte(value ? 1 : 0); }
    void zeros(int count) { m_bytes.append(count, '\0'); }
    void bytes(const QByteArray &data) { m_bytes.append(data); }

    // Moves the bytes out, so it has to be the last call on a writer.
    QByteArray take() { return std::move(m_bytes); }

private:
    template <typename T>
    void raw(T value)
    {
        m_bytes.append(reinterpret_cast<const char *>(&value), int(sizeof value));
    }

    QByteArray m_bytes;
};

// Reads little-endian fields at fixed offsets. Callers check the record's
// length before reading, so every offset read here lies inside it.
class RecordReader
{
public:
    // Keeps only a pointer into the record, which must outlive the reader and stay unchanged
    // meanwhile.
    explicit RecordReader(const QByteArray &record)
        : m_data(record.constData())
    {
    }

    qint32 int32(int offset) const { return qFromLittleEndian<qint32>(m_data + offset); }
    quint32 uint32(int offset) const { return qFromLittleEndian<quint32>(m_data + offset); }
    bool boolean(int offset) const { return m_data[offset] != 0; }
    QPoint point(int offset) const { return QPoint(int32(offset), int32(offset + 4)); }

private:
    const char *m_data;
};

std::optional<RecordReader> readerFor(const QByteArray &record, int kind, int neededSize)
{
    // A longer record passes, and its extra bytes are ignored. A record under 4 bytes has no kind,
    // and an empty optional compares unequal to every kind.
    if (record.size() < neededSize || DataChannelMessage::kindOf(record) != kind)
        return std::nullopt;
    return RecordReader(record);
}

// A size of the controlled video as the record's unsigned 64-bit field:
// truncated, with what has no unsigned value (negative, not a number) as 0.
quint64 unsignedExtent(qreal extent)
{
    // Written as a negation because a comparison with not-a-number is false, which brings that
    // value here too.
    if (!(extent > 0))
        return 0;
    // The largest 64-bit value rounds up to 2^64 as a double, so the test needs >= to keep that
    // number out of the cast, where it would be undefined. Below the limit, 1919.9 becomes 1919.
    if (extent >= qreal(std::numeric_limits<quint64>::max()))
        return std::numeric_limits<quint64>::max();
    return quint64(extent);
}

qint32 truncated(qreal coordinate)
{
    if (std::isnan(coordinate))
        return 0;
    // Clamped first, as casting a value outside the range is undefined: 5e9 gives 2147483647,
    // while -3.7 passes both tests and is cut to -3.
    if (coordinate >= qreal(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (coordinate <= qreal(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(coordinate);
}

bool isStroke(int shapeType)
{
    return shapeType == FennickTypes::Pen || shapeType == FennickTypes::Eraser;
}

} // namespace

std::optional<int> DataChannelMessage::kindOf(const QByteArray &record)
{
    if (record.size() < 4)
        return std::nullopt;
    return RecordReader(record).int32(0);
}

QByteArray DataChannelMessage::encode(const Mouse &mouse)
{
    RecordWriter writer(kMouseSize);
    writer.int32(MouseEvent);
    writer.boolean(mouse.accepted);
    // Pads the one-byte flag to four bytes, so that button lies at offset 8, where decodeMouse()
    // reads it.
    writer.zeros(3);
    writer.int32(mouse.button);
    writer.int32(mouse.buttons);
    writer.boolean(mouse.wasHeld);
    writer.zeros(3);
    writer.int32(mouse.modifiers);
    writer.int32(mouse.x);
    writer.int32(mouse.y);
    return writer.take();
}

QByteArray DataChannelMessage::encode(const Wheel &wheel)
{
    RecordWriter writer(kWheelSize);
    writer.int32(WheelEvent);
    writer.boolean(wheel.accepted);
    writer.zeros(3);
    writer.int32(wheel.angleDelta.x());
    writer.int32(wheel.angleDelta.y());
    writer.int32(wheel.buttons);
    writer.int32(wheel.modifiers);
    writer.int32(wheel.pixelDelta.x());
    writer.int32(wheel.pixelDelta.y());
    writer.int32(wheel.x);
    writer.int32(wheel.y);
    return writer.take();
}

QByteArray DataChannelMessage::encode(const Keyboard &keyboard)
{
    RecordWriter writer(kKeyboardSentSize);
    writer.int32(KeyboardEvent);
    writer.int32(keyboard.action);
    writer.uint32(keyboard.key);
    writer.uint32(keyboard.modifiers);
    writer.boolean(keyboard.isUnicode);
    writer.zeros(3);
    return writer.take();
}

QByteArray DataChannelMessage::encode(const Pen &pen)
{
    const int count = pen.points.size();
    // Three points make 44 + 24 + 12 = 80 bytes.
    RecordWriter writer(kPenHeaderSize + kPenPointSize * count + kPenTrailerSize);
    writer.int32(CreateShapeEvent);
    writer.int32(0);
    writer.int32(pen.shapeType);
    // The header repeats the two ends of the stroke at offsets 12 to 27, as zeros when there are
    // no points. decodePen() skips them and takes the points from the list alone.
    const QPoint first = count > 0 ? pen.points.constFirst() : QPoint();
    const QPoint last = count > 0 ? pen.points.constLast() : QPoint();
    writer.int32(first.x());
    writer.int32(first.y());
    writer.int32(last.x());
    writer.int32(last.y());
    writer.uint32(pen.lineColor);
    writer.int32(pen.lineWidth);
    writer.uint32(pen.brushColor);
    writer.int32(count);
    for (const QPoint &point : pen.points) {
        writer.int32(point.x());
        writer.int32(point.y());
    }
    writer.zeros(kPenTrailerSize);
    return writer.take();
}

QByteArray DataChannelMessage::encode(const RemoteControl &packet)
{
    RecordWriter writer(kRemoteControlHeaderSize + packet.payload.size());
    writer.int32(RemoteControlPacket);
    // Only the low byte travels: 261 would go out as 5.
    writer.byte(quint8(packet.packetType & 0xff));
    writer.uint64(unsignedExtent(packet.size.width()));
    writer.uint64(unsignedExtent(packet.size.height()));
    writer.int32(packet.keyCode);
    writer.boolean(packet.released);
    writer.int32(packet.payload.size());
    writer.bytes(packet.payload);
    return writer.take();
}

QList<QByteArray> DataChannelMessage::encodeKeys(const QString &key, int action, quint32 modifiers, bool isUnicode)
{
    QList<QByteArray> records;
    records.reserve(key.size());
    // One record per UTF-16 unit, so a character outside the basic plane, such as an emoji, goes
    // out as two records with the same action and modifiers.
    for (const QChar unit : key)
        records.append(encode(Keyboard{action, unit.unicode(), modifiers, isUnicode}));
    return records;
}

QList<QByteArray> DataChannelMessage::encodeText(const QString &text)
{
    QList<QByteArray> records;
    // Each unit is pressed and released before the next one: "ab" gives four records, a down, a
    // up, b down, b up.
    records.reserve(text.size() * 2);
    for (const QChar unit : text) {
        records.append(encode(Keyboard{DataChannelKeyPress, unit.unicode(), 0, true}));
        records.append(encode(Keyboard{DataChannelKeyRelease, unit.unicode(), 0, true}));
    }
    return records;
}

std::optional<DataChannelMessage::Mouse> DataChannelMessage::decodeMouse(const QByteArray &record)
{
    const auto reader = readerFor(record, MouseEvent, kMouseSize);
    if (!reader)
        return std::nullopt;
    Mouse mouse;
    mouse.accepted = reader->boolean(4);
    mouse.button = reader->int32(8);
    mouse.buttons = reader->int32(12);
    mouse.wasHeld = reader->boolean(16);
    mouse.modifiers = reader->int32(20);
    mouse.x = reader->int32(24);
    mouse.y = reader->int32(28);
    return mouse;
}

std::optional<DataChannelMessage::Wheel> DataChannelMessage::decodeWheel(const QByteArray &record)
{
    const auto reader = readerFor(record, WheelEvent, kWheelSize);
    if (!reader)
        return std::nullopt;
    Wheel wheel;
    wheel.accepted = reader->boolean(4);
    wheel.angleDelta = reader->point(8);
    wheel.buttons = reader->int32(16);
    wheel.modifiers = reader->int32(20);
    wheel.pixelDelta = reader->point(24);
    wheel.x = reader->int32(32);
    wheel.y = reader->int32(36);
    return wheel;
}

std::optional<DataChannelMessage::Keyboard> DataChannelMessage::decodeKeyboard(const QByteArray &record)
{
    const auto reader = readerFor(record, KeyboardEvent, kKeyboardReceivedNeeded);
    if (!reader)
        return std::nullopt;
    Keyboard keyboard;
    keyboard.action = reader->int32(8);
    keyboard.key = reader->uint32(12);
    keyboard.modifiers = reader->uint32(16);
    keyboard.isUnicode = reader->boolean(20);
    return keyboard;
}

std::optional<DataChannelMessage::Pen> DataChannelMessage::decodePen(const QByteArray &record)
{
    const auto reader = readerFor(record, CreateShapeEvent, kPenHeaderSize);
    if (!reader)
        return std::nullopt;
    const qint64 count = reader->int32(40);
    // The 64-bit count keeps the product from overflowing: 2147483647 points would need
    // 17179869220 bytes, and the record is refused. The test comes before the reserve and the
    // loop, so both stay within what the record holds. The 12 trailing bytes are not demanded, and
    // a count of 0 is accepted.
    if (count < 0 || kPenHeaderSize + kPenPointSize * count > record.size())
        return std::nullopt;
    Pen pen;
    pen.shapeType = reader->int32(8);
    pen.lineColor = reader->uint32(28);
    pen.lineWidth = reader->int32(32);
    pen.brushColor = reader->uint32(36);
    pen.points.reserve(int(count));
    for (int i = 0; i < count; ++i)
        pen.points.append(reader->point(kPenHeaderSize + kPenPointSize * i));
    return pen;
}

std::optional<DataChannelMessage::Pen> DataChannelMessage::penFrom(const ShapeModel *shape)
{
    const auto *model = qobject_cast<const PenModel *>(shape);
    // The cast gives null for a null shape as well as for another class of shape, so both end
    // here.
    if (!model || !isStroke(model->type()))
        return std::nullopt;
    Pen pen;
    pen.shapeType = model->type();
    pen.lineColor = model->lineColor().rgba();
    pen.lineWidth = model->lineWidth();
    pen.brushColor = model->brushColor().rgba();
    pen.points.reserve(model->points().size());
    for (const QPointF &point : model->points())
        pen.points.append(QPoint(truncated(point.x()), truncated(point.y())));
    return pen;
}

std::unique_ptr<PenModel> DataChannelMessage::penModelFrom(const Pen &pen)
{
    // decodePen() lets any shape type and an empty stroke through; both are stopped here, which
    // also makes constFirst() and constLast() below valid.
    if (!isStroke(pen.shapeType) || pen.points.isEmpty())
        return nullptr;
    auto model = std::make_unique<PenModel>();
    model->setType(FennickTypes::ShapeType(pen.shapeType));
    // fromRgba() keeps the alpha, which the plain QRgb constructor of QColor would drop.
    model->setLineColor(QColor::fromRgba(pen.lineColor));
    model->setBrushColor(QColor::fromRgba(pen.brushColor));
    model->setLineWidth(pen.lineWidth);
    model->setCurrentState(FennickTypes::Drawed);
    const QPoint first = pen.points.constFirst();
    // The model is placed at the first point, yet the points added below keep the record's
    // coordinates and are not made relative to it.
    model->setPosition(first);
    // In real numbers: the record's points span the whole int range, and so
    // may their difference.
    model->setPathOffset(QPointF(pen.points.constLast()) - QPointF(first));
    model->reservePoints(pen.points.size());
    for (const QPoint &point : pen.points)
        model->addPoint(QPointF(point));
    model->finishFrame();
    return model;
}

} // namespace orvel
