/*
 * Pins down the byte layout of data channel frames and checks that damaged ones are refused. A
 * frame starts with a little-endian 32-bit type: 1 for a file chunk, 2 for text, 3 for raw data.
 * Text and raw frames go on with a 32-bit payload size and the payload, while a file chunk has a
 * 30-byte header with several lengths. Expected frames are written out by hand, so an error made
 * alike in serialize and parse would still be found.
 */
#include "DataChannelEvent.h"

#include "TestMain.h"

#include <QtEndian>

using cwrtc::DataChannelFileEvent;
using cwrtc::DataChannelRawDataEvent;
using cwrtc::DataChannelTextEvent;

namespace {

// Least significant byte first: 100 becomes 64 00 00 00 in hex.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

// A chunk header with the given lengths, followed by body.
QByteArray chunkHeader(quint32 dataSize, quint32 idSize, quint32 nameSize, quint32 suffixSize,
                       const QByteArray &body)
{
    // Seven 32-bit fields and two flag bytes make 30 bytes: type, total size, sent bytes, then the
    // lengths of data, id, name and suffix. The lengths are only claims and need not fit the body,
    // which is what the refusal tests rely on. The total is fixed at 100, and sent bytes repeats
    // the data length.
    return u32(1) + u32(100) + u32(dataSize) + u32(dataSize) + u32(idSize) + u32(nameSize) + u32(suffixSize)
        + QByteArray(1, '\0') + QByteArray(1, '\0') + body;
}

} // namespace

class DataChannelEventTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizedFramesHaveTheWireLayout_data();
    void sizedFramesHaveTheWireLayout();
    void shortSizedFramesAreRefused_data();
    void shortSizedFramesAreRefused();
    void fileChunkRoundTrips();
    void fileChunkHeaderIsThirtyBytesLittleEndian();
    void fileChunksWhoseLengthsExceedTheFrameAreRefused_data();
    void fileChunksWhoseLengthsExceedTheFrameAreRefused();
};

void DataChannelEventTest::sizedFramesHaveTheWireLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("text hello") << 2 << QByteArray("hello") << QByteArray::fromHex("0200000005000000") + "hello";
    // The size counts UTF-8 bytes, not characters: one letter, size 2.
    QTest::newRow("text utf-8") << 2 << QStringLiteral("é").toUtf8() << QByteArray::fromHex("0200000002000000c3a9");
    QTest::newRow("raw record with zero bytes")
        << 3 << QByteArray::fromHex("00ff0001") << QByteArray::fromHex("030000000400000000ff0001");
    // An empty payload is valid and leaves just the eight header bytes.
    QTest::newRow("raw empty") << 3 << QByteArray() << QByteArray::fromHex("0300000000000000");
}

void DataChannelEventTest::sizedFramesHaveTheWireLayout()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, wire);
    const QByteArray frame = type == 2 ? DataChannelTextEvent::serialize(QString::fromUtf8(payload))
                                       : DataChannelRawDataEvent::serialize(payload);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(frame.toHex(), wire.toHex());
    QCOMPARE(cwrtc::dataChannelFrameType(frame), std::optional<qint32>(type));
    const auto parsed = type == 2 ? DataChannelTextEvent::parse(frame) : DataChannelRawDataEvent::parse(frame);
    // Parsing an empty payload must still succeed: the result holds an empty array, which is
    // different from no result.
    QVERIFY(parsed);
    QCOMPARE(*parsed, payload);
    // Each parser takes only its own type.
    QVERIFY(!(type == 2 ? DataChannelRawDataEvent::parse(frame) : DataChannelTextEvent::parse(frame)));
}

void DataChannelEventTest::shortSizedFramesAreRefused_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("type only") << QByteArray::fromHex("03000000");
    QTest::newRow("size cut") << QByteArray::fromHex("03000000ff");
    // The size field says 4, but only three bytes follow.
    QTest::newRow("one byte missing") << QByteArray::fromHex("0300000004000000aabbcc");
    // Adding the 8 header bytes to this size in 32-bit arithmetic would wrap to 7 and seem to fit
    // the 9 bytes present.
    QTest::newRow("size beyond any frame") << QByteArray::fromHex("03000000ffffffffaa");
}

