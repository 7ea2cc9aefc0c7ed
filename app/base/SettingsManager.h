#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QSettings;

namespace orvel {

// The user's own choices, read once from the per-user settings store (under the
// configured organisation and application names without blanks) and written
// back at once on every change. The display name, the user token and the proxy
// password are stored enciphered under the configured serial; the store's file
// is kept readable by its owner only. Qt main thread only.
class SettingsManager : public QObject
{
    Q_OBJECT

public:
    enum ScreenMaxSize { K720p = 0, K1080p = 1 };
    Q_ENUM(ScreenMaxSize)

private:
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool fileSharing READ fileSharing WRITE setFileSharing NOTIFY fileSharingChanged)
    Q_PROPERTY(bool cloudConnection READ cloudConnection WRITE setCloudConnection NOTIFY cloudConnectionChanged)
    Q_PROPERTY(bool localmeeting READ localmeeting WRITE setLocalmeeting NOTIFY localmeetingChanged)
    Q_PROPERTY(bool airplay READ airplay WRITE setAirplay NOTIFY airplayChanged)
    Q_PROPERTY(bool pin READ pin WRITE setPin NOTIFY pinChanged)
    Q_PROPERTY(QString background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QString playoutDevice READ playoutDevice WRITE setPlayoutDevice NOTIFY playoutDeviceChanged)
    Q_PROPERTY(QString recordingDevice READ recordingDevice WRITE setRecordingDevice NOTIFY recordingDeviceChanged)
    Q_PROPERTY(QString cameraDevice READ cameraDevice WRITE setCameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(bool muteLocalAudio READ muteLocalAudio WRITE setMuteLocalAudio NOTIFY muteLocalAudioChanged)
    Q_PROPERTY(bool highFrameRate READ highFrameRate WRITE setHighFrameRate NOTIFY highFrameRateChanged)
    Q_PROPERTY(bool enableTouchback READ enableTouchback WRITE setEnableTouchback NOTIFY enableTouchbackChanged)
    Q_PROPERTY(int proxyType READ proxyType WRITE setProxyType NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyIp READ proxyIp WRITE setProxyIp NOTIFY proxyIpChanged)
    Q_PROPERTY(QString proxyPort READ proxyPort WRITE setProxyPort NOTIFY proxyPortChanged)
    Q_PROPERTY(QString proxyUser READ proxyUser WRITE setProxyUser NOTIFY proxyUserChanged)
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY proxyPasswordChanged)
    Q_PROPERTY(QString proxyPAC READ proxyPAC WRITE setProxyPAC NOTIFY proxyPACChanged)
    Q_PROPERTY(ScreenMaxSize screenMaxSize READ screenMaxSize WRITE setScreenMaxSize NOTIFY screenMaxSizeChanged)
    Q_PROPERTY(bool askResolution READ askResolution WRITE setAskResolution NOTIFY askResolutionChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QString userToken READ userToken WRITE setUserToken NOTIFY userTokenChanged)

public:
    // The one manager, created after the configuration store has set the names.
    static SettingsManager *instance();

    // A manager over the store of the current Qt names; serialNumber is the key
    // text of the enciphered values, fullScreenDefault the configured default.
    SettingsManager(const QString &serialNumber, bool fullScreenDefault, QObject *parent = nullptr);
    ~SettingsManager() override;

    // The per-user store's file.
    QString fileName() const;

    // Forgets the certificate pinned for a receiver (under the name it was
    // reached by: its session id or DNS-SD service name), so that the next
    // connection to it pins the certificate it then presents; for a receiver
    // whose identity changed on purpose. False when none was pinned.
    Q_INVOKABLE bool forgetReceiver(const QString &receiverName);
    // The receivers whose identity this computer remembers, each a map of
    // "sessionId" (the name it is pinned under) and "name" (what the
    // receiver called itself when last joined, "" when never), by session id.
    Q_INVOKABLE QVariantList rememberedReceivers();
    // Keeps what a remembered receiver calls itself, for the list above;
    // nothing for a receiver whose identity is not remembered.
    void setRememberedReceiverName(const QString &receiverName, const QString &displayName);
    // Where a receiver's pinned certificate fingerprint is kept in the store.
    static QString receiverCertificateKey(const QString &receiverName);

    // How a stored "proxy-password" reads: deciphered under the serial, or
    // taken as stored when it does not decipher (values stored in clear).
    static QString readProxyPassword(const QString &stored, const QString &serialNumber);

