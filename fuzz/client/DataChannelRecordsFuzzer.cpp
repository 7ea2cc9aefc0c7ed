// Feeds one record received on a call's data channel to the reader the
// sessions use, down to the injector, which here only records what it is
// asked (a real one would move this machine's pointer) and maps the point to
// the screen as the injector does. A pen stroke read from a record is used
// as the whiteboard uses a received one.
//
// Input: one byte of conditions (bit 0: the touch-back gate admits input;
// bit 1: the session has an injector), the shown and the screen size as four
// little-endian 16-bit integers (width, height, width, height), then the
// record.
//
// Beyond not failing it checks that input reaches the injector only when the
// gate admits it, once per record and as the record's own kind, that what it
// is given writes back to the record's fields, and that a stroke has the
// record's points.
#include "FuzzProcess.h"

#include "DataChannelMessage.h"
#include "DataChannelRecordReader.h"
#include "PenModel.h"
#include "SystemCursor.h"

#include <QPainterPath>
#include <QtEndian>

#include <QJsonObject>

using CastwellFuzz::require;
using orvel::DataChannelMessage;
using orvel::DataChannelRecordReader;
using orvel::SystemCursor;

namespace {

constexpr size_t kHeaderSize = 9;

// What one record asked of the injector.
struct Injection
{
    int kind = 0;
    QByteArray rewritten;
};

class RecordingCursor : public SystemCursor
{
public:
    void mouseEvent(bool accepted, int button, int buttons, bool wasHeld, int modifiers, int x, int y,
                    const QSize &scaledSize, const QSize &screenSize) override
    {
        toScreen(x, y, scaledSize, screenSize);
        injected(orvel::MouseEvent,
                 DataChannelMessage::encode(DataChannelMessage::Mouse{accepted, button, buttons, wasHeld, modifiers,
                                                                      x, y}));
    }
    void wheelEvent(bool accepted, const QPoint &angleDelta, int buttons, int modifiers, const QPoint &pixelDelta,
                    int x, int y, const QSize &scaledSize, const QSize &screenSize) override
    {
        toScreen(x, y, scaledSize, screenSize);
        injected(orvel::WheelEvent, DataChannelMessage::encode(DataChannelMessage::Wheel{
                                        accepted, angleDelta, buttons, modifiers, pixelDelta, x, y}));
    }
    void keyPress(quint32 key, quint32 modifiers, bool isUnicode) override
    {
        key_(orvel::DataChannelKeyPress, key, modifiers, isUnicode);
    }
    void keyRelease(quint32 key, quint32 modifiers, bool isUnicode) override
    {
        key_(orvel::DataChannelKeyRelease, key, modifiers, isUnicode);
    }

    QList<Injection> injections;

private:
    void key_(int action, quint32 key, quint32 modifiers, bool isUnicode)
    {
        injected(orvel::KeyboardEvent,
                 DataChannelMessage::encode(DataChannelMessage::Keyboard{action, key, modifiers, isUnicode}));
    }
    void injected(int kind, const QByteArray &rewritten) { injections.append(Injection{kind, rewritten}); }
};

int extent(const uint8_t *at)
{
    return qFromLittleEndian<qint16>(at);
}

// The fields of a record as this client writes them: booleans as 0 or 1 and
// padding as zeros, so that a record and what was read from it compare.
QByteArray normalised(const QByteArray &record, int kind)
{
    switch (kind) {
    case orvel::MouseEvent:
        return DataChannelMessage::encode(*DataChannelMessage::decodeMouse(record));
    case orvel::WheelEvent:
        return DataChannelMessage::encode(*DataChannelMessage::decodeWheel(record));
    default:
        return DataChannelMessage::encode(*DataChannelMessage::decodeKeyboard(record));
    }
}

void useStroke(PenModel &stroke, const DataChannelMessage::Pen &pen)
{
    require(stroke.points().size() == pen.points.size(), "a stroke has the record's points");
    const std::optional<DataChannelMessage::Pen> written = DataChannelMessage::penFrom(&stroke);
    require(written && written->points == pen.points && written->shapeType == pen.shapeType,
            "a stroke writes the record's points back");
    // What the whiteboard does with a received stroke: lays out its path,
    // writes it for its page.
    stroke.smoothedPath().boundingRect();
    QJsonObject json;
    stroke.toJson(json);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < kHeaderSize)
        return 0;
    const bool admitted = data[0] & 1;
    const bool hasCursor = data[0] & 2;
    RecordingCursor cursor;
    DataChannelRecordReader::Input input;
    input.cursor = hasCursor ? &cursor : nullptr;
    int asked = 0;
    input.touchbackAdmitted = [&asked, admitted] {
        ++asked;
        return admitted;
    };
    input.scaledSize = QSize(extent(data + 1), extent(data + 3));
    input.screenSize = QSize(extent(data + 5), extent(data + 7));
    const QByteArray record(reinterpret_cast<const char *>(data + kHeaderSize), int(size - kHeaderSize));

    const std::unique_ptr<PenModel> stroke = DataChannelRecordReader::read(record, input);

    const std::optional<int> kind = DataChannelMessage::kindOf(record);
    const bool inputKind =
        kind && (*kind == orvel::MouseEvent || *kind == orvel::WheelEvent || *kind == orvel::KeyboardEvent);
    require(asked == (inputKind ? 1 : 0), "the gate is asked once about each input record, and only about those");
    require(cursor.injections.size() <= 1, "a record is injected once at most");
    if (!cursor.injections.isEmpty()) {
        const Injection &injection = cursor.injections.constFirst();
        require(admitted, "input reaches the injector only when the gate admits it");
        require(injection.kind == *kind, "a record is injected as its own kind");
        require(injection.rewritten == normalised(record, *kind), "the injector is given the record's fields");
    }
    if (stroke) {
        require(kind == orvel::CreateShapeEvent, "only a pen record gives a stroke");
        useStroke(*stroke, *DataChannelMessage::decodePen(record));
    }
    CastwellFuzz::releaseDeferred();
    return 0;
}
