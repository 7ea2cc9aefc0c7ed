/*
 * Packs and unpacks data channel frames without keeping any state. Text and raw data share one
 * pair of helpers and differ only in the type number, while a file chunk has its own layout of
 * seven 32-bit numbers, two flag bytes and four runs of bytes. Both layouts are checked for type
 * and declared lengths before anything is cut out.
 */
#include "DataChannelEvent.h"

#include <QtEndian>

namespace cwrtc {

namespace {

constexpr int kSizedHeader = 8;

// Does no length check itself: the caller must know that four bytes are present from offset on.
quint32 readU32(const QByteArray &frame, int offset)
{
    return qFromLittleEndian<quint32>(frame.constData() + offset);
}

void appendU32(QByteArray &frame, quint32 value)
{
    char bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    frame.append(bytes, 4);
}

QByteArray serializeSized(qint32 type, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(kSizedHeader + payload.size());
    appendU32(frame, quint32(type));
    appendU32(frame, quint32(payload.size()));
    frame.append(payload);
    return frame;
}

std::optional<QByteArray> parseSized(qint32 type, const QByteArray &frame)
{
    if (frame.size() < kSizedHeader || dataChannelFrameType(frame) != type)
        return std::nullopt;
    // Held in 64 bits so that a declared size above the int range is compared as it stands. In a
    // 12-byte frame 4 bytes follow the header: a declared 5 gives nothing, 4 gives them all.
    const quint64 size = readU32(frame, 4);
    if (size > quint64(frame.size() - kSizedHeader))
        return std::nullopt;
    return frame.mid(kSizedHeader, int(size));
}

} // namespace

std::optional<qint32> dataChannelFrameType(const QByteArray &frame)
{
    if (frame.size() < 4)
        return std::nullopt;
    return qint32(readU32(frame, 0));
}

QByteArray DataChannelTextEvent::serialize(const QString &text)
{
    return serializeSized(Text, text.toUtf8());
}

std::optional<QByteArray> DataChannelTextEvent::parse(const QByteArray &frame)
{
    return parseSized(Text, frame);
}

QByteArray DataChannelRawDataEvent::serialize(const QByteArray &record)
{
    return serializeSized(RawData, record);
}

std::optional<QByteArray> DataChannelRawDataEvent::parse(const QByteArray &frame)
{
    return parseSized(RawData, frame);
}

QByteArray DataChannelFileEvent::serialize() const
{
    QByteArray frame;
    frame.reserve(kHeaderSize + id.size() + name.size() + suffix.size() + data.size());
    appendU32(frame, quint32(FileChunk));
    appendU32(frame, totalSize);
    appendU32(frame, sentBytes);
    // The lengths stand in the order data, id, name, suffix, but the bytes follow as id, name,
    // suffix, data; parse depends on both orders.
    appendU32(frame, quint32(data.size()));
    appendU32(frame, quint32(id.size()));
    appendU32(frame, quint32(name.size()));
    appendU32(frame, quint32(suffix.size()));
    frame.append(char(completed ? 1 : 0));
    frame.append(char(cancelled ? 1 : 0));
    frame.append(id).append(name).append(suffix).append(data);
    return frame;
}

std::optional<DataChannelFileEvent> DataChannelFileEvent::parse(const QByteArray &frame)
{
    if (frame.size() < kHeaderSize || dataChannelFrameType(frame) != FileChunk)
        return std::nullopt;
    const quint64 dataSize = readU32(frame, 12);
    const quint64 idSize = readU32(frame, 16);
    const quint64 nameSize = readU32(frame, 20);
    const quint64 suffixSize = readU32(frame, 24);
    // 64-bit sums: four 32-bit lengths cannot wrap around.
    if (kHeaderSize + idSize + nameSize + suffixSize + dataSize > quint64(frame.size()))
        return std::nullopt;
    DataChannelFileEvent event;
    event.totalSize = readU32(frame, 4);
    event.sentBytes = readU32(frame, 8);
    event.completed = frame.at(kCompletedOffset) != 0;
    event.cancelled = frame.at(kCancelledOffset) != 0;
    // With a 36-byte id, the name a.txt and the suffix txt, the id starts at 30, the name at 66,
    // the suffix at 71 and the data at 74.
    int offset = kHeaderSize;
    event.id = frame.mid(offset, int(idSize));
    offset += int(idSize);
    event.name = frame.mid(offset, int(nameSize));
    offset += int(nameSize);
    event.suffix = frame.mid(offset, int(suffixSize));
    offset += int(suffixSize);
    event.data = frame.mid(offset, int(dataSize));
    return event;
}

bool DataChannelFileEvent::markCancelled(QByteArray &frame)
{
    if (frame.size() < kHeaderSize)
        return false;
    frame[kCancelledOffset] = char(1);
    return true;
}

} // namespace cwrtc
