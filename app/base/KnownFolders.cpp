/*
 * Maps a Qt location to a one-entry list, asking Qt for the user's writable folder or the
 * temporary path; standardLocationPath() unwraps that entry.
 */
#include "KnownFolders.h"

#include <QDir>
#include <QtDebug>

namespace orvel {

QStringList knownFolderPaths(QStandardPaths::StandardLocation location)
{
    switch (location) {
    case QStandardPaths::DesktopLocation:
    case QStandardPaths::DocumentsLocation:
    case QStandardPaths::MusicLocation:
    case QStandardPaths::MoviesLocation:
    case QStandardPaths::PicturesLocation:
    case QStandardPaths::HomeLocation:
    case QStandardPaths::DownloadLocation:
    case QStandardPaths::AppDataLocation:
        // The XDG user folders (xdg-user-dirs) are always the current user's own.
        return {QStandardPaths::writableLocation(location)};
    case QStandardPaths::TempLocation:
        return {QDir::tempPath()};
    default:
        qWarning() << "StandarLocationToKnownFolderID not implemented!!!!";
        // A list holding one empty text, not an empty list: constFirst() in standardLocationPath()
        // needs an entry to return.
        return {QString()};
    }
}

QString standardLocationPath(QStandardPaths::StandardLocation location)
{
    return knownFolderPaths(location).constFirst();
}

} // namespace orvel
