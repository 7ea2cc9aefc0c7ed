/*
 * Holds three copies of the proxy settings and moves values between them: the edited fields,
 * m_applied for the configuration last accepted, and SettingsManager for what is on disk. Applying
 * sends the edited fields to cwoxy::Proxy, and its answer arrives in onProxyConfigured. A success
 * moves the fields to m_applied, to disk and to the media engine. A failure moves m_applied back
 * into the fields, unless the two were already equal. The setters signal only real changes, so
 * these moves reach bound views without needless updates.
 */
#include "ProxyUtils.h"

#include "AppConfigurationManager.h"
#include "SettingsManager.h"

#include <cwrtc/Proxy.h> // the media engine's
#include <cwrtc/ProxyConfig.h>

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

namespace orvel {

namespace {

// Used for the automatic types, where the user named no protocol: the type then comes from Qt's
// process-wide proxy. A caching HTTP proxy counts as plain HTTP, and a type without a match ends
// as NoProxy.
int mediaProxyTypeOfApplicationProxy()
{
    switch (QNetworkProxy::applicationProxy().type()) {
    case QNetworkProxy::Socks5Proxy:
        return cwrtc::ProxyConfig::Socks5Proxy;
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        return cwrtc::ProxyConfig::HttpProxy;
    case QNetworkProxy::FtpCachingProxy:
        return cwrtc::ProxyConfig::OtherProxy;
    case QNetworkProxy::DefaultProxy:
    case QNetworkProxy::NoProxy:
        break;
    }
    return cwrtc::ProxyConfig::NoProxy;
}

} // namespace

ProxyUtils::ProxyUtils(QObject *parent)
    : ProxyUtils(AppConfigurationManager::instance()->netCheckUrl(), parent)
{
}

ProxyUtils::ProxyUtils(const QString &testUrl, QObject *parent)
    : QObject(parent)
{
    // Registered under the full name that the proxyConfigured signal spells out, so that the value
    // can also travel through queued connections.
    qRegisterMetaType<ProxyResult>("orvel::ProxyUtils::ProxyResult");
    // The saved settings become both the edited fields and the baseline, so a new object starts
    // with modifiedSettings false. The setters used here do not touch m_proxy, which is still
    // null.
    restoreProxySettings();
    storeAppliedConfiguration();

    m_proxy = new cwoxy::Proxy(testUrl, this);
    // modifiedSettings depends on all six fields, so a change of one must also announce it.
    // Connecting after the restore above keeps the initial loading from raising these signals.
    for (auto changed : {&ProxyUtils::proxyTypeChanged, &ProxyUtils::proxyIpChanged, &ProxyUtils::proxyPortChanged,
                         &ProxyUtils::proxyUserChanged, &ProxyUtils::proxyPasswordChanged,
                         &ProxyUtils::proxyPacChanged})
        connect(this, changed, this, &ProxyUtils::modifiedSettingsChanged);
    connect(m_proxy, &cwoxy::Proxy::proxyConfigured, this, &ProxyUtils::onProxyConfigured);
}

ProxyUtils::~ProxyUtils()
{
    // Cut first, so that no result reaches onProxyConfigured once the members it uses are being
    // destroyed.
    disconnect(m_proxy, &cwoxy::Proxy::proxyConfigured, this, &ProxyUtils::onProxyConfigured);
}

ProxyUtils::ProxyType ProxyUtils::proxyType() const
{
    return static_cast<ProxyType>(m_proxyType);
}

QString ProxyUtils::proxyIp() const
{
    return m_proxyIp;
}

QString ProxyUtils::proxyPort() const
{
    return m_proxyPort;
}

QString ProxyUtils::proxyUser() const
{
    return m_proxyUser;
}

QString ProxyUtils::proxyPassword() const
{
    return m_proxyPassword;
}

QString ProxyUtils::proxyPac() const
{
    return m_proxyPac;
}

QString ProxyUtils::proxyTypeStr() const
{
    // m_proxyType is an int that may come straight from the settings file, so the default branch
    // serves NoProxy and also numbers outside the enum: a stored 9 reads "No Proxy".
    switch (m_proxyType) {
    case HttpProxy:
    case Socks5Proxy:
        return QStringLiteral("Setup proxy manually");
    case ProxyAutoConfiguration:
        return QStringLiteral("Use auto configuration script");
    case SystemProxy:
        return QStringLiteral("Auto detect settings");
    case UnknownProxy:
        return QString();
    default:
        return QStringLiteral("No Proxy");
    }
}

QString ProxyUtils::proxyState() const
{
    switch (m_proxyType) {
    case HttpProxy:
    case Socks5Proxy:
        return m_manualStr;
    case ProxyAutoConfiguration:
        return m_pacStr;
    case SystemProxy:
        return m_systemStr;
    case UnknownProxy:
        return m_unknownStr;
    default:
        return m_noneStr;
    }
}

bool ProxyUtils::modifiedSettings() const
{
    // Compares with the configuration in force, not with the settings file. Typing a new port
    // makes this true, and typing the old one again makes it false.
    return m_proxyType != m_applied.type() || m_proxyIp != m_applied.host() || m_proxyPort != m_applied.port()
        || m_proxyUser != m_applied.user() || m_proxyPassword != m_applied.password()
        || m_proxyPac != m_applied.pacUrl();
}

QString ProxyUtils::proxyNoneStr() const
{
    return m_noneStr;
}

QString ProxyUtils::proxySystemStr() const
{
    return m_systemStr;
}

QString ProxyUtils::proxyPacStr() const
{
    return m_pacStr;
}

QString ProxyUtils::proxyManualStr() const
{
    return m_manualStr;
}

QString ProxyUtils::proxyUnknownStr() const
{
    return m_unknownStr;
}

void ProxyUtils::setProxyType(ProxyType proxyType)
{
    if (m_proxyType == proxyType)
        return;
    // The member is set before the signal, so that slots reading proxyType, proxyTypeStr or
    // proxyState already get the new answer. The other setters keep the same order.
    m_proxyType = proxyType;
    Q_EMIT proxyTypeChanged();
}

void ProxyUtils::setProxyIp(const QString &proxyIp)
{
    if (m_proxyIp == proxyIp)
        return;
    m_proxyIp = proxyIp;
    Q_EMIT proxyIpChanged();
}

void ProxyUtils::setProxyPort(const QString &proxyPort)
{
    if (m_proxyPort == proxyPort)
        return;
    m_proxyPort = proxyPort;
    Q_EMIT proxyPortChanged();
}

void ProxyUtils::setProxyUser(const QString &proxyUser)
{
    if (m_proxyUser == proxyUser)
        return;
    m_proxyUser = proxyUser;
    Q_EMIT proxyUserChanged();
}

void ProxyUtils::setProxyPassword(const QString &proxyPassword)
{
    if (m_proxyPassword == proxyPassword)
        return;
    m_proxyPassword = proxyPassword;
    Q_EMIT proxyPasswordChanged();
}

void ProxyUtils::setProxyPac(const QString &proxyPac)
{
    if (m_proxyPac == proxyPac)
        return;
    m_proxyPac = proxyPac;
    Q_EMIT proxyPacChanged();
}

void ProxyUtils::applyProxySettings(bool _notifyConfigured)
{
    qDebug().noquote() << Q_FUNC_INFO;
    // Set before configuring, since onProxyConfigured reads it to decide whether this attempt's
    // outcome is announced.
    m_notifyConfigured = _notifyConfigured;
    configureEdited();
}

void ProxyUtils::applyProxySettings()
{
    applyProxySettings(true);
}

void ProxyUtils::configureEdited()
{
    // onProxyConfigured gets a result without the settings it belongs to and takes them from these
    // same fields, so they must stay unchanged until the result arrives. The cast relies on both
    // enums using the same numbers.
    const cwoxy::Configuration configuration(static_cast<cwoxy::Configuration::ProxyType>(m_proxyType), m_proxyIp,
                                             m_proxyPort, m_proxyUser, m_proxyPassword, m_proxyPac);
    m_proxy->configure(configuration);
}

void ProxyUtils::restoreProxySettings()
{
    // Only the edited fields change here. m_applied and the proxy in force stay as they are, and
    // only fields that differ emit their signals.
    SettingsManager *settings = SettingsManager::instance();
    setProxyType(static_cast<ProxyType>(settings->proxyType()));
    setProxyIp(settings->proxyIp());
    setProxyPort(settings->proxyPort());
    setProxyUser(settings->proxyUser());
    setProxyPassword(settings->proxyPassword());
    setProxyPac(settings->proxyPAC());
}

bool ProxyUtils::usingProxy() const
{
    // Asks Qt for the proxy set for the application instead of reading m_proxyType, which may hold
    // an edit not applied yet.
    return QNetworkProxy::applicationProxy().type() != QNetworkProxy::NoProxy;
}

QString ProxyUtils::getProxyMethodConnman() const
{
    return QString();
}

QString ProxyUtils::getProxyUrlConnman() const
{
    return QString();
}

ProxyUtils::ProxyType ProxyUtils::defaultProxyType() const
{
    return SystemProxy;
}

int ProxyUtils::savedProxyType()
{
    // Read from SettingsManager, so callers need no ProxyUtils object and do not see edits that
    // have not passed their test.
    return SettingsManager::instance()->proxyType();
}

QString ProxyUtils::savedProxyUser()
{
    return SettingsManager::instance()->proxyUser();
}

QString ProxyUtils::savedProxyPassword()
{
    return SettingsManager::instance()->proxyPassword();
}

void ProxyUtils::onProxyConfigured(const cwoxy::Proxy::Result &result)
{
    qDebug().noquote() << Q_FUNC_INFO << "Result:"
                       << QMetaEnum::fromType<cwoxy::Proxy::Result>().valueToKey(result);

    bool reapplyPrevious = false;
    if (result == cwoxy::Proxy::Ok) {
        storeAppliedConfiguration();
        // Must come before the next two calls, so that fields the chosen type does not use are
        // neither saved nor handed to the media engine.
        clearUnusedFields();
        writeUserSettings();
        applyToMediaEngine();
    } else {
        const cwoxy::Configuration failed(static_cast<cwoxy::Configuration::ProxyType>(m_proxyType), m_proxyIp,
                                          m_proxyPort, m_proxyUser, m_proxyPassword, m_proxyPac);
        if (failed == m_applied) {
            // The settings in force failed their test (at start-up, offline, or
            // re-applied unchanged): they stay saved and in force, since the
            // next network may well reach them, and the media engine follows.
            applyToMediaEngine();
        } else {
            // After this the fields equal m_applied. If the silent second attempt fails too, it
            // takes the branch above and does not revert again, which keeps a dead network from
            // causing an endless loop.
            revertToAppliedConfiguration();
            reapplyPrevious = true;
        }
    }

    // Announced before the re-apply below, which sets m_notifyConfigured to false and would
    // otherwise silence this result as well.
    if (m_notifyConfigured) {
        ProxyResult announced = static_cast<ProxyResult>(result);
        if (result == cwoxy::Proxy::ProxyAuthenticationRequired) {
            // A failed attempt writes nothing, so these are the credentials of the last saved
            // settings. With both stored, a result of 5 is announced as 6; with either one empty
            // it stays 5.
            const bool storedCredentials = !savedProxyUser().isEmpty() && !savedProxyPassword().isEmpty();
            announced = storedCredentials ? ProxyAuthenticationIncorrect : ProxyAuthenticationRequired;
        }
        Q_EMIT proxyConfigured(announced);
    }

    if (reapplyPrevious) {
        qDebug().noquote() << "void orvel::ProxyUtils::applyProxySettings(bool)";
        m_notifyConfigured = false;
        configureEdited();
    }
}

void ProxyUtils::storeAppliedConfiguration()
{
    m_applied.setType(static_cast<cwoxy::Configuration::ProxyType>(m_proxyType));
    m_applied.setHost(m_proxyIp);
    m_applied.setPort(m_proxyPort);
    m_applied.setUser(m_proxyUser);
    m_applied.setPassword(m_proxyPassword);
    m_applied.setPacUrl(m_proxyPac);
    // Replacing the baseline can change modifiedSettings although no edited field changed, so it
    // is signalled here directly.
    Q_EMIT modifiedSettingsChanged();
}

void ProxyUtils::revertToAppliedConfiguration()
{
    // Goes through the setters so that the views showing the rejected values are told to go back.
    setProxyType(static_cast<ProxyType>(m_applied.type()));
    setProxyIp(m_applied.host());
    setProxyPort(m_applied.port());
    setProxyUser(m_applied.user());
    setProxyPassword(m_applied.password());
    setProxyPac(m_applied.pacUrl());
}

void ProxyUtils::clearUnusedFields()
{
    const bool manual = m_proxyType == HttpProxy || m_proxyType == Socks5Proxy;
    if (!manual) {
        setProxyIp(QString());
        setProxyPort(QString());
    }
    if (m_proxyType == NoProxy) {
        setProxyUser(QString());
        setProxyPassword(QString());
    }
    if (m_proxyType != ProxyAutoConfiguration)
        setProxyPac(QString());
}

void ProxyUtils::writeUserSettings()
{
    // Each of these setters skips the write when its value is unchanged, so applying the same
    // settings again leaves the file alone.
    SettingsManager *settings = SettingsManager::instance();
    settings->setProxyType(m_proxyType);
    settings->setProxyIp(m_proxyIp);
    settings->setProxyPort(m_proxyPort);
    settings->setProxyUser(m_proxyUser);
    settings->setProxyPassword(m_proxyPassword);
    settings->setProxyPAC(m_proxyPac);
}

void ProxyUtils::applyToMediaEngine()
{
    cwrtc::ProxyConfig config;
    // For these two types the protocol, host and port come from Qt's proxy state, while the user
    // name and password still come from the fields. UnknownProxy is treated as no proxy.
    const bool automatic = m_proxyType == ProxyAutoConfiguration || m_proxyType == SystemProxy;
    if (m_proxyType == HttpProxy)
        config.setType(cwrtc::ProxyConfig::HttpProxy);
    else if (m_proxyType == Socks5Proxy)
        config.setType(cwrtc::ProxyConfig::Socks5Proxy);
    else if (automatic)
        config.setType(mediaProxyTypeOfApplicationProxy());
    else
        config.setType(cwrtc::ProxyConfig::NoProxy);

    config.setIp(m_proxyIp);
    // "8080" gives 8080; an empty or non-numeric port gives 0.
    config.setPort(m_proxyPort.toInt(nullptr, 10));
    config.setUsername(m_proxyUser);
    config.setPassword(m_proxyPassword);
    config.setAutoConfigURL(m_proxyPac);

    if (automatic) {
        // The installed factory answers an empty query for its test URL.
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery());
        // Only the first proxy of the list is used, as the media engine's configuration is given
        // one host and port. With an empty list the values from the fields stand.
        if (!proxies.isEmpty()) {
            config.setIp(proxies.first().hostName());
            config.setPort(proxies.first().port());
        }
    }
    cwrtc::Proxy::instance()->setConfig(config);
}

} // namespace orvel
