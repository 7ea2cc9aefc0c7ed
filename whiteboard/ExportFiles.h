#pragma once

#include <QString>

class QUrl;

// File handling shared by the exporters.
namespace ExportFiles {

// Appends suffix (".pdf") unless the path ends with it in lower or upper case.
QString withSuffix(const QString &path, const QString &suffix);

// The file an export may write for a target: a file URL, or a scheme-less
// absolute path, naming a file (not a folder). Empty for anything else (no
// path, a relative one, another scheme): written as given, those would land
// as a hidden ".pdf" or ".png" in the current folder, or nowhere.
QString localTarget(const QUrl &target);

// Keeps a copy of the file at a path while an export writes there, so that a
// canceled or failed export can put the earlier file back unchanged.
class Backup
{
public:
    explicit Backup(const QString &path);
    ~Backup();
    Backup(const Backup &) = delete;
    Backup &operator=(const Backup &) = delete;

    // False when an existing file could not be copied aside.
    bool made() const { return m_ok; }
    // The export is kept: the copy goes.
    void discard();
    // The export is undone: whatever it wrote goes, the earlier file returns.
    bool restore();

private:
    QString m_path;
    QString m_copy;
    bool m_ok = true;
};

} // namespace ExportFiles
