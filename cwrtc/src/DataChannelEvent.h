#pragma once

// The frames that travel over a call's data channel, as plain values. No
// libwebrtc here, so the parser can be fuzzed on its own.
//
// Every frame starts with a little-endian int32 type. Text and raw-data frames
// carry a uint32 size and that many bytes; a file chunk carries a 30-byte
// header, the file id, name and suffix texts and the chunk's bytes. A parser
// never reads past the bytes that arrived: a frame shorter than its header or
// than the lengths the header declares gives no value.

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace cwrtc {

enum DataChannelEventType : qint32 { FileChunk = 1, Text = 2, RawData = 3 };

// The frame type of the first four bytes; none when fewer arrived.
std::optional<qint32> dataChannelFrameType(const QByteArray &frame);

// Type 2: UTF-8 text.
struct DataChannelTextEvent
{
    static QByteArray serialize(const QString &text);
    // The declared bytes after the 8-byte header; none for another type or a
    // short frame. A declared size of 0 gives an empty array.
    static std::optional<QByteArray> parse(const QByteArray &frame);
};

// Type 3: the application's own record, carried unchanged.
struct DataChannelRawDataEvent
{
    static QByteArray serialize(const QByteArray &record);
    static std::optional<QByteArray> parse(const QByteArray &frame);
};

// Type 1: one chunk of a file.
struct DataChannelFileEvent
{
    static constexpr int kHeaderSize = 30;
    // A full frame is 16402 bytes: header, 36-byte id and this much for the
    // name, the suffix and the chunk's bytes together.
    static constexpr int kPayloadBudget = 16336;
    static constexpr int kCompletedOffset = 28;
    static constexpr int kCancelledOffset = 29;

    quint32 totalSize = 0;
    // Bytes of the file up to and including this chunk.
    quint32 sentBytes = 0;
    bool completed = false;
    bool cancelled = false;
    // The id text as sent (36 characters, no braces), the name with its
    // extension and the text after its last dot, all as the sender wrote them.
    QByteArray id;
    QByteArray name;
    QByteArray suffix;
    QByteArray data;

    QUuid fileId() const { return QUuid::fromString(QLatin1String(id)); }

    QByteArray serialize() const;
    static std::optional<DataChannelFileEvent> parse(const QByteArray &frame);
    // Sets the cancelled byte of a serialised chunk in place; false for a
    // frame too short to hold the header.
    static bool markCancelled(QByteArray &frame);
};

} // namespace cwrtc
