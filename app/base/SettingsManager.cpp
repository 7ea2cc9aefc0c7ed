/*
 * Keeps the user's settings in members, loaded once at construction, and writes each change
 * through to the settings file. A setter compares, stores and then signals, so listeners find the
 * new value already handed to the store. The name, the user token and the proxy password pass
 * through Cipher with the serial number as key; the other settings are stored as they are. The
 * receiver methods work differently: they hold no copy and go to the store on each call, because
 * another store object writes there too.
 */
#include "SettingsManager.h"

#include "AppConfigurationManager.h"
#include "Cipher.h"
#include "OwnerOnlyFiles.h"
#include "UserSettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <QVariantMap>
#include <QtDebug>

#include <algorithm>

namespace orvel {

namespace {

// These strings are the file format: changing one makes the value already saved under it
// unreachable, and the default takes its place. Several differ from the property they serve, such
// as "local-connection" for localmeeting and "ios-miracast-receiver" for airplay.
const QString keyName = QStringLiteral("hostname");
const QString keyFileSharing = QStringLiteral("file-sharing");
const QString keyCloudConnection = QStringLiteral("cloud-connections");
const QString keyLocalMeeting = QStringLiteral("local-connection");
const QString keyAirplay = QStringLiteral("ios-miracast-receiver");
const QString keyPin = QStringLiteral("enable-pin");
const QString keyBackground = QStringLiteral("current-background-url");
const QString keyPlayoutDevice = QStringLiteral("playoutDeviceGUID");
const QString keyRecordingDevice = QStringLiteral("recordingDeviceGUID");
const QString keyCameraDevice = QStringLiteral("cameraDeviceGUID");
const QString keyMuteLocalAudio = QStringLiteral("muteLocalAudio");
const QString keyHighFrameRate = QStringLiteral("highFrameRate");
const QString keyEnableTouchback = QStringLiteral("enableTouchback");
const QString keyProxyType = QStringLiteral("proxy-type");
const QString keyProxyIp = QStringLiteral("proxy-ip");
const QString keyProxyPort = QStringLiteral("proxy-port");
const QString keyProxyUser = QStringLiteral("proxy-user");
const QString keyProxyPassword = QStringLiteral("proxy-password");
const QString keyProxyPac = QStringLiteral("proxy-pac");
const QString keyScreenMaxSize = QStringLiteral("screenMaxSize");
const QString keyAskResolution = QStringLiteral("askResolution");
const QString keyFullScreen = QStringLiteral("fullScreen");
const QString keyApplicationLanguage = QStringLiteral("application-language");
const QString keyUserToken = QStringLiteral("userToken");
// The trailing slash lets a receiver's key be built by plain joining; rememberedReceivers takes it
// off where a bare group name is needed.
const QString receiverCertificateGroup = QStringLiteral("receiverCertificates/");
const QString receiverNameGroup = QStringLiteral("receiverNames/");

} // namespace

SettingsManager *SettingsManager::instance()
{
    // Built on the first call, which is when the serial number and the full-screen default are
    // read from the configuration. Later changes to either do not reach this object.
    static SettingsManager manager(AppConfigurationManager::instance()->serialNumber(),
                                   QVariant(AppConfigurationManager::instance()->fullscreenMode()).toBool());
    return &manager;
}

SettingsManager::SettingsManager(const QString &serialNumber, bool fullScreenDefault, QObject *parent)
    : QObject(parent)
    , m_settings(new QSettings(UserSettingsFile::path(), QSettings::NativeFormat, this))
    , m_serialNumber(serialNumber)
{
    // Comes before the reads so that the file's mode is set even in a run that changes no setting.
    // The members below are filled directly, which neither writes to the file nor emits signals.
    keepOwnerOnly();
    m_name = readEnciphered(keyName);
    m_fileSharing = m_settings->value(keyFileSharing, false).toBool();
    m_cloudConnection = m_settings->value(keyCloudConnection, true).toBool();
    m_localmeeting = m_settings->value(keyLocalMeeting, false).toBool();
    m_airplay = m_settings->value(keyAirplay, true).toBool();
    m_pin = m_settings->value(keyPin, false).toBool();
    m_background = m_settings->value(keyBackground, QString()).toString();
    m_playoutDevice = m_settings->value(keyPlayoutDevice, QString()).toString();
    m_recordingDevice = m_settings->value(keyRecordingDevice, QString()).toString();
    m_cameraDevice = m_settings->value(keyCameraDevice, QString()).toString();
    m_muteLocalAudio = m_settings->value(keyMuteLocalAudio, true).toBool();
    m_highFrameRate = m_settings->value(keyHighFrameRate, true).toBool();
    m_enableTouchback = m_settings->value(keyEnableTouchback, true).toBool();
    // 0 is ProxyUtils::NoProxy, so a file without this key starts with no proxy.
    m_proxyType = m_settings->value(keyProxyType, 0).toInt();
    m_proxyIp = m_settings->value(keyProxyIp, QString()).toString();
    m_proxyPort = m_settings->value(keyProxyPort, QString()).toString();
    m_proxyUser = m_settings->value(keyProxyUser, QString()).toString();
    // Unlike the name and the token, this value may be held as plain text, so it is read with a
    // fallback.
    m_proxyPassword = readProxyPassword(m_settings->value(keyProxyPassword, QString()).toString(), m_serialNumber);
    m_proxyPAC = m_settings->value(keyProxyPac, QString()).toString();
    m_screenMaxSize = ScreenMaxSize(m_settings->value(keyScreenMaxSize, int(K1080p)).toInt());
    m_askResolution = m_settings->value(keyAskResolution, true).toBool();
    // The configuration's default counts only until the user's choice has been stored once.
    m_fullScreen = m_settings->value(keyFullScreen, fullScreenDefault).toBool();
    m_applicationLanguage = m_settings->value(keyApplicationLanguage, QString()).toString();
    m_userToken = readEnciphered(keyUserToken);
}

SettingsManager::~SettingsManager() = default;

QString SettingsManager::fileName() const
{
    return m_settings->fileName();
}

// The store holds enciphered tokens and the proxy password: its file is
// created empty with owner-only access before anything is written, so the
// replacement files the store writes keep that mode, and the mode is set
// again after each write.
void SettingsManager::keepOwnerOnly()
{
    // An empty path is skipped, since prepareFile would refuse it and cause a warning on each
    // write. A failure is only logged, and the settings stay usable.
    const QString path = m_settings->fileName();
    if (!path.isEmpty() && !OwnerOnlyFiles::prepareFile(path))
        qWarning() << Q_FUNC_INFO << "The settings file cannot be made private:" << path;
}

// The receiver "Room/2" gets the key "receiverCertificates/Room%2F2". The encoded text is pure
// ASCII, so the Latin-1 conversion loses nothing.
QString SettingsManager::receiverCertificateKey(const QString &receiverName)
{
    // Service names may hold any character, "/" included, which the store
    // would read as a group separator.
    return receiverCertificateGroup + QString::fromLatin1(QUrl::toPercentEncoding(receiverName));
}

// Takes the unencoded receiver name and returns true only when a certificate was stored under it.
// An empty name is refused, as its key would be the bare group prefix.
bool SettingsManager::forgetReceiver(const QString &receiverName)
{
    const QString key = receiverCertificateKey(receiverName);
    if (receiverName.isEmpty() || !m_settings->contains(key))
        return false;
    m_settings->remove(key);
    // The display name goes together with the certificate, so no name is left for a receiver that
    // is no longer pinned.
    m_settings->remove(receiverNameGroup + QString::fromLatin1(QUrl::toPercentEncoding(receiverName)));
    m_settings->sync();
    qInfo() << "[Settings] Forgot the certificate of receiver" << receiverName
            << "; the next connection pins the one it presents";
    return true;
}

QVariantList SettingsManager::rememberedReceivers()
{
    // The pins are written through a store object of their own.
    m_settings->sync();
    // Each entry pairs the receiver's decoded name, as sessionId, with its display name, which is
    // empty when none was stored. The sessionId is the form that forgetReceiver expects.
    QVariantList receivers;
    m_settings->beginGroup(receiverCertificateGroup.chopped(1));
    const QStringList keys = m_settings->childKeys();
    // The group must be closed before the loop: while it is open, each key is looked up inside it
    // and the names in the other group would not be found.
    m_settings->endGroup();
    for (const QString &key : keys) {
        const QString sessionId = QUrl::fromPercentEncoding(key.toLatin1());
        // Both groups use the same encoded key, so it is used here as it came from the store, not
        // decoded and encoded again.
        const QString name = m_settings->value(receiverNameGroup + key).toString();
        receivers.append(QVariantMap{{QStringLiteral("sessionId"), sessionId}, {QStringLiteral("name"), name}});
    }
    // Sorted by the decoded name, so the order does not depend on how the store lists its keys.
    // The comparison goes by character code, which puts "Zoo" before "attic".
    std::sort(receivers.begin(), receivers.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("sessionId")).toString()
            < b.toMap().value(QStringLiteral("sessionId")).toString();
    });
    return receivers;
}

