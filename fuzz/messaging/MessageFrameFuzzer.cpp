// Feeds arbitrary bytes to the reader of the direct connection's frames. A
// frame that reads as a message must survive being written back (the client
// sends messages in the same form): the written payload reads again, and
// writing that gives the same payload. (Not the same message: Qt writes
// integers beyond 2^53 as the nearest double, which JSON peers cannot tell
// apart anyway.)
#include "MessageFrame.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray frame(reinterpret_cast<const char *>(data), int(size));
    QJsonObject message;
    QString error;
    if (!orvel::MessageFrame::read(frame, &message, &error)) {
        if (error.isEmpty())
            std::abort(); // a refused frame always says why
        return 0;
    }
    const QByteArray written = orvel::MessageFrame::payload(message);
    QJsonObject again;
    if (!orvel::MessageFrame::read(written, &again, &error) || orvel::MessageFrame::payload(again) != written)
        std::abort();
    return 0;
}
