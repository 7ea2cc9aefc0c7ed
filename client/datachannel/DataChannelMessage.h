#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

class PenModel;
class ShapeModel;

namespace orvel {

// The record kinds of the call's data channel (the first int32 of a record).
// Kinds 4 and 5 are not used.
enum DataChannelMessageType {
    MouseEvent = 1,
    WheelEvent = 2,
    CreateShapeEvent = 3,
    KeyboardEvent = 6,
    RemoteControlPacket = 7,
};

// The action of a keyboard record. Prefixed: X11's headers define KeyPress
// and KeyRelease as macros.
enum DataChannelKeyboardEventType {
    DataChannelKeyPress = 1,
    DataChannelKeyRelease = 2,
};

// The binary records carried in the data channel's raw-data frames: touch-back
// input (mouse, wheel, keyboard), pen strokes and remote-control packets. All
// integers little-endian, booleans one byte. The receiver's display sends
// keyboard records four bytes longer than the ones this client writes, so a
// keyboard record is written and read in two different layouts.
//
// Reading never trusts the payload: a record shorter than its kind needs, or a
// pen record whose point count does not fit, gives no value. Plain functions
// of their arguments; any thread.
class DataChannelMessage
{
public:
    struct Mouse
    {
        bool accepted = false;
        int button = 0;
        int buttons = 0;
        bool wasHeld = false;
        int modifiers = 0;
        int x = 0;
        int y = 0;
    };

    struct Wheel
    {
        bool accepted = false;
        QPoint angleDelta;
        int buttons = 0;
        int modifiers = 0;
        QPoint pixelDelta;
        int x = 0;
        int y = 0;
    };

    struct Keyboard
    {
        int action = 0;
        quint32 key = 0;
        quint32 modifiers = 0;
        bool isUnicode = false;
    };

    // A pen or eraser stroke in absolute integer coordinates.
    struct Pen
    {
        int shapeType = 0;
        QRgb lineColor = 0;
        int lineWidth = 0;
        QRgb brushColor = 0;
        QVector<QPoint> points;
    };

    struct RemoteControl
    {
        int packetType = 0;
        QSizeF size;
        int keyCode = 0;
        bool released = false;
        QByteArray payload;
    };

    // The kind of a received record; nothing when it is too short to hold one.
    static std::optional<int> kindOf(const QByteArray &record);

    static QByteArray encode(const Mouse &mouse);
    static QByteArray encode(const Wheel &wheel);
    // The 20-byte layout this client sends.
    static QByteArray encode(const Keyboard &keyboard);
    static QByteArray encode(const Pen &pen);
    static QByteArray encode(const RemoteControl &packet);
    // One keyboard record per UTF-16 code unit of key, with that action.
    static QList<QByteArray> encodeKeys(const QString &key, int action, quint32 modifiers, bool isUnicode);
    // Per code unit of text, in order: a press record, then a release record
    // (no modifiers, as Unicode).
    static QList<QByteArray> encodeText(const QString &text);

    static std::optional<Mouse> decodeMouse(const QByteArray &record);
    static std::optional<Wheel> decodeWheel(const QByteArray &record);
    // The 24-byte layout the receiver's display sends.
    static std::optional<Keyboard> decodeKeyboard(const QByteArray &record);
    static std::optional<Pen> decodePen(const QByteArray &record);

    // The stroke of a pen or eraser model (coordinates truncated toward
    // zero); nothing for any other shape.
    static std::optional<Pen> penFrom(const ShapeModel *shape);
    // A finished model of a received pen or eraser stroke, owned by the
    // caller; null for any other shape type.
    static std::unique_ptr<PenModel> penModelFrom(const Pen &pen);
};

} // namespace orvel
