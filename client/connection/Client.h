#pragma once

#include "BroadcastManager.h"
#include "CredentialsManager.h"
#include "GoogleLogin.h"
#include "SessionInfo.h"
#include "StunTurnManager.h"

#include <cwrtc/IceServers.h>

#include <QObject>
#include <QString>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

namespace cwrtc {
class VideoSource;
}

namespace orvel {

class AppConfigurationManager;
class ClientMessenger;
class SettingsManager;
class SystemManager;
class VersionManager;

namespace client {
class Connection;
class LocalDevices;
}

// The root of the meeting client (the QML singleton "Client"): starts each
// connection attempt (broadcast check unless a teacher is signed in, then
// the STUN/TURN servers for the media engine, then the connection), keeps
// the signed-in Google user with the stored account token, the camera
// preview, and the device choices between the user settings and the system
// manager. Owns the broadcast check, the account service client, Google
// sign-in, the STUN/TURN client and the connection; takes the configuration,
// settings, system and version singletons. Qt main thread only.
class Client : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvel::SettingsManager *settings READ settings NOTIFY settingsChanged)
    Q_PROPERTY(orvel::VersionManager *version READ version NOTIFY versionChanged)
    Q_PROPERTY(orvel::SystemManager *system READ system NOTIFY systemChanged)
    Q_PROPERTY(orvel::AppConfigurationManager *config READ config NOTIFY configChanged)
    Q_PROPERTY(orvel::client::Connection *connection READ connection NOTIFY connectionChanged)
    Q_PROPERTY(cwrtc::VideoSource *localCameraSource READ localCameraSource NOTIFY localCameraSourceChanged)
    Q_PROPERTY(bool permissions READ permissions NOTIFY permissionsChanged)
    Q_PROPERTY(orvel::client::LocalDevices *devices READ devices CONSTANT)
    Q_PROPERTY(QString googleEmail READ googleEmail WRITE setGoogleEmail NOTIFY googleEmailChanged)
    Q_PROPERTY(QString googleName READ googleName WRITE setGoogleName NOTIFY googleNameChanged)
    Q_PROPERTY(QString googleAvatarUrl READ googleAvatarUrl WRITE setGoogleAvatarUrl NOTIFY googleAvatarUrlChanged)

public:
    // Over the process-wide messenger.
    explicit Client(QObject *parent = nullptr);
    // Over the given messenger (not owned), for tests.
    explicit Client(ClientMessenger *messenger, QObject *parent = nullptr);
    ~Client() override;

    // The QML singleton's factory; the engine takes ownership.
    static QObject *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    SettingsManager *settings() const { return m_settings; }
    VersionManager *version() const { return m_version; }
    SystemManager *system() const { return m_system; }
    AppConfigurationManager *config() const { return m_config; }
    client::Connection *connection() const { return m_connection; }
    cwrtc::VideoSource *localCameraSource() const { return m_localCameraSource; }
    bool permissions() const { return m_permissions; }
    client::LocalDevices *devices() const { return m_devices; }
    QString googleEmail() const { return m_googleEmail; }
    QString googleName() const { return m_googleName; }
    QString googleAvatarUrl() const { return m_googleAvatarUrl; }
    QString googleUserId() const { return m_googleUserId; }
    void setGoogleEmail(const QString &email);
    void setGoogleName(const QString &name);
    void setGoogleAvatarUrl(const QString &avatarUrl);

    BroadcastManager *broadcastManager() { return &m_broadcastManager; }
    stunturn::StunTurnManager *stunTurnManager() { return &m_stunTurnManager; }
    credentials::CredentialsManager *credentialsManager() { return &m_credentialsManager; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void reviewPermissions();
    Q_INVOKABLE void startConnectionProcess(const QString &name, const QString &meetingId);
    Q_INVOKABLE void connectWithID();
    Q_INVOKABLE void connectWithPin(const QString &pin);
    Q_INVOKABLE void disconnectFromMeeting();
    // Ends the attempt the user started, at whatever step it is: a broadcast
    // check or STUN/TURN answer still to come no longer starts it.
    Q_INVOKABLE void cancelJoin();
    Q_INVOKABLE void startBroadcast();
    Q_INVOKABLE void startLocalCamera();
    Q_INVOKABLE void stopLocalCamera();
    Q_INVOKABLE void setCameraDevice(const QString &device);
    Q_INVOKABLE void setOutputDevice(const QString &device);
    Q_INVOKABLE void setInputDevice(const QString &device);
    Q_INVOKABLE void enableGoogleLogin();
    Q_INVOKABLE void disableGoogleLogin();
    Q_INVOKABLE void removeGoogleUser();
    Q_INVOKABLE bool isLoggedGoogle() const;

Q_SIGNALS:
    void nameChanged();
    void settingsChanged();
    void versionChanged();
    void systemChanged();
    void configChanged();
    void sessionChanged();
    void closed();
    void connectionChanged();
    void permissionsChanged();
    void clientOpened();
    void localCameraSourceChanged();
    void joinedMeeting();
    void exitedMeeting();
    void broadcastAvailable();
    void googleEmailChanged();
    void googleNameChanged();
    void googleAvatarUrlChanged();
    void googleUserIdChanged();
    void credentialsCreateSessionError(int code);
    void googleOpenUrl(QUrl url);
    void googleToken();
    void localNetworkPermissionNotGranted();

private Q_SLOTS:
    void onCameraDevicesChanged();
    void onInputDevicesChanged();
    void onNewInputDevice(const QString &device);
    void onOutputDevicesChanged();
    void onNewOutputDevice(const QString &device);
    void onUpdateDownloaded(const QString &filePath);
    void onDefaultOutputDeviceChanged(const QString &newDeviceID, bool enabled);
    void onSystemAudioChanged(float volume, bool muted);
    void onPermissionsGranted();
    void onConnectionStatusChanged();
    void onStunTurnServerReady(const cwrtc::IceServers &servers, bool withSuccess);
    void onBroadcastChecked(bool isBroadcastAvailable);
    void onCredentialsCreateSessionFinished(const orvel::credentials::SessionInfo &sessionInfo);
    void onGoogleToken(const QString &token);

private:
    void requestStunTurnServers();
    // Starts the attempt now when the ICE servers are in, else once they are.
    void connectWhenServersReady();
    // Gives the process-wide devices their engine and starts the devices
    // page's watch; the same step for the program and the tests.
    void bindDevices();
    void restoreSignedInUser();
    void setGoogleUserId(const QString &userId);
    void dropConnectionSignals();

    SettingsManager *m_settings = nullptr;
    VersionManager *m_version = nullptr;
    SystemManager *m_system = nullptr;
    BroadcastManager m_broadcastManager;
    credentials::CredentialsManager m_credentialsManager;
    google::GoogleLogin m_googleLogin;
    stunturn::StunTurnManager m_stunTurnManager;
    AppConfigurationManager *m_config = nullptr;
    cwrtc::VideoSource *m_localCameraSource = nullptr;
    client::Connection *m_connection = nullptr;
    client::LocalDevices *m_devices = nullptr;
    bool m_permissions = false;
    bool m_closing = false;
    bool m_pinMode = false;
    // A credentials request is out; the attempt waits for it when asked to start.
    bool m_serversPending = false;
    bool m_connectWhenServersReady = false;
    // An attempt was asked for and not cancelled.
    bool m_joinWanted = false;
    QString m_name;
    QString m_meetingId;
    QString m_pin;
    QString m_googleEmail;
    QString m_googleName;
    QString m_googleAvatarUrl;
    QString m_googleUserId;
};

} // namespace orvel
