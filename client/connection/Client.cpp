/*
 * Drives the meeting client from start-up to shutdown: it wires the singletons and services
 * together, then reacts to their signals. A join attempt needs two answers, the broadcast decision
 * and the STUN/TURN servers; a few flags record which is still due, and connectWhenServersReady is
 * the one gate to the connection. Status changes of the connection come back as joinedMeeting,
 * exitedMeeting and closed. Device choices are written to the user settings and the system manager
 * together, and the signed-in user is rebuilt from the stored token at construction.
 */
#include "Client.h"

#include "AnalyticsManager.h"
#include "AppConfigurationManager.h"
#include "Connection.h"
#include "EngineDevices.h"
#include "LocalCamera.h"
#include "LocalSystemDevices.h"
#include "LocalDevices.h"
#include "NetworkAccessManagerRegistry.h"
#include "ProxyUtils.h"
#include "SettingsManager.h"
#include "SystemManager.h"
#include "UpdateChecker.h"
#include "UserInfo.h"
#include "VersionManager.h"

#include <cwrtc/CWRtc.h>
#include <cwrtc/CameraManager.h>
#include <cwrtc/VideoSource.h>

#include <QStringList>
#include <QSysInfo>
#include <QtDebug>

namespace orvel {

namespace {

using Event = cwanalytics::CWAnalyticsEvent;

} // namespace

Client::Client(QObject *parent)
    : Client(nullptr, parent)
{
}

Client::Client(ClientMessenger *messenger, QObject *parent)
    : QObject(parent)
{
    // The members by value exist now, in the order the services start.
    qDebug().noquote() << "[Start-up] Account service client for" << AppConfigurationManager::instance()->restAuthHost();
    qDebug().noquote() << "[Start-up] Google sign-in ready";
    qDebug().noquote() << "[Start-up] STUN/TURN credential client for" << m_stunTurnManager.requestUrl();

    // These singletons are borrowed, not owned. They are set before restoreSignedInUser and
    // LocalDevices below, which both use m_settings.
    m_config = AppConfigurationManager::instance();
    m_settings = SettingsManager::instance();
    qDebug().noquote() << "[Start-up] User settings in" << m_settings->fileName();
    m_system = SystemManager::instance();
    // The system manager lists and drives the meeting layer's devices.
    m_system->setDevices(LocalSystemDevices::instance());
    m_version = VersionManager::instance();

    connect(m_settings, &SettingsManager::nameChanged, this, &Client::nameChanged);
    // Started before the log line below reads the online state.
    m_system->initNetworkMonitor();
    qDebug().noquote() << "[Start-up] System manager: network monitor running, online" << m_system->online()
                       << "; proxy settings applied:" << m_system->proxy()->proxyTypeStr();

    connect(m_system, &SystemManager::cameraDevicesChanged, this, &Client::onCameraDevicesChanged);
    connect(m_system, &SystemManager::inputDevicesChanged, this, &Client::onInputDevicesChanged);
    connect(m_system, &SystemManager::newInputDevice, this, &Client::onNewInputDevice);
    connect(m_system, &SystemManager::outputDevicesChanged, this, &Client::onOutputDevicesChanged);
    connect(m_system, &SystemManager::newOutputDevice, this, &Client::onNewOutputDevice);
    connect(m_system, &SystemManager::defaultOutputDeviceChanged, this, &Client::onDefaultOutputDeviceChanged);
    connect(m_system, &SystemManager::systemAudioChanged, this, &Client::onSystemAudioChanged);
    // Only a download that passed the size and digest checks is announced.
    connect(m_version, &VersionManager::downloadSuccess, this, &Client::onUpdateDownloaded);
    qDebug().noquote() << "[Start-up] Version manager:" << m_version->currentVersion() << "build"
                       << m_version->buildNumber() << "; update checks every" << m_version->checkIntervalMs() / 1000
                       << "s";
    connect(&m_credentialsManager, &credentials::CredentialsManager::createSessionFinished, this,
            &Client::onCredentialsCreateSessionFinished);
    // Signal to signal: the error code goes straight to QML, and the signed-in user stays as it
    // was.
    connect(&m_credentialsManager, &credentials::CredentialsManager::createSessionError, this,
            &Client::credentialsCreateSessionError);
    connect(&m_googleLogin, &google::GoogleLogin::googleToken, this, &Client::onGoogleToken);
    connect(&m_googleLogin, &google::GoogleLogin::openUrl, this, &Client::googleOpenUrl);

    // May end in removeGoogleUser, which needs m_settings but not the connection, so it can run
    // before the connection exists.
    restoreSignedInUser();

    m_devices = new client::LocalDevices(m_settings, this);

    m_connection = messenger ? new client::Connection(messenger, this) : new client::Connection(this);
    connect(m_connection, &client::Connection::statusChanged, this, &Client::onConnectionStatusChanged);
    // The client's own signals return to the connection: it reports a status,
    // onConnectionStatusChanged turns that into joinedMeeting or exitedMeeting, and the
    // connection's handlers then run.
    connect(this, &Client::joinedMeeting, m_connection, &client::Connection::onJoinedMeeting);
    connect(this, &Client::exitedMeeting, m_connection, &client::Connection::onExitedMeeting);
    connect(&m_stunTurnManager, &stunturn::StunTurnManager::stunTurnServerReady, this,
            &Client::onStunTurnServerReady);
    connect(&m_broadcastManager, &BroadcastManager::broadcastChecked, this, &Client::onBroadcastChecked);
}

Client::~Client()
{
    // The singletons can outlive this object, so their signals are cut before its members go.
    disconnect(m_settings, nullptr, this, nullptr);
    disconnect(m_system, nullptr, this, nullptr);
    disconnect(m_version, nullptr, this, nullptr);
    // The version manager lives until process exit, after the application
    // object: an update request still running is dropped now, without its
    // handler, instead of being aborted during the static destructors.
    NetworkAccessManagerRegistry::instance()->release(m_version->updateChecker());
    // The connection is a child object, deleted in the QObject destructor after the members of
    // Client are gone; a status change it emits then must not reach a slot here.
    dropConnectionSignals();
}

QObject *Client::create(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return new Client();
}

// Cuts only the direction from the connection to this object. joinedMeeting and exitedMeeting
// still reach the connection.
void Client::dropConnectionSignals()
{
    if (m_connection)
        disconnect(m_connection, nullptr, this, nullptr);
}

// The window's life.

void Client::open()
{
    // Cleared so that a later Disconnected is taken as the end of a meeting, not of the window.
    m_closing = false;
    // The order matters: the engine is initialised, then the devices are bound to it, and only
    // then are the device lists refreshed.
    cwrtc::CWRtc::instance()->init();
    bindDevices();
    m_system->refreshDevices();
    // Covers a user restored from the stored token. One who signs in later is reported from
    // onCredentialsCreateSessionFinished.
    if (isLoggedGoogle()) {
        client::AnalyticsManager::instance()->trackUser(googleUserId());
        client::AnalyticsManager::instance()->sendEvent(Event::UserSession);
    }
    Q_EMIT clientOpened();
}

void Client::onPermissionsGranted()
{
    open();
}

void Client::close()
{
    // Set before leaveMeeting, because onConnectionStatusChanged reads it to decide whether
    // Disconnected also means closed.
    m_closing = true;
    m_devices->stop();
    LocalCamera::instance()->stopPreview();
    // An idle connection has no meeting to leave, so closed is emitted here without waiting for a
    // status change. Dropping the signals first keeps a later status from emitting it a second
    // time.
    if (m_connection->status() == client::Connection::Idle) {
        dropConnectionSignals();
        Q_EMIT closed();
        return;
    }
    // closed follows when the connection has gone through Disconnected.
    m_connection->leaveMeeting();
}

void Client::bindDevices()
{
    EngineDevices::bind();
    // The system manager announces the devices that come and go on USB; the
    // devices page reads its lists again then (and on its own timer, since
    // sound servers add and drop devices that USB never sees).
    connect(m_system, &SystemManager::inputDevicesChanged, m_devices, &client::LocalDevices::onDevicesChanged,
            Qt::UniqueConnection);
    // UniqueConnection matters because open can run more than once: without it, each further call
    // would make onDevicesChanged run one more time per signal.
    connect(m_system, &SystemManager::outputDevicesChanged, m_devices, &client::LocalDevices::onDevicesChanged,
            Qt::UniqueConnection);
    connect(m_system, &SystemManager::cameraDevicesChanged, m_devices, &client::LocalDevices::onDevicesChanged,
            Qt::UniqueConnection);
    m_devices->start();
}

void Client::reviewPermissions()
{
}

void Client::onConnectionStatusChanged()
{
    switch (m_connection->status()) {
    case client::Connection::Disconnected:
        // Dropping the signals makes this the last status handled, so closed is emitted once per
        // closing.
        if (m_closing) {
            dropConnectionSignals();
            Q_EMIT closed();
        }
        Q_EMIT exitedMeeting();
        break;
    case client::Connection::Connected:
        Q_EMIT joinedMeeting();
        break;
    default:
        break;
    }
}

// A connection attempt.

void Client::startConnectionProcess(const QString &name, const QString &meetingId)
{
    m_name = name;
    m_meetingId = meetingId;
    m_joinWanted = true;
    // The broadcast check and the credentials request are independent: both
    // go out at once, and the attempt starts when the second has answered.
    m_connectWhenServersReady = false;
    // Sent before the sign-in branch because both paths need the servers. The flag reset above
    // keeps a leftover request to start from an earlier attempt from connecting before this one's
    // broadcast check has answered.
    requestStunTurnServers();
    // A signed-in user skips the broadcast check and goes straight to the gate.
    if (isLoggedGoogle()) {
        m_pinMode = false;
        m_settings->setName(m_name);
        connectWhenServersReady();
        return;
    }
    m_broadcastManager.checkBroadcast(m_meetingId);
}

void Client::onBroadcastChecked(bool isBroadcastAvailable)
{
    // The check itself is not aborted by cancelJoin, so a late answer is dropped here.
    if (!m_joinWanted)
        return;
    // The attempt pauses here with name and meeting id kept. It goes on through connectWithID or
    // connectWithPin, or the user opens the broadcast page instead.
    if (isBroadcastAvailable) {
        Q_EMIT broadcastAvailable();
        return;
    }
    m_pinMode = false;
    m_settings->setName(m_name);
    connectWhenServersReady();
}

// After the user chose between a live broadcast and the meeting, or gave a
// pin: fresh credentials, since the choice may have taken longer than they live.
void Client::connectWithID()
{
    // Uses the name and meeting id that startConnectionProcess stored, so that call must have come
    // before.
    m_joinWanted = true;
    m_pinMode = false;
    m_settings->setName(m_name);
    requestStunTurnServers();
    connectWhenServersReady();
}

void Client::connectWithPin(const QString &pin)
{
    m_joinWanted = true;
    // In this mode the gate passes the pin and leaves m_meetingId unused. Unlike connectWithID,
    // the name is not written to the settings.
    m_pinMode = true;
    m_pin = pin;
    requestStunTurnServers();
    connectWhenServersReady();
}

void Client::requestStunTurnServers()
{
    // Set before the request goes out: if an answer came during the call, setting it afterwards
    // would leave the attempt waiting for servers that had already arrived.
    m_serversPending = true;
    m_stunTurnManager.requestStunTurnServers();
}

void Client::connectWhenServersReady()
{
    // Cancelled while the check or the credentials were still out.
    if (!m_joinWanted)
        return;
    // If the broadcast check answers first, the wish to start is noted here and
    // onStunTurnServerReady calls again. If the servers answer first, nothing is noted, and the
    // call after the check finds m_serversPending false and connects at once.
    if (m_serversPending) {
        m_connectWhenServersReady = true;
        return;
    }
    m_connectWhenServersReady = false;
    if (m_pinMode)
        m_connection->connectToMeetingWithPin(m_pin);
    else
        m_connection->connectToMeeting(m_meetingId);
}

// Without servers from the service the attempt still starts, with the
// fallback set the STUN/TURN client delivered.
void Client::onStunTurnServerReady(const cwrtc::IceServers &servers, bool withSuccess)
{
    Q_UNUSED(withSuccess)
    cwrtc::CWRtc::instance()->setIceServers(servers);
    // Cleared after the engine has its servers and before the gate is called; otherwise the gate
    // would only note the wish again and return.
    m_serversPending = false;
    if (m_connectWhenServersReady)
        connectWhenServersReady();
}

void Client::disconnectFromMeeting()
{
    m_connection->leaveMeeting();
}

void Client::cancelJoin()
{
    // Both flags are cleared before leaving, so an answer that arrives later still updates the
    // engine's servers but starts nothing.
    m_joinWanted = false;
    m_connectWhenServersReady = false;
    qInfo() << "The user cancelled joining";
    m_connection->leaveMeeting();
}

void Client::startBroadcast()
{
    m_broadcastManager.startBroadcast();
}

// The camera preview.

void Client::startLocalCamera()
{
    qDebug() << Q_FUNC_INFO;
    // Created on the first start and kept after a stop, so a view bound to it sees one change
    // only.
    if (!m_localCameraSource) {
        m_localCameraSource = new cwrtc::VideoSource(this);
        Q_EMIT localCameraSourceChanged();
    }
    cwrtc::CameraManager::instance()->createCapturer();
    cwrtc::CameraManager::instance()->addSink(m_localCameraSource);
}

void Client::stopLocalCamera()
{
    qDebug() << Q_FUNC_INFO;
    cwrtc::CameraManager::instance()->stop();
    if (m_localCameraSource)
        cwrtc::CameraManager::instance()->removeSink(m_localCameraSource);
}

// Devices.

void Client::setCameraDevice(const QString &device)
{
    // The settings keep the choice and the system manager applies it. The list handlers below
    // compare against the settings, so the two must change together.
    m_settings->setCameraDevice(device);
    m_system->setCameraDevice(device);
}

void Client::setOutputDevice(const QString &device)
{
    m_settings->setPlayoutDevice(device);
    m_system->setOutputDevice(device);
}

void Client::onNewOutputDevice(const QString &device)
{
    // A newly announced output device replaces the current choice at once, even if the old one is
    // still present.
    setOutputDevice(device);
}

void Client::setInputDevice(const QString &device)
{
    m_settings->setRecordingDevice(device);
    m_system->setInputDevice(device);
}

void Client::onNewInputDevice(const QString &device)
{
    setInputDevice(device);
}

void Client::onCameraDevicesChanged()
{
    const QStringList devices = m_system->cameraDevices();
    // Keeps the stored choice while it is still listed. With "A" and "B" listed and "C" stored,
    // "A" is chosen; with an empty list, value(0) gives an empty string, which is stored as well.
    if (!devices.contains(m_settings->cameraDevice()))
        setCameraDevice(devices.value(0));
}

void Client::onInputDevicesChanged()
{
    const QStringList devices = m_system->inputDevices();
    if (!devices.contains(m_settings->recordingDevice()))
        setInputDevice(devices.value(0));
}

void Client::onOutputDevicesChanged()
{
    const QStringList devices = m_system->outputDevices();
    if (!devices.contains(m_settings->playoutDevice()))
        setOutputDevice(devices.value(0));
}

void Client::onDefaultOutputDeviceChanged(const QString &newDeviceID, bool enabled)
{
    qDebug() << "Default output device changed. New device ID: " << newDeviceID;
    // Goes to the system manager only: the playout device the user chose stays unchanged in the
    // settings.
    m_system->setDefaultOutputDevice(newDeviceID);
    m_connection->setLocalOutputEnabled(enabled);
}

void Client::onSystemAudioChanged(float volume, bool muted)
{
    Q_UNUSED(volume)
    m_connection->setLocalOutputMuted(muted);
}

void Client::onUpdateDownloaded(const QString &filePath)
{
    // Passed on as soon as it is announced; no confirmation is asked for here.
    m_version->installApp(filePath);
}

// The signed-in user.

void Client::restoreSignedInUser()
{
    const QString token = m_settings->userToken();
    if (token.isEmpty())
        return;
    const credentials::UserInfo user = m_credentialsManager.parseUserInfo(token);
    // Email, name and id are all required, while a missing avatar is accepted. An incomplete user
    // clears the stored token, so the next start finds nothing to restore.
    if (user.email.isEmpty() || user.name.isEmpty() || user.userId.isEmpty()) {
        removeGoogleUser();
        return;
    }
    setGoogleEmail(user.email);
    setGoogleName(user.name);
    setGoogleAvatarUrl(user.avatarUrl);
    setGoogleUserId(user.userId);
}

void Client::enableGoogleLogin()
{
    m_googleLogin.enable();
}

void Client::disableGoogleLogin()
{
    m_googleLogin.disable();
}

void Client::onGoogleToken(const QString &token)
{
    // The Google token is exchanged for a session of the account service. googleToken says only
    // that the token came; the outcome arrives through createSessionFinished or
    // createSessionError.
    m_credentialsManager.createSession(token);
    Q_EMIT googleToken();
}

void Client::onCredentialsCreateSessionFinished(const credentials::SessionInfo &sessionInfo)
{
    // Stored so that restoreSignedInUser can rebuild the user at the next start.
    m_settings->setUserToken(sessionInfo.token);
    setGoogleEmail(sessionInfo.email);
    setGoogleName(sessionInfo.name);
    setGoogleAvatarUrl(sessionInfo.avatarUrl);
    setGoogleUserId(sessionInfo.userId);
    // Comes after setGoogleUserId, since it reads the id back from the member.
    client::AnalyticsManager::instance()->trackUser(googleUserId());
    client::AnalyticsManager::instance()->sendEvent(Event::UserSession);
}

void Client::removeGoogleUser()
{
    m_settings->setUserToken(QString());
    setGoogleEmail(QString());
    setGoogleName(QString());
    setGoogleAvatarUrl(QString());
    setGoogleUserId(QString());
    // The display name used for joining is cleared too, not just the Google details.
    m_settings->setName(QString());
    client::AnalyticsManager::instance()->untrackUser();
}

bool Client::isLoggedGoogle() const
{
    // Needs both email and name. The setters run email first, so at googleEmailChanged a new
    // sign-in still reads as false, and at googleNameChanged as true. The user id is not part of
    // the test.
    return QSysInfo::productType() != QLatin1String("ios") && m_config->releaseFlavour() != QLatin1String("zorvik")
        && !m_googleEmail.isEmpty() && !m_googleName.isEmpty();
}

void Client::setGoogleEmail(const QString &email)
{
    // Equal values return early, so bindings are notified only of real changes; the three setters
    // below do the same.
    if (m_googleEmail == email)
        return;
    m_googleEmail = email;
    Q_EMIT googleEmailChanged();
}

void Client::setGoogleName(const QString &name)
{
    if (m_googleName == name)
        return;
    m_googleName = name;
    Q_EMIT googleNameChanged();
}

void Client::setGoogleAvatarUrl(const QString &avatarUrl)
{
    if (m_googleAvatarUrl == avatarUrl)
        return;
    m_googleAvatarUrl = avatarUrl;
    Q_EMIT googleAvatarUrlChanged();
}

void Client::setGoogleUserId(const QString &userId)
{
    if (m_googleUserId == userId)
        return;
    m_googleUserId = userId;
    Q_EMIT googleUserIdChanged();
}

} // namespace orvel
