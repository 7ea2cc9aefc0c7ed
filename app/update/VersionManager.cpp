/*
 * Keeps the program's version and update state as properties and passes requests on to an update
 * checker. The constructor wires the checker's signals to the slots, starts a repeating timer and
 * asks for the first check; an offer then fills in the tag, availability and download size.
 * downloadUpdate() starts a transfer, whose progress and end come back through the same signals. A
 * finished download records its path, and installApp() starts only that path, so a download must
 * succeed before an install. The setters store and signal real changes only.
 */
#include "VersionManager.h"

#include "AnalyticsManager.h"
#include "AppConfigurationManager.h"
#include "UpdateChecker.h"

#include "AppVersion.h"
#include "VersionBuildInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QProcess>
#include <QTimer>
#include <QtDebug>

namespace orvel {

namespace {

// Built during static initialisation, so fullVersion() must not be called from another file's
// static initialiser, which may run first.
const QString programVersion = QString::fromLatin1(castwell::version::kVersion);
constexpr int programBuildNumber = castwell::version::kBuildNumber;

// Works only for enums registered with Qt's meta-object system, such as those of QProcess. A value
// without a key gives a null pointer.
template <typename Enum>
const char *enumeratorName(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value));
}

} // namespace

VersionManager *VersionManager::instance()
{
    // Created on the first call and never deleted, so the pointer stays valid until the process
    // ends, even for code that runs during shutdown.
    static VersionManager *manager = new VersionManager;
    return manager;
}

QString VersionManager::fullVersion()
{
    // Version "2.35.3" and build 37032 give "2.35.3.37032".
    return programVersion + QLatin1Char('.') + QString::number(programBuildNumber);
}

VersionManager::VersionManager(AppConfigurationManager *configuration, int checkIntervalMs, QObject *parent)
    : QObject(parent),
      m_currentVersion(programVersion),
      m_fullVersion(fullVersion()),
      m_codeHash(QStringLiteral(CASTWELL_CODE_HASH)),
      m_buildNumber(programBuildNumber)
{
    if (!configuration)
        configuration = AppConfigurationManager::instance();
    m_updateChecker = new UpdateChecker(configuration->appId(), configuration->appName(),
                                        configuration->releaseFlavour(), configuration->releaseChannel(),
                                        m_fullVersion, this, configuration);
    // The offer carries a fourth value that the slot doesn't take, hence the lambda instead of a
    // direct connection.
    connect(m_updateChecker, &UpdateChecker::newUpdateAvailable, this,
            [this](const QString &tag, const QString &notes, qlonglong size, bool) { onNewUpdateAvailable(tag, notes, size); });
    connect(m_updateChecker, &UpdateChecker::downloaded, this, &VersionManager::onDownloadSuccess);
    connect(m_updateChecker, &UpdateChecker::downloadProgress, this, &VersionManager::onProgressUpdated);
    // onDownloadError has an int and a text overload, so qOverload has to name the one meant here
    // and in the next connection.
    connect(m_updateChecker, &UpdateChecker::downloadError, this, qOverload<int>(&VersionManager::onDownloadError));
    connect(m_updateChecker, &UpdateChecker::incorrectDownload, this,
            qOverload<const QString &>(&VersionManager::onDownloadError));
    // The front end tells the user when a check ends without an offer.
    connect(m_updateChecker, &UpdateChecker::getUpdateInfoError, this, [this](int errorCode) {
        // Stored before the signal, because updateInfoError is also the property's notifier and a
        // slot may read lastInfoError() at once. It is emitted even when the same code comes twice
        // in a row.
        m_lastInfoError = errorCode;
        Q_EMIT updateInfoError(errorCode);
    });

    m_checkTimer = new QTimer(this);
    connect(m_checkTimer, &QTimer::timeout, this, &VersionManager::getUpdateInfo);
    // The timer first fires after a whole interval, an hour by default, so the direct call below
    // makes the first check.
    m_checkTimer->start(checkIntervalMs);
    getUpdateInfo();
}

