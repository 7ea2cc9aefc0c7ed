/*
 * Works out where the process keeps its data, log and media files, and holds the settings file
 * name and server key given later. The constructor makes the folders one level at a time and then
 * starts LogRouter, so the first call to instance() also starts logging. QCoreApplication's
 * organisation and application names must be set before that call, as the paths are built from
 * them.
 */
#include "Globals.h"

#include "LogRouter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSslKey>
#include <QStandardPaths>
#include <QtDebug>

namespace orvel {

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

Globals *Globals::instance()
{
    static Globals globals;
    return &globals;
}

// The data folder lives in the user's writable generic data location (it
// follows XDG_DATA_HOME), then the organisation and application names without
// blanks. The machine-wide locations after it (/usr/local/share, /usr/share)
// are not writable by the user.
QString Globals::dataFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1Char('/') + withoutBlanks(QCoreApplication::organizationName())
        + QLatin1Char('/') + withoutBlanks(QCoreApplication::applicationName());
}

// Works on its own copy of dir, so the caller's folder does not move. If name can be neither
// entered nor made, the copy returned still points at the parent.
QDir Globals::enterOrCreate(QDir dir, const QString &name)
{
    if (!dir.cd(name)) {
        dir.mkpath(name);
        dir.cd(name);
    }
    return dir;
}

Globals::Globals()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Starts in different seconds get different files. The application name keeps its blanks here,
    // unlike in the folder names.
    m_logFilePath = dataFolderPath() + QStringLiteral("/log/") + QCoreApplication::applicationName()
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".log");

    QDir::root().mkpath(base);
    m_dataDir = QDir(base);
    m_dataDir = enterOrCreate(m_dataDir, withoutBlanks(QCoreApplication::organizationName()));
    m_dataDir = enterOrCreate(m_dataDir, withoutBlanks(QCoreApplication::applicationName()));
    m_logDir = enterOrCreate(m_dataDir, QStringLiteral("log"));
    m_mediaDir = enterOrCreate(m_dataDir, QStringLiteral("media"));

    qDebug() << "DataFolder:" << m_dataDir.path();
    qDebug() << "LogFolder:" << m_logDir.path();

    if (!m_logDir.exists())
        m_logDir.mkpath(QStringLiteral("."));
    // Comes after the folders are made, as installing opens the log file inside one of them. The
    // two messages above therefore go to the message handler that was in force before.
    LogRouter::install(m_logFilePath);
}

// A file that cannot be opened or parsed leaves the key held so far unchanged.
void Globals::loadServerKey(const QString &keyPath)
{
    QFile file(keyPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[Globals] The server key cannot be opened:" << keyPath;
        return;
    }
    const QSslKey key(&file, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    file.close();
    if (key.isNull()) {
        qWarning() << "[Globals] The server key cannot be parsed:" << keyPath;
        return;
    }
    m_serverKeyPem = QString::fromLatin1(key.toPem());
}

void Globals::setSettingsFileName(const QString &fileName)
{
    m_settingsFileName = fileName;
}

QString Globals::settingsFileName() const
{
    return m_settingsFileName;
}

// A settings file beside the executable wins over one in the data folder. The data folder path is
// returned without a check, so it may name a file that does not exist yet.
QString Globals::settingsFilePath() const
{
    const QString besideExecutable = QCoreApplication::applicationDirPath() + QLatin1Char('/') + m_settingsFileName;
    if (QFileInfo::exists(besideExecutable))
        return besideExecutable;
    return m_dataDir.filePath(m_settingsFileName);
}

QString Globals::serverKeyPem() const
{
    return m_serverKeyPem;
}

QString Globals::logFilePath() const
{
    return m_logFilePath;
}

QDir Globals::dataDir() const
{
    return m_dataDir;
}

QDir Globals::mediaDir() const
{
    return m_mediaDir;
}

} // namespace orvel