void SettingsManager::setRememberedReceiverName(const QString &receiverName, const QString &displayName)
{
    // Picks up a certificate that another store object has just written; without it the check
    // below could miss a newly pinned receiver.
    m_settings->sync();
    // A display name is kept only for a pinned receiver, so names do not pile up for receivers
    // that were merely seen.
    if (receiverName.isEmpty() || !m_settings->contains(receiverCertificateKey(receiverName)))
        return;
    const QString key = receiverNameGroup + QString::fromLatin1(QUrl::toPercentEncoding(receiverName));
    // An unchanged name ends here, which spares a rewrite of the file when the same receiver is
    // reported again.
    if (m_settings->value(key).toString() == displayName)
        return;
    m_settings->setValue(key, displayName);
    m_settings->sync();
}

QString SettingsManager::readProxyPassword(const QString &stored, const QString &serialNumber)
{
    if (stored.isEmpty())
        return QString();
    // An empty result is taken to mean that the stored text was not enciphered with this serial
    // number, and the text itself is then used as the password.
    const QString deciphered = Cipher().decryptWithKey(stored, serialNumber);
    return deciphered.isEmpty() ? stored : deciphered;
}

QString SettingsManager::readEnciphered(const QString &key) const
{
    // There is no fallback here as there is for the proxy password: the result is whatever Cipher
    // returns. The serial number must be the one the value was written with.
    return Cipher().decryptWithKey(m_settings->value(key, QString()).toString(), m_serialNumber);
}

