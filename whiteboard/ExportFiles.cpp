/*
 * Works out where an export may write and guards a file already there. A Backup copies that file
 * aside on construction; the caller checks made() before writing and then ends with discard() or
 * restore(). Letting it go out of scope without restore() keeps the new output.
 */
#include "ExportFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace ExportFiles {

QString withSuffix(const QString &path, const QString &suffix)
{
    // Mixed case does not count as a match: "a.Pdf" becomes "a.Pdf.pdf".
    if (path.endsWith(suffix.toLower()) || path.endsWith(suffix.toUpper()))
        return path;
    return path + suffix.toLower();
}

QString localTarget(const QUrl &target)
{
    QString path;
    if (target.isLocalFile())
        path = target.toLocalFile();
    else if (target.scheme().isEmpty() && !target.isEmpty())
        path = target.path(QUrl::FullyDecoded);
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir())
        return QString();
    return QDir::cleanPath(path);
}

Backup::Backup(const QString &path)
    : m_path(path)
{
    if (!QFile::exists(path))
        return;
    QString name;
    {
        QTemporaryFile unique;
        if (!unique.open()) {
            m_ok = false;
            return;
        }
        // Only the unique name is wanted: the temporary file is deleted at the closing brace,
        // because QFile::copy does not overwrite an existing file.
        name = unique.fileName();
    }
    m_ok = QFile::copy(path, name);
    if (m_ok)
        m_copy = name;
}

Backup::~Backup()
{
    discard();
}

void Backup::discard()
{
    if (!m_copy.isEmpty())
        QFile::remove(m_copy);
    m_copy.clear();
}

bool Backup::restore()
{
    QFile::remove(m_path);
    if (m_copy.isEmpty())
        return true;
    const bool back = QFile::copy(m_copy, m_path);
    if (!back)
        qWarning() << "The earlier file could not be put back; it stays at" << m_copy;
    else
        discard();
    return back;
}

} // namespace ExportFiles
