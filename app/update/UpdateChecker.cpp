/*
 * Asks the update service for a newer version, remembers the offer in members and, on request,
 * downloads, checks and stores the installer. getUpdateInfo has to succeed first, since
 * downloadUpdate takes its address, size, digest and version from those members. Both methods only
 * start a request: their return value says whether it was started, and the outcome arrives later
 * through a reply handler that emits the signals.
 */
#include "UpdateChecker.h"

#include "AppConfigurationManager.h"
#include "KnownFolders.h"
#include "NetworkAccessManager.h"
#include "NetworkAccessManagerRegistry.h"
#include "OsUtilsFactory.h"
#include "OsUtilsInterface.h"
#include "TEA.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtDebug>

namespace orvel {

namespace {

// The two placeholders are plain text that updateInfoUrl replaces, so their spelling must match
// there.
const QString updateInfoPath = QStringLiteral("/api/kavora/rest/pub/releases/generic/${app-id}/${version-tag}/update/info");
// This build is the Linux one; the service is asked for that.
const QByteArray osName = QByteArrayLiteral("linux");

bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

// The configuration is not owned and must outlive this object.
UpdateChecker::UpdateChecker(const QString &appId, const QString &appName, const QString &releaseFlavour,
                             const QString &releaseChannel, const QString &version, QObject *parent,
                             AppConfigurationManager *configuration)
    : QObject(parent),
      m_appId(appId),
      m_appName(appName),
      m_releaseFlavour(releaseFlavour),
      m_releaseChannel(releaseChannel),
      m_version(version),
      m_configuration(configuration ? configuration : AppConfigurationManager::instance()),
      m_osUtils(OsUtilsFactory::Create())
{
}

UpdateChecker::~UpdateChecker()
{
    // The manager was obtained under this object's pointer and its reply handlers capture this, so
    // it is given back here.
    NetworkAccessManagerRegistry::instance()->release(this);
}

QString UpdateChecker::updateInfoUrl() const
{
    QString path = updateInfoPath;
    path.replace(QStringLiteral("${version-tag}"), m_version).replace(QStringLiteral("${app-id}"), m_appId);
    // The path starts with a slash, so the host is expected without one at its end. It must also
    // bring the "https" scheme, or getUpdateInfo refuses the address.
    return m_configuration->restUpdateHost() + path;
}

bool UpdateChecker::getUpdateInfo()
{
    if (m_version.isEmpty()) {
        qWarning() << "[Update checker] Empty version to check";
        return false;
    }
    NetworkAccessManager *manager = NetworkAccessManagerRegistry::instance()->manager(this);
    if (!manager) {
        qWarning() << "[Update checker] FATAL: Cannot access to network manager.";
        return false;
    }
    const QUrl url(updateInfoUrl());
    if (!isHttps(url)) {
        qWarning() << "[Update checker] FATAL: The update service is only asked over HTTPS:" << url.toString();
        // The check has ended without an answer, as for a service not reached.
        Q_EMIT getUpdateInfoError(0);
        return false;
    }
    // Registered before the request is sent, and under the same URL string, so that the reply
    // finds its handler.
    manager->addReplyHandler(url.toString(), [this](QNetworkReply *reply) { onUpdateInfoFinished(reply); });
    qDebug() << "[Update checker] Url to get update:" << url.toString();

    QNetworkRequest request(url);
    setRequestHeaders(request, m_version);
    // The system headers go with the information request alone; the download does without them.
    if (m_osUtils) {
        request.setRawHeader(QByteArrayLiteral("X-Os-Name"), osName);
        request.setRawHeader(QByteArrayLiteral("X-Os-Version"), m_osUtils->osVersion().toUtf8());
    }
    manager->get(request, 0);
    return true;
}

void UpdateChecker::setRequestHeaders(QNetworkRequest &request, const QString &version) const
{
    request.setRawHeader(QByteArrayLiteral("X-Release-Flavour"), m_releaseFlavour.toUtf8());
    request.setRawHeader(QByteArrayLiteral("X-Release-Channel"), m_releaseChannel.toUtf8());
    // The token covers app id and version, so it differs between the two requests: the information
    // request passes the running version, the download the offered one. For id "viewer" and
    // version "1.2" the enciphered text is "viewer/1.2".
    request.setRawHeader(QByteArrayLiteral("X-Client-Token-Secret"), clientToken(m_appId + QLatin1Char('/') + version));
}

QByteArray UpdateChecker::clientToken(const QString &text) const
{
    TEA tea;
    const QByteArray token = tea.encrypt(text).toUtf8();
    // Logs the text alone; the token is a credential and must stay out of the log.
    qDebug() << "Generated client token" << "for string:" << text;
    return token;
}

QByteArray UpdateChecker::_readBody(QNetworkReply *reply) const
{
    if (!reply) {
        qWarning() << "[Update checker] FATAL: Received null network reply";
        return {};
    }
    // Reading empties the reply, so a second call for the same reply would return nothing. Callers
    // read once and keep the result.
    return reply->readAll();
}

QJsonObject UpdateChecker::_parseJson(const QByteArray &body) const
{
    if (body.isEmpty()) {
        qWarning() << "[Update checker] FATAL: Received empty data";
        return {};
    }
    // Malformed JSON, or JSON whose top level is not an object, gives an empty object; callers
    // test for that instead of a parse error.
    return QJsonDocument::fromJson(body).object();
}

void UpdateChecker::onUpdateInfoFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "[Update checker] FATAL: Cannot access to network reply";
        return;
    }
    // When no HTTP answer came, the attribute is missing and the code is 0. Listeners then get
    // getUpdateInfoError(0), the same as for an address that is not HTTPS.
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qDebug() << Q_FUNC_INFO << "[Update checker] Received response code:" << code;
    // The switch only picks the log message; the test after it decides what happens.
    switch (code) {
    case 200:
        break;
    case 204:
        qDebug() << Q_FUNC_INFO << "[Update checker] No Update available";
        break;
    case 400:
        qWarning() << Q_FUNC_INFO << "[Update checker] Malformed request or designated client token is not specified";
        break;
    case 403:
        qWarning() << Q_FUNC_INFO << "[Update checker] Designated client token and its encryption mismatch";
        break;
    case 404:
        qWarning() << Q_FUNC_INFO
                   << "[Update checker] The application, application flavour or release version do not exist";
        break;
    default:
        qWarning() << Q_FUNC_INFO << "[Update checker] Error in request with unknow code";
        break;
    }
    // This includes 204, so "no update" reaches listeners as getUpdateInfoError(204) and they must
    // tell it from a failure by its code.
    if (code != 200) {
        reply->deleteLater();
        Q_EMIT getUpdateInfoError(code);
        return;
    }