void SettingsManager::store(const QString &key, const QVariant &value)
{
    // The order matters: sync writes the file at once, the mode is then set on the file that write
    // left behind, and the status is read last because a write error shows only after sync.
    m_settings->setValue(key, value);
    m_settings->sync();
    keepOwnerOnly();
    // The warning names the key and leaves out the value, which may be personal. The member
    // already holds the new value, so this run goes on with it even when the file could not be
    // written.
    if (m_settings->status() != QSettings::NoError)
        qWarning() << Q_FUNC_INFO << "The settings store cannot be written:" << key;
}

void SettingsManager::storeEnciphered(const QString &key, const QString &plainText)
{
    // Passing through store gives enciphered values the same immediate write, file mode and error
    // report as plain ones.
    store(key, Cipher().encryptWithKey(plainText, m_serialNumber));
}

void SettingsManager::setName(const QString &name)
{
    // The other setters follow this pattern: when change returns false, the value is neither
    // written nor signalled. This also ends the loop that a two-way binding would otherwise cause.
    if (!change(m_name, name))
        return;
    // Stored before the signal, so that a slot reading the settings file finds the new name there.
    storeEnciphered(keyName, name);
    Q_EMIT nameChanged();
}

void SettingsManager::setFileSharing(bool fileSharing)
{
    if (!change(m_fileSharing, fileSharing))
        return;
    store(keyFileSharing, fileSharing);
    Q_EMIT fileSharingChanged();
}

void SettingsManager::setCloudConnection(bool cloudConnection)
{
    if (!change(m_cloudConnection, cloudConnection))
        return;
    store(keyCloudConnection, cloudConnection);
    Q_EMIT cloudConnectionChanged();
}

void SettingsManager::setLocalmeeting(bool localmeeting)
{
    if (!change(m_localmeeting, localmeeting))
        return;
    store(keyLocalMeeting, localmeeting);
    Q_EMIT localmeetingChanged();
}

void SettingsManager::setAirplay(bool airplay)
{
    if (!change(m_airplay, airplay))
        return;
    store(keyAirplay, airplay);
    Q_EMIT airplayChanged();
}

// This is the on/off switch kept under "enable-pin", not the digits of a PIN.
void SettingsManager::setPin(bool pin)
{
    if (!change(m_pin, pin))
        return;
    store(keyPin, pin);
    Q_EMIT pinChanged();
}

void SettingsManager::setBackground(const QString &background)
{
    if (!change(m_background, background))
        return;
    store(keyBackground, background);
    Q_EMIT backgroundChanged();
}

// The device is kept as a string identifier; an empty one is also what the constructor loads when
// no device was ever stored. The recording device and the camera work the same way.
void SettingsManager::setPlayoutDevice(const QString &playoutDevice)
{
    if (!change(m_playoutDevice, playoutDevice))
        return;
    store(keyPlayoutDevice, playoutDevice);
    Q_EMIT playoutDeviceChanged();
}

