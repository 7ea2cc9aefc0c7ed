#pragma once

#include "cwoxy/Configuration.h"
#include "cwoxy/Proxy.h"

#include <QObject>
#include <QString>

namespace orvel {

// The proxy settings the user edits, put into force through the proxy library
// and kept only when its test request succeeds: then they are written to the
// user settings and handed to the media engine. A failed change restores the
// configuration in force before and applies it again silently. Settings that
// fail while they are the ones in force (as at start-up, offline) stay saved
// and in force. The password is never logged. Main thread.
class ProxyUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProxyType proxyType READ proxyType WRITE setProxyType NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyIp READ proxyIp WRITE setProxyIp NOTIFY proxyIpChanged)
    Q_PROPERTY(QString proxyPort READ proxyPort WRITE setProxyPort NOTIFY proxyPortChanged)
    Q_PROPERTY(QString proxyUser READ proxyUser WRITE setProxyUser NOTIFY proxyUserChanged)
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY proxyPasswordChanged)
    Q_PROPERTY(QString proxyPac READ proxyPac WRITE setProxyPac NOTIFY proxyPacChanged)
    Q_PROPERTY(QString proxyTypeStr READ proxyTypeStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyState READ proxyState NOTIFY proxyTypeChanged)
    Q_PROPERTY(bool modifiedSettings READ modifiedSettings NOTIFY modifiedSettingsChanged)
    Q_PROPERTY(QString proxyNoneStr READ proxyNoneStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxySystemStr READ proxySystemStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyPacStr READ proxyPacStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyManualStr READ proxyManualStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyUnknownStr READ proxyUnknownStr NOTIFY proxyTypeChanged)

public:
    // The numbers of cwoxy::Configuration::ProxyType and of "proxy-type".
    enum ProxyType {
        NoProxy = 0,
        HttpProxy = 1,
        Socks5Proxy = 2,
        ProxyAutoConfiguration = 3,
        SystemProxy = 4,
        UnknownProxy = 5,
    };
    Q_ENUM(ProxyType)

    // 0 to 5 are cwoxy::Proxy::Result; 6 is a refused stored user name and password.
    enum ProxyResult {
        Ok = 0,
        IncompleteParameters = 1,
        InvalidPacURL = 2,
        InvalidPacFile = 3,
        NetworkError = 4,
        ProxyAuthenticationRequired = 5,
        ProxyAuthenticationIncorrect = 6,
    };
    Q_ENUM(ProxyResult)

    // Proves settings with the configuration's network-check URL.
    explicit ProxyUtils(QObject *parent = nullptr);
    // Proves settings with the given URL.
    ProxyUtils(const QString &testUrl, QObject *parent);
    ~ProxyUtils() override;

    ProxyType proxyType() const;
    QString proxyIp() const;
    QString proxyPort() const;
    QString proxyUser() const;
    QString proxyPassword() const;
    QString proxyPac() const;
    QString proxyTypeStr() const;
    QString proxyState() const;
    bool modifiedSettings() const;
    QString proxyNoneStr() const;
    QString proxySystemStr() const;
    QString proxyPacStr() const;
    QString proxyManualStr() const;
    QString proxyUnknownStr() const;

    void setProxyType(ProxyType proxyType);
    void setProxyIp(const QString &proxyIp);
    void setProxyPort(const QString &proxyPort);
    void setProxyUser(const QString &proxyUser);
    void setProxyPassword(const QString &proxyPassword);
    void setProxyPac(const QString &proxyPac);

    // Puts the edited settings into force; the outcome is announced with
    // proxyConfigured when _notifyConfigured is true.
    Q_INVOKABLE void applyProxySettings(bool _notifyConfigured);
    Q_INVOKABLE void applyProxySettings();
    // Reloads the edited values from the user settings (drops unsaved edits).
    Q_INVOKABLE void restoreProxySettings();
    Q_INVOKABLE bool usingProxy() const;
    Q_INVOKABLE QString getProxyMethodConnman() const;
    Q_INVOKABLE QString getProxyUrlConnman() const;
    Q_INVOKABLE ProxyType defaultProxyType() const;

    // The stored choices, for the XMPP login.
    static int savedProxyType();
    static QString savedProxyUser();
    static QString savedProxyPassword();

Q_SIGNALS:
    void proxyTypeChanged();
    void proxyIpChanged();
    void proxyPortChanged();
    void proxyUserChanged();
    void proxyPasswordChanged();
    void proxyPacChanged();
    void modifiedSettingsChanged();
    void proxyConfigured(orvel::ProxyUtils::ProxyResult result);

private Q_SLOTS:
    void onProxyConfigured(const cwoxy::Proxy::Result &result);

private:
    void configureEdited();
    void storeAppliedConfiguration();
    void revertToAppliedConfiguration();
    void clearUnusedFields();
    void applyToMediaEngine();
    void writeUserSettings();

    const QString m_noneStr = QStringLiteral("none");
    const QString m_systemStr = QStringLiteral("system");
    const QString m_pacStr = QStringLiteral("pac");
    const QString m_manualStr = QStringLiteral("manual");
    const QString m_unknownStr = QStringLiteral("unknown");
    int m_proxyType = UnknownProxy;
    QString m_proxyIp;
    QString m_proxyPort;
    QString m_proxyUser;
    QString m_proxyPassword;
    QString m_proxyPac;
    // Lives until process exit: the proxy factory it installs keeps using its evaluator.
    cwoxy::Proxy *m_proxy = nullptr;
    cwoxy::Configuration m_applied;
    bool m_notifyConfigured = true;
};

} // namespace orvel
