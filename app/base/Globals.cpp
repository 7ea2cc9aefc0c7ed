/*
 * Sets up the per-user folder tree and this run's log when instance() is first called, then serves
 * the paths and values from members. The constructor fixes the log file's path, creates the
 * folders, restricts them to the user and starts LogRouter last. The paths use the names
 * QCoreApplication holds at that moment, so these must be set before the first instance() call. A
 * later renaming moves neither the folders nor the log. The settings file name and the key text
 * start empty and are filled in by their own calls.
 */
#include "Globals.h"

#include "AppConfigurationManager.h"
#include "LogRouter.h"
#include "OwnerOnlyFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSslKey>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtDebug>

namespace orvel {

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Shorter values are padded with blanks to this width; longer ones are written in full.
constexpr int bannerValueWidth = 24;

void logBannerLine(const char *label, const QString &value)
{
    qDebug().noquote() << QString::fromLatin1(label) + value.leftJustified(bannerValueWidth);
}

} // namespace

Globals *Globals::instance()
{
    // Built on the first call. Nothing the constructor calls may come back to instance(), because
    // re-entering the initialisation of a local static is undefined.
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

// Folders the program creates are its own: only the user enters them.
QDir Globals::enterOrCreate(QDir dir, const QString &name)
{
    // A failed cd() leaves dir unchanged, so filePath(name) still names a child of the parent
    // folder.
    if (!dir.cd(name)) {
        OwnerOnlyFiles::makeFolder(dir.filePath(name));
        dir.cd(name);
    }
    return dir;
}

Globals::Globals()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The application name keeps its blanks here, unlike in the folder names: "My App" started at
    // 14:07:09 on 5 March 2024 logs to "MyApp/log/My App20240305140709.log".
    m_logFilePath = dataFolderPath() + QStringLiteral("/log/") + QCoreApplication::applicationName()
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".log");

    // The base is shared with other programs, so it is made with mkpath(), which also creates
    // missing parents, and is not restricted to the user.
    QDir::root().mkpath(base);
    m_dataDir = QDir(base);
    m_dataDir = enterOrCreate(m_dataDir, withoutBlanks(QCoreApplication::organizationName()));
    m_dataDir = enterOrCreate(m_dataDir, withoutBlanks(QCoreApplication::applicationName()));
    m_logDir = enterOrCreate(m_dataDir, QStringLiteral("log"));
    m_mediaDir = enterOrCreate(m_dataDir, QStringLiteral("media"));

    qDebug() << "DataFolder:" << m_dataDir.path();
    qDebug() << "LogFolder:" << m_logDir.path();

    // The data and log folders hold the configuration, the settings lock and
    // logs naming rooms and users: private, also when an older run made them.
    OwnerOnlyFiles::makeFolder(m_dataDir.path());
    OwnerOnlyFiles::makeFolder(m_logDir.path());
    // The order matters: the log folder has to exist before the file is prepared, and the file is
    // prepared before LogRouter opens it.
    OwnerOnlyFiles::prepareFile(m_logFilePath);
    LogRouter::install(m_logFilePath);
}

void Globals::loadServerKey(const QString &keyPath)
{
    QFile file(keyPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[Globals] The server key cannot be opened:" << keyPath;
        return;
    }
    // No passphrase is passed, so an encrypted key gives a null key and ends in the warning below.
    const QSslKey key(&file, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    file.close();
    if (key.isNull()) {
        qWarning() << "[Globals] The server key cannot be parsed:" << keyPath;
        return;
    }
    // Reached only with a usable key; a failed load leaves the earlier text in place.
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

QString Globals::settingsFilePath() const
{
    // Looked up anew on each call, so a file that appears beside the executable takes over at
    // once. The name must be set first: with an empty one this path is the executable's own
    // folder, which exists.
    const QString besideExecutable = QCoreApplication::applicationDirPath() + QLatin1Char('/') + m_settingsFileName;
    if (QFileInfo::exists(besideExecutable))
        return besideExecutable;
    return m_dataDir.filePath(m_settingsFileName);
}

void Globals::logStartupBanner(const QString &version)
{
    AppConfigurationManager *configuration = AppConfigurationManager::instance();
    QString environment = configuration->environment();
    // Only the banner shows this default; the configuration keeps its empty value.
    if (environment.isEmpty())
        environment = QStringLiteral("Production");
    const QString flavour = configuration->releaseFlavour();
    const QString channel = configuration->releaseChannel();

    logBannerLine("    App start... ", QString());
    logBannerLine("      Init time: ", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
    logBannerLine("       App name: ", QCoreApplication::applicationName());
    logBannerLine("    App version: ", version);
    logBannerLine("    Environment: ", environment);
    logBannerLine("Release flavour: ", flavour);
    logBannerLine("Release channel: ", channel);
    logBannerLine("             OS: ", QSysInfo::productType());
    logBannerLine("     OS version: ", QSysInfo::productVersion());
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
