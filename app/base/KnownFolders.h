#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace orvel {

// The user's folder for one of the locations the program saves into (desktop,
// documents, music, videos, pictures, temporary files, home, downloads and the
// application data). Always exactly one entry; an empty one for a location the
// program has no use for, with a warning.
QStringList knownFolderPaths(QStandardPaths::StandardLocation location);

// The single entry of knownFolderPaths(location).
QString standardLocationPath(QStandardPaths::StandardLocation location);

} // namespace orvel
