// Feeds arbitrary bytes, as a received data-channel frame, to every frame
// parser and to the rules that turn a received name into a file name.
#include "DataChannelEvent.h"
#include "FileTransferNaming.h"

#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Calls abort itself instead of using assert, so a broken rule still stops the run when NDEBUG is
// defined.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkSafeName(const QString &folder, const QString &name)
{
    check(cwrtc::FileTransferNaming::staysInside(folder, name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray frame(reinterpret_cast<const char *>(data), int(size));
    cwrtc::dataChannelFrameType(frame);

    // Both parsers get the same frame, whatever its type. A payload must be at least eight bytes
    // shorter than its frame: ten bytes allow two at most, and under eight the bound is negative,
    // so even an empty payload fails.
    for (const auto &payload : {cwrtc::DataChannelTextEvent::parse(frame), cwrtc::DataChannelRawDataEvent::parse(frame)}) {
        if (payload)
            check(payload->size() <= frame.size() - 8);
    }

    if (const auto chunk = cwrtc::DataChannelFileEvent::parse(frame)) {
        // The sum starts as qint64 so that adding the four sizes cannot overflow an int. Bytes
        // left over in the frame are allowed.
        const qint64 parts = qint64(chunk->id.size()) + chunk->name.size() + chunk->suffix.size() + chunk->data.size();
        check(parts + cwrtc::DataChannelFileEvent::kHeaderSize <= frame.size());
        // What was read writes back to the frame's own prefix.
        const QByteArray again = chunk->serialize();
        // Only the bytes before kCompletedOffset are compared; those from there on may differ.
        check(frame.left(cwrtc::DataChannelFileEvent::kCompletedOffset) == again.left(cwrtc::DataChannelFileEvent::kCompletedOffset));
        const auto reparsed = cwrtc::DataChannelFileEvent::parse(again);
        check(reparsed && reparsed->data == chunk->data && reparsed->name == chunk->name);
        chunk->fileId();

        // One directory serves all inputs of the process. This function creates no file in it.
        static QTemporaryDir folder;
        const QString suffix = cwrtc::FileTransferNaming::sanitizeSuffix(QString::fromUtf8(chunk->suffix));
        check(!suffix.contains(QLatin1Char('/')) && !suffix.contains(QLatin1String("..")));
        if (!chunk->name.isEmpty())
            checkSafeName(folder.path(), cwrtc::FileTransferNaming::uniqueName(folder.path(), QString(), chunk->name));
        checkSafeName(folder.path(), cwrtc::FileTransferNaming::uniqueName(folder.path(), QStringLiteral("d"), suffix, false));
    }
    return 0;
}