void DataChannelEventTest::shortSizedFramesAreRefused()
{
    QFETCH(QByteArray, frame);
    QVERIFY(!DataChannelRawDataEvent::parse(frame));
}

void DataChannelEventTest::fileChunkRoundTrips()
{
    DataChannelFileEvent chunk;
    chunk.totalSize = 40000;
    // Two chunks of 16323 bytes. The completed flag is set although 40000 is not reached; parse
    // returns both as they were sent.
    chunk.sentBytes = 32646;
    chunk.completed = true;
    chunk.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
    chunk.name = "report.pdf";
    chunk.suffix = "pdf";
    chunk.data = QByteArray(16323, 'x');
    const QByteArray frame = chunk.serialize();
    // A full chunk frame is 16402 bytes.
    QCOMPARE(frame.size(), 16402);

    const auto parsed = DataChannelFileEvent::parse(frame);
    QVERIFY(parsed);
    QCOMPARE(parsed->totalSize, 40000u);
    QCOMPARE(parsed->sentBytes, 32646u);
    QVERIFY(parsed->completed);
    QVERIFY(!parsed->cancelled);
    QCOMPARE(parsed->id, chunk.id);
    QCOMPARE(parsed->fileId(), QUuid::fromString(QLatin1String(chunk.id)));
    QCOMPARE(parsed->name, chunk.name);
    QCOMPARE(parsed->suffix, chunk.suffix);
    QCOMPARE(parsed->data, chunk.data);

    // markCancelled changes the frame in place, hence the copy. The chunk does not have to be
    // serialized again.
    QByteArray marked = frame;
    QVERIFY(DataChannelFileEvent::markCancelled(marked));
    QVERIFY(DataChannelFileEvent::parse(marked)->cancelled);
}

void DataChannelEventTest::fileChunkHeaderIsThirtyBytesLittleEndian()
{
    DataChannelFileEvent chunk;
    // Four different bytes make the byte order visible: 04 03 02 01 on the wire.
    chunk.totalSize = 0x01020304;
    chunk.sentBytes = 7;
    // Only the second flag is set, which shows that completed comes before cancelled.
    chunk.cancelled = true;
    chunk.id = "ab";
    chunk.name = "n";
    chunk.data = "DATA";
    // The data length comes first among the four lengths, but the data itself comes last, after id
    // and name. The unset suffix has length 0 and adds no bytes.
    const QByteArray expected = QByteArray::fromHex("01000000" "04030201" "07000000" "04000000" "02000000"
                                                    "01000000" "00000000" "00" "01")
        + "ab" + "n" + "DATA";
    QCOMPARE(chunk.serialize().toHex(), expected.toHex());
}

// The last two rows guard against adding lengths in 32 bits. For example, 0xffffffff + 36 + 2
// wraps to 37, which would seem to fit the 38 bytes of body.
void DataChannelEventTest::fileChunksWhoseLengthsExceedTheFrameAreRefused_data()
{
    QTest::addColumn<QByteArray>("frame");
    const QByteArray id(36, 'a');
    // One byte short of a full header.
    QTest::newRow("header cut") << chunkHeader(0, 0, 0, 0, QByteArray()).left(29);
    QTest::newRow("id longer than frame") << chunkHeader(0, 37, 0, 0, id);
    // The lengths claim 5 + 36 = 41 bytes, and 40 are there.
    QTest::newRow("data one byte short") << chunkHeader(5, 36, 0, 0, id + "abcd");
    QTest::newRow("name longer than frame") << chunkHeader(0, 36, 1000, 0, id + "x");
    // Lengths whose 32-bit sum wraps to a small number.
    QTest::newRow("wrapping lengths") << chunkHeader(0xffffffffu, 36, 2, 0, id + "xy");
    // Any two of these lengths already add up to zero in 32 bits.
    QTest::newRow("all lengths huge") << chunkHeader(0x80000000u, 0x80000000u, 0x80000000u, 0x80000000u, id);
}

void DataChannelEventTest::fileChunksWhoseLengthsExceedTheFrameAreRefused()
{
    QFETCH(QByteArray, frame);
    QVERIFY(!DataChannelFileEvent::parse(frame));
}

CASTWELL_TEST_MAIN(DataChannelEventTest)
#include "DataChannelEventTest.moc"