    const QJsonObject object = _parseJson(_readBody(reply));
    // Deletion waits for the event loop, because the reply may still be in use further up the call
    // stack. The parsed object no longer needs it.
    reply->deleteLater();
    if (object.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "[Update checker] FATAL: Cannot parse reply.";
        return;
    }
    // A missing field, or one of the wrong type, becomes an empty string, 0 or false. Without
    // "forced" the update is therefore optional, and without "appVersionTag" downloadUpdate will
    // refuse to start.
    m_downloadUrl = object.value(QStringLiteral("downloadUrl")).toString();
    m_downloadSize = object.value(QStringLiteral("downloadSize")).toInt();
    m_md5Sum = object.value(QStringLiteral("md5Sum")).toString();
    m_appVersionCode = object.value(QStringLiteral("appVersionCode")).toInt();
    m_appVersionTag = object.value(QStringLiteral("appVersionTag")).toString();
    m_updateMethod = object.value(QStringLiteral("updateMethod")).toString();
    m_releaseNotes = object.value(QStringLiteral("releaseNotes")).toString();
    m_forced = object.value(QStringLiteral("forced")).toBool();
    m_fileName = object.value(QStringLiteral("fileName")).toString();
    qDebug() << "downloadUrl: " << m_downloadUrl;
    qDebug() << "downloadSize: " << m_downloadSize;
    qDebug() << "md5Sum: " << m_md5Sum;
    qDebug() << "appVersion: " << m_appVersionCode;
    qDebug() << "appVersion: " << m_appVersionTag;
    qDebug() << "updateMethod: " << m_updateMethod;
    qDebug() << "releaseNotes: " << m_releaseNotes;
    qDebug() << "forced: " << m_forced;
    qDebug() << "fileName: " << m_fileName;
    // Emitted after all the members are set, so a directly connected slot may call downloadUpdate
    // at once.
    Q_EMIT newUpdateAvailable(m_appVersionTag, m_releaseNotes, m_downloadSize, m_forced);
}

