#pragma once

#include <QString>

namespace orvel {

// The one per-user settings file, shared by SettingsManager (the user's
// choices) and Settings (the front end's generic keys, the receiver
// certificate pins): the native store of the current Qt organisation and
// application names with every blank removed, kept readable by its owner
// only. Qt main thread only.
class UserSettingsFile
{
public:
    // The file for the current names. Before returning it the first time for
    // those names, it takes over the keys of the file that earlier versions'
    // generic settings kept under the names with their blanks (keys the file
    // already holds win), and makes the file 0600, creating it when missing.
    // When the file does not exist yet, it is first filled from the file
    // earlier versions kept under the application name "TessaroApp".
    static QString path();

private:
    static void adoptEarlierFile(const QString &path, const QString &earlierPath);
};

} // namespace orvel
