#pragma once

#include <QString>

class QFile;

namespace orvel {

// The program's private files and folders: its data and log folders are
// entered by the owner alone (0700), and files holding logs, the
// configuration, the settings or the settings-lock PIN are read and written
// by the owner alone (0600). Any thread.
class OwnerOnlyFiles
{
public:
    // Creates the folder (and missing parents) when it is missing; the folder
    // itself is made 0700 either way. False when it cannot be made.
    static bool makeFolder(const QString &path);
    // Creates an empty 0600 file when none exists (in a 0700 folder when its
    // folder is missing) and makes an existing one 0600, so that files
    // written over it later (QSaveFile keeps the mode of the file it
    // replaces) stay private. False when that fails.
    static bool prepareFile(const QString &path);
    // Opens file for writing, truncated, created 0600 when missing and made
    // 0600 when not; the file is never readable by others, not even for a moment.
    static bool openForWriting(QFile &file);
};

} // namespace orvel
