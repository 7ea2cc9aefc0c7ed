#pragma once

#include <QByteArray>
#include <QSize>

#include <functional>
#include <memory>

class PenModel;

namespace orvel {

class SystemCursor;

// Reads one record received on a call's data channel down to its effect:
// a mouse, wheel or keyboard record becomes input on the injector, once the
// touch-back gate admits it; a pen or eraser record becomes a finished stroke
// for the session to hand on. Records of other kinds, and records too short
// for their kind, do nothing (the short ones with a debug line). Main thread,
// as the injector.
class DataChannelRecordReader
{
public:
    // Where the input of the records lands.
    struct Input
    {
        // The session's injector (not owned); null drops the input records
        // with a warning.
        SystemCursor *cursor = nullptr;
        // Asked for each input record before it is read; the session answers
        // from the touch-back gate's conditions at that moment. Unset admits
        // nothing.
        std::function<bool()> touchbackAdmitted;
        // The size the display saw the shared screen at, and the screen's
        // own size, as the injector takes them.
        QSize scaledSize;
        QSize screenSize;
    };

    // The stroke of a pen or eraser record with at least one point, owned by
    // the caller; null for every other record.
    static std::unique_ptr<PenModel> read(const QByteArray &record, const Input &input);

private:
    static void readMouse(const QByteArray &record, const Input &input);
    static void readWheel(const QByteArray &record, const Input &input);
    static void readKeyboard(const QByteArray &record, const Input &input);
    static std::unique_ptr<PenModel> readPen(const QByteArray &record);
    static bool admitted(const Input &input);
};

} // namespace orvel