VersionManager::~VersionManager() = default;

// True means only that the checker was asked. The outcome arrives later through the signals
// connected in the constructor.
bool VersionManager::getUpdateInfo() const
{
    if (!m_updateChecker) {
        qDebug() << Q_FUNC_INFO << "[Version manager] FATAL: Update checker not initalized";
        return false;
    }
    qDebug() << "[Version manager] INFO: Checking for new update at time:" << QDateTime::currentDateTime().toString();
    m_updateChecker->getUpdateInfo();
    return true;
}

bool VersionManager::downloadUpdate()
{
    // Sent before the version test, so a press counts even when no download follows.
    client::AnalyticsManager::instance()->sendEvent(cwanalytics::CWAnalyticsEvent::UpdateButtonPressed);
    // Compares the strings for equality only; neither is ranked as newer. The build number takes
    // no part, since m_currentVersion starts without it.
    if (m_lastVersion == m_currentVersion) {
        qDebug() << "[Version manager] INFO: No updates available. Last and current version are the same";
        return false;
    }
    qDebug() << "[Version manager] INFO: Updating app to version" << m_lastVersion;
    // Set before the checker is called, so that a failed start goes from true back to false and
    // the front end receives updateStartedChanged for both steps.
    setUpdateStarted(true);
    m_downloadBytesReceived = 0;
    if (!m_updateChecker || !m_updateChecker->downloadUpdate()) {
        // Nothing will report the end of a download that never started; the
        // front end is given the offer back instead of a button that stays off.
        onDownloadError(QStringLiteral("The download could not be started"));
        return false;
    }
    Q_EMIT receiverUpdating();
    return true;
}

void VersionManager::installApp(const QString &file)
{
    m_installerPath = file;
    // Until a download has succeeded the verified path is empty too, and an empty argument would
    // equal it; the isEmpty() test stops that case.
    if (file.isEmpty() || file != m_verifiedInstallerPath) {
        qWarning() << Q_FUNC_INFO << "[Version Manager] Refusing to start an installer that was not verified:" << file;
        return;
    }
    // No parent: the installer may outlive this object (it replaces the
    // program). The process object goes once the installer has ended or could
    // not be started; a failed start reports no finished.
    auto *process = new QProcess;
    // The handlers run later, when m_installerPath may have changed or this object may be gone, so
    // they hold a copy of the path. Their context object is the process, not the manager, for the
    // same reason.
    const QString installerPath = m_installerPath;
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        qWarning() << Q_FUNC_INFO << "[Version Manager] An error has ocurred starting updater. Error code: "
                   << enumeratorName(error);
        // Other errors, such as a crash, are still followed by finished, whose handler deletes the
        // process.
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
            [process, installerPath](int exitCode, QProcess::ExitStatus status) {
                qWarning() << Q_FUNC_INFO << "[Version Manager] Updater process has finished. Code: " << exitCode
                           << ". Status: " << enumeratorName(status);
                // A normal exit clears up whatever the exit code was; after a crash the installer
                // stays on disk. The file goes first because rmdir removes only an empty folder:
                // for /tmp/u/setup, setup is removed and then /tmp/u, unless something else is in
                // it.
                if (status == QProcess::NormalExit) {
                    QFile::remove(installerPath);
                    QDir().rmdir(QFileInfo(installerPath).path());
                }
                process->deleteLater();
            });
    qWarning() << Q_FUNC_INFO << "[Version Manager] Starting updater at: " << file;
    // The installer itself, not a shell: the path is never parsed as a command line.
    process->start(file, QStringList(), QIODevice::ReadWrite);
}

