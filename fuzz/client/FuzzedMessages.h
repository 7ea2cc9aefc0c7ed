#pragma once

// The input of the message-reader fuzzers, read as the direct connection
// reads what a receiver sends: one frame per line, each through the frame
// reader, which hands on only JSON objects.
#include "FuzzProcess.h"

#include "MessageFrame.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include <cstdint>
#include <optional>

namespace CastwellFuzz {

struct Frame
{
    QByteArray payload;
    // The message the frame carries; nothing when the reader refused it.
    std::optional<QJsonObject> message;
};

inline QList<Frame> framesOf(const uint8_t *data, size_t size)
{
    QList<Frame> frames;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &payload : input.split('\n')) {
        Frame frame{payload, std::nullopt};
        QJsonObject message;
        QString error;
        if (orvel::MessageFrame::read(payload, &message, &error))
            frame.message = message;
        frames.append(frame);
    }
    return frames;
}

// The messages of the input, in order.
inline QList<QJsonObject> messagesOf(const uint8_t *data, size_t size)
{
    QList<QJsonObject> messages;
    for (const Frame &frame : framesOf(data, size)) {
        if (frame.message)
            messages.append(*frame.message);
    }
    return messages;
}

} // namespace CastwellFuzz
