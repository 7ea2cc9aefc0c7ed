#pragma once

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>

namespace CastwellTest {

// Points the user's download folder (which the data-channel manager writes
// into, and creates for the first received file) at a folder of the test's private XDG tree, so that a
// test never touches the real one. Returns the folder.
inline QString usePrivateDownloadFolder()
{
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    const QString downloads = QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))).filePath(QStringLiteral("Downloads"));
    QDir().mkpath(config);
    QFile dirs(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
    if (dirs.open(QIODevice::WriteOnly | QIODevice::Truncate))
        dirs.write("XDG_DOWNLOAD_DIR=\"" + QFile::encodeName(downloads) + "\"\n");
    return downloads;
}

} // namespace CastwellTest
