#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace orvel {

class AppDataInterface;

// The program's read-only view of the application configuration: one accessor
// per key, each with its built-in default, plus the derived environment name
// and edition tests. Nothing is cached: every accessor asks the store.
// Qt main thread only.
class AppConfigurationManager : public QObject
{
    Q_OBJECT

public:
    // The one manager; its first use opens the configuration file store.
    static AppConfigurationManager *instance();

    // A manager over the given store (tests hand in their own).
    explicit AppConfigurationManager(std::unique_ptr<AppDataInterface> store);
    ~AppConfigurationManager() override;

    Q_INVOKABLE QString appId() const;
    Q_INVOKABLE QString appName() const;
    Q_INVOKABLE QString supportEmail() const;
    Q_INVOKABLE QString joinkavoraUrl() const;
    Q_INVOKABLE QString contactUrl() const;
    Q_INVOKABLE QString branding() const;
    Q_INVOKABLE QString environment() const;
    Q_INVOKABLE QString releaseFlavour() const;
    Q_INVOKABLE QString releaseChannel() const;
    Q_INVOKABLE bool isReleaseBuild() const;
    Q_INVOKABLE bool isStandalone() const;
    Q_INVOKABLE bool isVanilla() const;
    Q_INVOKABLE bool isTolvane() const;
    Q_INVOKABLE bool isMarwick() const;
    Q_INVOKABLE bool isZorvik() const;
    Q_INVOKABLE bool isHalbrin() const;
    Q_INVOKABLE QString hostname() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString voucher() const;
    Q_INVOKABLE bool voIPSupported() const;

    QString apCheckUrl() const;
    QString fullscreenMode() const;
    QString restHost() const;
    QString restAuthHost() const;
    QString restStunTurnHost() const;
    QString restUpdateHost() const;
    QString restVersion() const;
    QString resolveRegisterType() const;
    QString stunTurnClientCategory() const;
    QString stunTurnSharedKey() const;
    QString xmppHost() const;
    QString xmppDomain() const;
    QString xmppNode() const;
    QString xmppPassword() const;
    quint16 xmppPort() const;
    QString xmppResource() const;

    QString netCheckUrl() const;
    int netCheckInterval() const;

private:
    QString value(const QString &key, const QString &defaultValue) const;

    std::unique_ptr<AppDataInterface> m_store;
};

} // namespace orvel