QString VersionManager::lastVersion() const { return m_lastVersion; }
QString VersionManager::currentVersion() const { return m_currentVersion; }
QString VersionManager::codeHash() const { return m_codeHash; }
int VersionManager::buildNumber() const { return m_buildNumber; }
bool VersionManager::updateAvailable() const { return m_updateAvailable; }
qlonglong VersionManager::downloadSize() const { return m_downloadSize; }
qlonglong VersionManager::downloadBytesReceived() const { return m_downloadBytesReceived; }
bool VersionManager::updateStarted() const { return m_updateStarted; }
UpdateChecker *VersionManager::updateChecker() const { return m_updateChecker; }
// Gives 0 when there is no timer.
int VersionManager::checkIntervalMs() const { return m_checkTimer ? m_checkTimer->interval() : 0; }

// Like the setters below, returns early on an equal value, which keeps bindings from being
// re-evaluated for nothing, and stores before emitting so that slots read the new value.
void VersionManager::setLastVersion(const QString &lastVersion)
{
    if (m_lastVersion == lastVersion)
        return;
    m_lastVersion = lastVersion;
    Q_EMIT lastVersionChanged();
}

void VersionManager::setCurrentVersion(const QString &currentVersion)
{
    if (m_currentVersion == currentVersion)
        return;
    m_currentVersion = currentVersion;
    Q_EMIT currentVersionChanged();
}

void VersionManager::setCodeHash(const QString &codeHash)
{
    if (m_codeHash == codeHash)
        return;
    m_codeHash = codeHash;
    Q_EMIT codeHashChanged();
}

void VersionManager::setBuildNumber(int buildNumber)
{
    if (m_buildNumber == buildNumber)
        return;
    m_buildNumber = buildNumber;
    Q_EMIT buildNumberChanged();
}

void VersionManager::setUpdateAvailable(bool updateAvailable)
{
    if (m_updateAvailable == updateAvailable)
        return;
    m_updateAvailable = updateAvailable;
    Q_EMIT updateAvailableChanged();
}

void VersionManager::setDownloadSize(qlonglong downloadSize)
{
    if (m_downloadSize == downloadSize)
        return;
    m_downloadSize = downloadSize;
    Q_EMIT downloadSizeChanged();
}

void VersionManager::setDownloadBytesReceived(qlonglong downloadBytesReceived)
{
    if (m_downloadBytesReceived == downloadBytesReceived)
        return;
    m_downloadBytesReceived = downloadBytesReceived;
    Q_EMIT downloadBytesReceivedChanged();
}

void VersionManager::setUpdateStarted(bool updateStarted)
{
    if (m_updateStarted == updateStarted)
        return;
    m_updateStarted = updateStarted;
    Q_EMIT updateStartedChanged();
}

int VersionManager::lastInfoError() const
{
    return m_lastInfoError;
}

// The tag is set before availability, so a slot on updateAvailableChanged already reads the
// offered version; the size follows with its own signal. A repeated identical offer emits nothing.
void VersionManager::onNewUpdateAvailable(const QString &appVersionTag, const QString &, qlonglong downloadSize)
{
    m_lastInfoError = -1;
    setLastVersion(appVersionTag);
    setUpdateAvailable(true);
    setDownloadSize(downloadSize);
}

void VersionManager::onDownloadError(int)
{
}

void VersionManager::onDownloadError(const QString &)
{
    // The state is reset before downloadIncorrect goes out, so its slots see no download running
    // and may start another.
    setUpdateStarted(false);
    setDownloadBytesReceived(0);
    Q_EMIT downloadIncorrect();
}

void VersionManager::onDownloadSuccess(const QString &filePath)
{
    setUpdateStarted(false);
    setDownloadBytesReceived(0);
    // Must be recorded before the signal: a slot that calls installApp() straight from
    // downloadSuccess would otherwise be refused.
    m_verifiedInstallerPath = filePath;
    Q_EMIT downloadSuccess(filePath);
}

// The total is not used here; downloadSize keeps the figure from the offer.
void VersionManager::onProgressUpdated(qlonglong bytesReceived, qlonglong)
{
    setDownloadBytesReceived(bytesReceived);
}

} // namespace orvel
