// Feeds arbitrary names, as a peer sends them with a file, to the rules that
// choose the name the file is stored under. The input is cut at its first NUL
// byte into the download name the meeting's media list gave the item (already
// made safe by the list, but any text here) and the name the data channel
// carried (raw bytes).
//
// Beyond not failing it checks that a made-safe text holds no separator, no
// control character and no "..", and that every chosen name is a plain file
// name directly inside the download folder that is still free: a second file
// of the same names gets a name of its own. A name longer than the file
// system takes cannot be made; the transfer reports that as a write error.
#include "FileTransferNaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using cwrtc::FileTransferNaming;

namespace {

// The longest file name the file systems take, in bytes.
constexpr int nameMax = 255;

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void checkSafeText(const QString &text)
{
    require(!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\')), "a safe text has no separator");
    require(!text.contains(QLatin1String("..")), "a safe text has no \"..\"");
    for (const QChar c : text)
        require(c.category() != QChar::Other_Control, "a safe text has no control character");
}

void checkChosen(const QDir &folder, const QString &name)
{
    require(!name.isEmpty() && FileTransferNaming::staysInside(folder.path(), name),
            "a chosen name is a file directly inside the download folder");
    require(!QFileInfo::exists(folder.filePath(name)), "a chosen name is free");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int cut = input.indexOf('\0');
    const QString downloadName = QString::fromUtf8(input.left(cut));
    const QByteArray receivedName = cut < 0 ? QByteArray() : input.mid(cut + 1);

    checkSafeText(FileTransferNaming::sanitize(downloadName));
    checkSafeText(FileTransferNaming::sanitize(QString::fromUtf8(receivedName)));
    const QString suffix = FileTransferNaming::sanitizeSuffix(QString::fromUtf8(receivedName));
    checkSafeText(suffix);
    require(!suffix.startsWith(QLatin1Char('.')), "an extension never starts with a dot");

    static QTemporaryDir scratch;
    const QDir folder(scratch.path());
    const QString first = FileTransferNaming::uniqueName(folder.path(), downloadName, receivedName);
    checkChosen(folder, first);
    QFile taken(folder.filePath(first));
    if (!taken.open(QIODevice::WriteOnly)) {
        // Refused by the transfer as a write error, never announced.
        require(QFile::encodeName(first).size() > nameMax, "a chosen name can be created unless it is too long");
        return 0;
    }
    taken.close();
    const QString second = FileTransferNaming::uniqueName(folder.path(), downloadName, receivedName);
    checkChosen(folder, second);
    taken.remove();
    return 0;
}