    QString name() const { return m_name; }
    bool fileSharing() const { return m_fileSharing; }
    bool cloudConnection() const { return m_cloudConnection; }
    bool localmeeting() const { return m_localmeeting; }
    bool airplay() const { return m_airplay; }
    bool pin() const { return m_pin; }
    QString background() const { return m_background; }
    QString playoutDevice() const { return m_playoutDevice; }
    QString recordingDevice() const { return m_recordingDevice; }
    QString cameraDevice() const { return m_cameraDevice; }
    bool muteLocalAudio() const { return m_muteLocalAudio; }
    bool highFrameRate() const { return m_highFrameRate; }
    bool enableTouchback() const { return m_enableTouchback; }
    int proxyType() const { return m_proxyType; }
    QString proxyIp() const { return m_proxyIp; }
    QString proxyPort() const { return m_proxyPort; }
    QString proxyUser() const { return m_proxyUser; }
    QString proxyPassword() const { return m_proxyPassword; }
    QString proxyPAC() const { return m_proxyPAC; }
    ScreenMaxSize screenMaxSize() const { return m_screenMaxSize; }
    bool askResolution() const { return m_askResolution; }
    bool fullScreen() const { return m_fullScreen; }
    QString applicationLanguage() const { return m_applicationLanguage; }
    QString userToken() const { return m_userToken; }

    void setName(const QString &name);
    void setFileSharing(bool fileSharing);
    void setCloudConnection(bool cloudConnection);
    void setLocalmeeting(bool localmeeting);
    void setAirplay(bool airplay);
    void setPin(bool pin);
    void setBackground(const QString &background);
    void setPlayoutDevice(const QString &playoutDevice);
    void setRecordingDevice(const QString &recordingDevice);
    void setCameraDevice(const QString &cameraDevice);
    void setMuteLocalAudio(bool muteLocalAudio);
    void setHighFrameRate(bool highFrameRate);
    void setEnableTouchback(bool enableTouchback);
    void setProxyType(int proxyType);
    void setProxyIp(const QString &proxyIp);
    void setProxyPort(const QString &proxyPort);
    void setProxyUser(const QString &proxyUser);
    void setProxyPassword(const QString &proxyPassword);
    void setProxyPAC(const QString &proxyPAC);
    void setScreenMaxSize(ScreenMaxSize screenMaxSize);
    void setAskResolution(bool askResolution);
    void setFullScreen(bool fullScreen);
    void setApplicationLanguage(const QString &applicationLanguage);
    void setUserToken(const QString &userToken);

Q_SIGNALS:
    void nameChanged();
    void fileSharingChanged();
    void cloudConnectionChanged();
    void localmeetingChanged();
    void airplayChanged();
    void pinChanged();
    void backgroundChanged();
    void playoutDeviceChanged();
    void recordingDeviceChanged();
    void cameraDeviceChanged();
    void muteLocalAudioChanged();
    void highFrameRateChanged();
    void enableTouchbackChanged();
    void proxyTypeChanged();
    void proxyIpChanged();
    void proxyPortChanged();
    void proxyUserChanged();
    void proxyPasswordChanged();
    void proxyPACChanged();
    void screenMaxSizeChanged();
    void askResolutionChanged();
    void fullScreenChanged();
    void userTokenChanged();

private:

    QString readEnciphered(const QString &key) const;
    void store(const QString &key, const QVariant &value);
    void storeEnciphered(const QString &key, const QString &plainText);
    void keepOwnerOnly();

    template <typename T>
    bool change(T &member, const T &value)
    {
        if (member == value)
            return false;
        member = value;
        return true;
    }

    QSettings *m_settings = nullptr;
    QString m_serialNumber;
    QString m_name;
    bool m_fileSharing = false;
    bool m_cloudConnection = true;
    bool m_localmeeting = false;
    bool m_airplay = true;
    bool m_pin = false;
    QString m_background;
    QString m_playoutDevice;
    QString m_recordingDevice;
    QString m_cameraDevice;
    bool m_muteLocalAudio = true;
    bool m_highFrameRate = true;
    bool m_enableTouchback = true;
    int m_proxyType = 0;
    QString m_proxyIp;
    QString m_proxyPort;
    QString m_proxyUser;
    QString m_proxyPassword;
    QString m_proxyPAC;
    ScreenMaxSize m_screenMaxSize = K1080p;
    bool m_askResolution = true;
    bool m_fullScreen = false;
    QString m_applicationLanguage;
    QString m_userToken;
};

} // namespace orvel