bool UpdateChecker::downloadUpdate()
{
    // The version tag serves as the sign that an offer has been received. A failed later check
    // does not clear it, so the earlier offer stays available.
    if (m_appVersionTag.isEmpty()) {
        qWarning() << "[Update checker] No update metadata found";
        return false;
    }
    NetworkAccessManager *manager = NetworkAccessManagerRegistry::instance()->manager(this);
    if (!manager) {
        qWarning() << "[Update checker] FATAL: Cannot access to network manager";
        return false;
    }
    const QUrl url(m_downloadUrl);
    // This address comes from the service's answer, not from the configuration, so it needs its
    // own HTTPS test.
    if (m_downloadUrl.isEmpty() || !isHttps(url)) {
        qWarning() << "[Update checker] FATAL: Cannot provide right download url for updates";
        return false;
    }
    manager->addReplyHandler(url.toString(), [this](QNetworkReply *reply) { _downloadFinished(reply); });
    qDebug() << "Downloading update from: " << url.toString();

    QNetworkRequest request(url);
    setRequestHeaders(request, m_appVersionTag);
    QNetworkReply *reply = manager->get(request, 0);
    // Progress is passed on signal to signal. Connecting right after get is early enough for data
    // that arrives through the event loop.
    if (!reply || !connect(reply, &QNetworkReply::downloadProgress, this, &UpdateChecker::downloadProgress)) {
        qDebug() << Q_FUNC_INFO << "[Update checker] FATAL: Cannot connect to new update signal";
        return false;
    }
    return true;
}

void UpdateChecker::_downloadFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "[Update checker] FATAL: Cannot access to network reply";
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        // An error body may carry a JSON "message"; if it is not JSON, the logged text is just
        // empty.
        const QJsonObject object = _parseJson(_readBody(reply));
        qWarning() << Q_FUNC_INFO << "[Update checker] Error in request. Code:" << status << "Error:"
                   << object.value(QStringLiteral("message")).toString();
        // An HTTP failure emits two signals, this one and then downloadError with the status. The
        // failed checks further down emit incorrectDownload alone.
        Q_EMIT incorrectDownload(QStringLiteral("Error in request"));
        reply->deleteLater();
        Q_EMIT downloadError(status);
        return;
    }

    const QByteArray body = _readBody(reply);
    reply->deleteLater();
    // Comes before the digest because it is cheap and reports a cut-off download as a wrong size
    // rather than a corrupt file.
    if (body.size() != m_downloadSize) {
        Q_EMIT incorrectDownload(QStringLiteral("Incorrect file size"));
        return;
    }
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
    // toHex writes lower case and the comparison is case-sensitive, so the service has to send the
    // digest in lower case.
    if (digest != m_md5Sum) {
        Q_EMIT incorrectDownload(QStringLiteral("File is corrupt"));
        return;
    }
    // Reached only after both checks, so a body that fails them is never written to disk.
    const QString path = writeInstaller(body);
    if (path.isEmpty()) {
        Q_EMIT incorrectDownload(QStringLiteral("Cannot write the installer"));
        return;
    }
    Q_EMIT downloaded(path);
}

// A fresh private folder in the temporary folder, so no other user can
// replace or change the installer between the check and its start.
QString UpdateChecker::writeInstaller(const QByteArray &body) const
{
    // QTemporaryDir replaces the six X's with random characters, so each download gets a folder of
    // its own.
    QTemporaryDir folder(standardLocationPath(QStandardPaths::TempLocation) + QStringLiteral("/castwell-update-XXXXXX"));
    if (!folder.isValid()) {
        qWarning() << Q_FUNC_INFO << "[Update checker] Cannot create a folder for the installer:" << folder.errorString();
        return {};
    }
    // Otherwise the folder would be deleted when this method returns, before anyone could start
    // the installer.
    folder.setAutoRemove(false);
    // Built from the program's own name and a number, so no text from the service enters the path:
    // "My App" with code 1203 gives "MyApp.1203".
    const QString fileName =
        QString(m_appName).remove(QLatin1Char(' ')) + QLatin1Char('.') + QString::number(m_appVersionCode);
    const QString path = QDir(folder.path()).filePath(fileName);
    QSaveFile file(path);
    // The order matters: QSaveFile writes to a temporary file and commit renames it, so the final
    // path appears only with its full content and permissions. A short write stops the chain
    // before the commit.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(body) == body.size()
        && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && file.commit();
    if (!written) {
        qWarning() << Q_FUNC_INFO << "[Update checker] Cannot write the installer:" << file.errorString();
        // Switches removal back on, so a failed attempt leaves no folder behind.
        folder.setAutoRemove(true);
        return {};
    }
    return path;
}

} // namespace orvel
