#include "FileTransferNaming.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace cwrtc {

namespace {

// The text after the last dot of a name; empty without a dot.
QString extensionOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString baseOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Characters that reorder the text around them, invisible themselves: a
// name keeping one is saved reading otherwise than it is ("\u202Etxt.exe.pdf"
// reads "fdp.exe.txt").
bool isBidiControl(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F
        || u == 0x061C;
}

} // namespace

QString FileTransferNaming::sanitize(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || isBidiControl(c))
            continue;
        safe.append(c);
    }
    while (safe.contains(QLatin1String("..")))
        safe.replace(QLatin1String(".."), QLatin1String("."));
    // A name that starts with a colon is a Qt resource path to QDir and QFile,
    // so the file could never be made in the download folder.
    while (safe.startsWith(QLatin1Char(':')))
        safe.remove(0, 1);
    return safe;
}

QString FileTransferNaming::sanitizeSuffix(const QString &suffix)
{
    QString safe = sanitize(suffix);
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe;
}

bool FileTransferNaming::staysInside(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
        return false;
    const QDir dir(folder);
    const QFileInfo file(dir.absoluteFilePath(name));
    return QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(dir.absolutePath());
}

QString FileTransferNaming::uniqueName(const QString &downloadPath, const QString &base, const QString &suffix,
                                       bool dotWhenNoSuffix)
{
    const QDir dir(downloadPath);
    const QString candidate = base + (suffix.isEmpty() && !dotWhenNoSuffix ? QString() : QLatin1String(".") + suffix);
    if (!QFileInfo::exists(dir.filePath(candidate))) {
        qDebug() << "First time this file is uploaded on this session";
        return candidate;
    }
    for (int n = 1;; ++n) {
        const QString renamed = base + QLatin1Char('_') + QString::number(n)
            + (suffix.isEmpty() ? QString() : QLatin1String(".") + suffix);
        if (!QFileInfo::exists(dir.filePath(renamed))) {
            qDebug() << "Exist a file called" << candidate << ", rename it to" << renamed;
            return renamed;
        }
    }
}

QString FileTransferNaming::uniqueName(const QString &downloadPath, const QString &downloadName,
                                       const QByteArray &receivedName)
{
    QString base;
    QString suffix;
    if (!downloadName.isEmpty()) {
        // Set by this side's application: trusted, but still kept to a name.
        base = sanitize(baseOf(downloadName));
        suffix = sanitizeSuffix(extensionOf(downloadName));
    } else {
        base = QString::fromLatin1(QCryptographicHash::hash(receivedName, QCryptographicHash::Sha1).toHex());
        suffix = sanitizeSuffix(extensionOf(QString::fromUtf8(receivedName)));
    }
    return uniqueName(downloadPath, base, suffix, true);
}

} // namespace cwrtc
