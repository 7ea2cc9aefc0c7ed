#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace orvel {

class AppConfigurationManager;
class UpdateChecker;

// This program's version and its update state as the front end sees it: the
// newest version the update service offers (asked at once and then every
// hour), the installer download with its progress, and the start of a
// verified installer. Qt main thread only.
class VersionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastVersion READ lastVersion WRITE setLastVersion NOTIFY lastVersionChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion WRITE setCurrentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString codeHash READ codeHash WRITE setCodeHash NOTIFY codeHashChanged)
    Q_PROPERTY(int buildNumber READ buildNumber WRITE setBuildNumber NOTIFY buildNumberChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable WRITE setUpdateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(qlonglong downloadSize READ downloadSize WRITE setDownloadSize NOTIFY downloadSizeChanged)
    Q_PROPERTY(qlonglong downloadBytesReceived READ downloadBytesReceived WRITE setDownloadBytesReceived
                   NOTIFY downloadBytesReceivedChanged)
    Q_PROPERTY(bool updateStarted READ updateStarted WRITE setUpdateStarted NOTIFY updateStartedChanged)
    // How the last check ended without an offer (see updateInfoError); -1
    // before any such end and after an offer. The first check ends before
    // the front end is up.
    Q_PROPERTY(int lastInfoError READ lastInfoError NOTIFY updateInfoError)

public:
    static constexpr int defaultCheckIntervalMs = 3600000;

    // The one manager; its creation sends the first update check.
    static VersionManager *instance();

    // configuration: the application configuration to read (the process's one when null).
    explicit VersionManager(AppConfigurationManager *configuration = nullptr,
                            int checkIntervalMs = defaultCheckIntervalMs, QObject *parent = nullptr);
    ~VersionManager() override;

    // "2.35.3.37032": the version and build number of this program.
    static QString fullVersion();

    Q_INVOKABLE bool getUpdateInfo() const;
    Q_INVOKABLE bool downloadUpdate();
    // Starts the installer, directly and without a shell; only the installer
    // of the last verified download is started.
    Q_INVOKABLE void installApp(const QString &file);

    QString lastVersion() const;
    QString currentVersion() const;
    QString codeHash() const;
    int buildNumber() const;
    bool updateAvailable() const;
    qlonglong downloadSize() const;
    qlonglong downloadBytesReceived() const;
    bool updateStarted() const;
    int lastInfoError() const;

    void setCurrentVersion(const QString &currentVersion);
    void setCodeHash(const QString &codeHash);
    void setBuildNumber(int buildNumber);

    UpdateChecker *updateChecker() const;
    int checkIntervalMs() const;

Q_SIGNALS:
    void lastVersionChanged();
    void currentVersionChanged();
    void codeHashChanged();
    void buildNumberChanged();
    void updateAvailableChanged();
    void receiverUpdating();
    void downloadSizeChanged();
    void downloadBytesReceivedChanged();
    void updateStartedChanged();
    void downloadSuccess(QString filePath);
    void downloadIncorrect();
    // A check that found no offer: 204 when the service has no newer
    // release, the HTTP status of a refusal, 0 when it could not be reached.
    void updateInfoError(int errorCode);

private Q_SLOTS:
    void onNewUpdateAvailable(const QString &appVersionTag, const QString &releaseNotes, qlonglong downloadSize);
    void setLastVersion(const QString &lastVersion);
    void setUpdateAvailable(bool updateAvailable);
    void setDownloadSize(qlonglong downloadSize);
    void setDownloadBytesReceived(qlonglong downloadBytesReceived);
    void setUpdateStarted(bool updateStarted);
    void onDownloadError(int errorCode);
    void onDownloadError(const QString &errorMsg);
    void onDownloadSuccess(const QString &filePath);
    void onProgressUpdated(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    UpdateChecker *m_updateChecker = nullptr;
    QTimer *m_checkTimer = nullptr;
    int m_lastInfoError = -1;
    QString m_lastVersion;
    QString m_currentVersion;
    QString m_fullVersion;
    QString m_codeHash;
    int m_buildNumber = 0;
    bool m_updateAvailable = false;
    qlonglong m_downloadSize = 0;
    qlonglong m_downloadBytesReceived = 0;
    bool m_updateStarted = false;
    QString m_installerPath;
    // The installer that passed the size and digest checks.
    QString m_verifiedInstallerPath;
};

} // namespace orvel
