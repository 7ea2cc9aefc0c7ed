/*
 * Turns one record into its effect in a single call, with no state kept between calls: what an
 * input record needs arrives in Input. The kind picks the path. Input records must pass the
 * admission callback, then a cursor check, then decoding, before their fields reach the cursor.
 * Pen records skip the first two steps and are the one path that can return a model.
 */
#include "DataChannelRecordReader.h"

#include "DataChannelMessage.h"
#include "PenModel.h"
#include "SystemCursor.h"

#include <QtDebug>

namespace orvel {

std::unique_ptr<PenModel> DataChannelRecordReader::read(const QByteArray &record, const Input &input)
{
    if (record.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Error casting to DataChannelMessage or DataChannelMessage is NULL.";
        return nullptr;
    }
    // The kind stays a plain int, so a number outside the enum reaches the default branch and is
    // ignored without a log line.
    const std::optional<int> kind = DataChannelMessage::kindOf(record);
    if (!kind) {
        qDebug() << Q_FUNC_INFO << "A record too short to name its kind is dropped.";
        return nullptr;
    }
    switch (*kind) {
    // The gate is asked inside each input case rather than ahead of the switch, so pen records and
    // unknown kinds are never held back by it. A refused record is not decoded at all.
    case MouseEvent:
        if (admitted(input))
            readMouse(record, input);
        break;
    case WheelEvent:
        if (admitted(input))
            readWheel(record, input);
        break;
    case KeyboardEvent:
        if (admitted(input))
            readKeyboard(record, input);
        break;
    case CreateShapeEvent:
        return readPen(record);
    default:
        break;
    }
    return nullptr;
}

bool DataChannelRecordReader::admitted(const Input &input)
{
    // The function object is tested before the call because calling an empty std::function throws
    // std::bad_function_call.
    return input.touchbackAdmitted && input.touchbackAdmitted();
}

void DataChannelRecordReader::readMouse(const QByteArray &record, const Input &input)
{
    if (!input.cursor) {
        qWarning() << Q_FUNC_INFO << "SystemCursor is not created.";
        return;
    }
    const std::optional<DataChannelMessage::Mouse> mouse = DataChannelMessage::decodeMouse(record);
    if (!mouse) {
        qDebug() << Q_FUNC_INFO << "A truncated mouse record is dropped.";
        return;
    }
    // The coordinates go on unscaled, together with both sizes; fitting them to the screen is the
    // injector's work.
    input.cursor->mouseEvent(mouse->accepted, mouse->button, mouse->buttons, mouse->wasHeld, mouse->modifiers,
                             mouse->x, mouse->y, input.scaledSize, input.screenSize);
}

void DataChannelRecordReader::readWheel(const QByteArray &record, const Input &input)
{
    if (!input.cursor) {
        qWarning() << Q_FUNC_INFO << "SystemCursor is not created.";
        return;
    }
    const std::optional<DataChannelMessage::Wheel> wheel = DataChannelMessage::decodeWheel(record);
    if (!wheel) {
        qDebug() << Q_FUNC_INFO << "A truncated wheel record is dropped.";
        return;
    }
    input.cursor->wheelEvent(wheel->accepted, wheel->angleDelta, wheel->buttons, wheel->modifiers, wheel->pixelDelta,
                             wheel->x, wheel->y, input.scaledSize, input.screenSize);
}

void DataChannelRecordReader::readKeyboard(const QByteArray &record, const Input &input)
{
    if (!input.cursor) {
        qWarning() << Q_FUNC_INFO << "SystemCursor is not created.";
        return;
    }
    const std::optional<DataChannelMessage::Keyboard> keyboard = DataChannelMessage::decodeKeyboard(record);
    if (!keyboard) {
        qDebug() << Q_FUNC_INFO << "A truncated keyboard record is dropped.";
        return;
    }
    // An action other than 1 or 2 matches neither branch and is dropped silently.
    if (keyboard->action == DataChannelKeyPress)
        input.cursor->keyPress(keyboard->key, keyboard->modifiers, keyboard->isUnicode);
    else if (keyboard->action == DataChannelKeyRelease)
        input.cursor->keyRelease(keyboard->key, keyboard->modifiers, keyboard->isUnicode);
}

std::unique_ptr<PenModel> DataChannelRecordReader::readPen(const QByteArray &record)
{
    const std::optional<DataChannelMessage::Pen> pen = DataChannelMessage::decodePen(record);
    if (!pen) {
        qDebug() << Q_FUNC_INFO << "A truncated pen record is dropped.";
        return nullptr;
    }
    // The result can still be null here, since a well-formed record may carry a shape type that is
    // neither pen nor eraser.
    return DataChannelMessage::penModelFrom(*pen);
}

} // namespace orvel
