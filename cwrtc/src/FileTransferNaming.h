#pragma once

#include <QByteArray>
#include <QString>

namespace cwrtc {

// Chooses the names under which received files are stored. The remote side
// supplies a name and a suffix; neither ever steers the path: separators,
// control and bidirectional format characters, ".." and leading colons (a
// Qt resource path) are stripped and the result always names a file directly
// inside the download folder.
class FileTransferNaming
{
public:
    // A text from the remote side made safe as part of a file name.
    static QString sanitize(const QString &text);
    // The same for an extension, which never starts with a dot.
    static QString sanitizeSuffix(const QString &suffix);

    // The name for a received file, unique in downloadPath: with a download
    // name set, that name's base and extension; otherwise the SHA-1 hex of
    // the received name and its extension. A clash adds "_1", "_2", ...
    static QString uniqueName(const QString &downloadPath, const QString &downloadName, const QByteArray &receivedName);
    // The same rule for a name whose base is already safe.
    static QString uniqueName(const QString &downloadPath, const QString &base, const QString &suffix,
                              bool dotWhenNoSuffix);

    // True when name is a plain file name directly inside folder.
    static bool staysInside(const QString &folder, const QString &name);
};

} // namespace cwrtc