void SettingsManager::setRecordingDevice(const QString &recordingDevice)
{
    if (!change(m_recordingDevice, recordingDevice))
        return;
    store(keyRecordingDevice, recordingDevice);
    Q_EMIT recordingDeviceChanged();
}

void SettingsManager::setCameraDevice(const QString &cameraDevice)
{
    if (!change(m_cameraDevice, cameraDevice))
        return;
    store(keyCameraDevice, cameraDevice);
    Q_EMIT cameraDeviceChanged();
}

void SettingsManager::setMuteLocalAudio(bool muteLocalAudio)
{
    if (!change(m_muteLocalAudio, muteLocalAudio))
        return;
    store(keyMuteLocalAudio, muteLocalAudio);
    Q_EMIT muteLocalAudioChanged();
}

void SettingsManager::setHighFrameRate(bool highFrameRate)
{
    if (!change(m_highFrameRate, highFrameRate))
        return;
    store(keyHighFrameRate, highFrameRate);
    Q_EMIT highFrameRateChanged();
}

void SettingsManager::setEnableTouchback(bool enableTouchback)
{
    if (!change(m_enableTouchback, enableTouchback))
        return;
    store(keyEnableTouchback, enableTouchback);
    Q_EMIT enableTouchbackChanged();
}

void SettingsManager::setProxyType(int proxyType)
{
    if (!change(m_proxyType, proxyType))
        return;
    // The number is stored without a range check. ProxyUtils passes its ProxyType values, 0 to 5,
    // and its switches have a default branch for other numbers.
    store(keyProxyType, proxyType);
    Q_EMIT proxyTypeChanged();
}

void SettingsManager::setProxyIp(const QString &proxyIp)
{
    if (!change(m_proxyIp, proxyIp))
        return;
    store(keyProxyIp, proxyIp);
    Q_EMIT proxyIpChanged();
}

void SettingsManager::setProxyPort(const QString &proxyPort)
{
    if (!change(m_proxyPort, proxyPort))
        return;
    // The port stays text, as typed; ProxyUtils turns it into a number only for the media engine.
    store(keyProxyPort, proxyPort);
    Q_EMIT proxyPortChanged();
}

void SettingsManager::setProxyUser(const QString &proxyUser)
{
    if (!change(m_proxyUser, proxyUser))
        return;
    store(keyProxyUser, proxyUser);
    Q_EMIT proxyUserChanged();
}

void SettingsManager::setProxyPassword(const QString &proxyPassword)
{
    if (!change(m_proxyPassword, proxyPassword))
        return;
    // Of the proxy settings only the password is enciphered; the host, port, user name and script
    // address are readable in the file.
    storeEnciphered(keyProxyPassword, proxyPassword);
    Q_EMIT proxyPasswordChanged();
}

void SettingsManager::setProxyPAC(const QString &proxyPAC)
{
    if (!change(m_proxyPAC, proxyPAC))
        return;
    store(keyProxyPac, proxyPAC);
    Q_EMIT proxyPACChanged();
}

void SettingsManager::setScreenMaxSize(ScreenMaxSize screenMaxSize)
{
    if (!change(m_screenMaxSize, screenMaxSize))
        return;
    // Stored as a plain int because the constructor reads it back with toInt. The enum's numbers
    // are therefore part of the file format and must keep their meaning.
    store(keyScreenMaxSize, int(screenMaxSize));
    Q_EMIT screenMaxSizeChanged();
}

void SettingsManager::setAskResolution(bool askResolution)
{
    if (!change(m_askResolution, askResolution))
        return;
    store(keyAskResolution, askResolution);
    Q_EMIT askResolutionChanged();
}

void SettingsManager::setFullScreen(bool fullScreen)
{
    if (!change(m_fullScreen, fullScreen))
        return;
    // From now on the stored choice overrides the configuration's full-screen default at each
    // start, even when the two are equal.
    store(keyFullScreen, fullScreen);
    Q_EMIT fullScreenChanged();
}

void SettingsManager::setApplicationLanguage(const QString &applicationLanguage)
{
    if (!change(m_applicationLanguage, applicationLanguage))
        return;
    // No signal follows, unlike in the other setters, so code that must react to a new language
    // cannot rely on this object to tell it.
    store(keyApplicationLanguage, applicationLanguage);
}

void SettingsManager::setUserToken(const QString &userToken)
{
    if (!change(m_userToken, userToken))
        return;
    // An empty token takes the same path: it is enciphered and stored under the key, and the key
    // is not removed.
    storeEnciphered(keyUserToken, userToken);
    Q_EMIT userTokenChanged();
}

} // namespace orvel
