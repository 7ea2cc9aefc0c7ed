#pragma once

#include <QObject>

#include <memory>

namespace orvel {

class AppConfigurationManager;
class SettingsManager;
class SystemManager;
class VersionManager;

namespace credentials {
class CredentialsManager;
}
namespace google {
class GoogleLogin;
}
namespace stunturn {
class StunTurnManager;
}

// The process-wide services the program runs while the meeting client
// (Client) does not exist yet, created in the order the client creates them:
// the account service client, Google sign-in and the STUN/TURN credential
// client (owned here, as the client will own them), then the configuration,
// settings, system and version singletons, the system manager's network
// monitor with the proxy settings it applies, and the link from a verified
// update download to its installation. main creates it before loading the
// main window and destroys it after the QML engine; the Client takes this
// over when it exists. Qt main thread only.
class StartupServices : public QObject
{
    Q_OBJECT

public:
    explicit StartupServices(QObject *parent = nullptr);
    ~StartupServices() override;

    credentials::CredentialsManager *credentialsManager() const;
    google::GoogleLogin *googleLogin() const;
    stunturn::StunTurnManager *stunTurnManager() const;

private:
    std::unique_ptr<credentials::CredentialsManager> m_credentialsManager;
    std::unique_ptr<google::GoogleLogin> m_googleLogin;
    std::unique_ptr<stunturn::StunTurnManager> m_stunTurnManager;
    AppConfigurationManager *m_config = nullptr;
    SettingsManager *m_settings = nullptr;
    SystemManager *m_system = nullptr;
    VersionManager *m_version = nullptr;
};

} // namespace orvel
