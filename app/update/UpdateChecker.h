#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkReply;
class QNetworkRequest;

namespace orvel {

class AppConfigurationManager;
class OsUtilsInterface;

// The two exchanges with the update service: the update information for this
// program's app id, flavour, channel and version, and the download of the
// offered installer, which is kept only when its size and MD5 digest match
// the information. Both go over HTTPS with the certificate verified; the
// installer is written into a private folder (0700) and made executable by
// its owner only. Every request carries the client token. Qt main thread only.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    // configuration: the application configuration to read (the process's one when null).
    UpdateChecker(const QString &appId, const QString &appName, const QString &releaseFlavour,
                  const QString &releaseChannel, const QString &version, QObject *parent = nullptr,
                  AppConfigurationManager *configuration = nullptr);
    ~UpdateChecker() override;

    bool getUpdateInfo();
    bool downloadUpdate();

    // The update-information address for this program.
    QString updateInfoUrl() const;

Q_SIGNALS:
    void newUpdateAvailable(QString appVersionTag, QString releaseNotes, qlonglong downloadSize, bool forced);
    void getUpdateInfoError(int errorCode);
    void downloaded(QString filePath);
    void incorrectDownload(QString error);
    void downloadError(int code);
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

public Q_SLOTS:
    // Reads the update service's answer to getUpdateInfo.
    void onUpdateInfoFinished(QNetworkReply *reply);

private:
    void _downloadFinished(QNetworkReply *reply);
    QByteArray _readBody(QNetworkReply *reply) const;
    QJsonObject _parseJson(const QByteArray &body) const;
    void setRequestHeaders(QNetworkRequest &request, const QString &version) const;
    QByteArray clientToken(const QString &text) const;
    // The path of the written installer; empty when it could not be written in full.
    QString writeInstaller(const QByteArray &body) const;

    QString m_downloadUrl;
    qint64 m_downloadSize = 0;
    QString m_md5Sum;
    int m_appVersionCode = 0;
    QString m_appVersionTag;
    QString m_updateMethod;
    QString m_releaseNotes;
    bool m_forced = false;
    QString m_fileName;

    QString m_appId;
    QString m_appName;
    QString m_releaseFlavour;
    QString m_releaseChannel;
    QString m_version;
    AppConfigurationManager *m_configuration = nullptr;
    std::unique_ptr<OsUtilsInterface> m_osUtils;
};

} // namespace orvel
