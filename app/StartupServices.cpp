#include "StartupServices.h"

#include "AppConfigurationManager.h"
#include "CredentialsManager.h"
#include "GoogleLogin.h"
#include "NetworkAccessManagerRegistry.h"
#include "ProxyUtils.h"
#include "SettingsManager.h"
#include "StunTurnManager.h"
#include "SystemManager.h"
#include "UpdateChecker.h"
#include "VersionManager.h"

#include <QtDebug>

namespace orvel {

StartupServices::StartupServices(QObject *parent)
    : QObject(parent)
{
    m_credentialsManager = std::make_unique<credentials::CredentialsManager>();
    qDebug().noquote() << "[Start-up] Account service client for" << AppConfigurationManager::instance()->restAuthHost();
    m_googleLogin = std::make_unique<google::GoogleLogin>();
    qDebug().noquote() << "[Start-up] Google sign-in ready";
    m_stunTurnManager = std::make_unique<stunturn::StunTurnManager>();
    qDebug().noquote() << "[Start-up] STUN/TURN credential client for" << m_stunTurnManager->requestUrl();

    m_config = AppConfigurationManager::instance();
    m_settings = SettingsManager::instance();
    qDebug().noquote() << "[Start-up] User settings in" << m_settings->fileName();
    m_system = SystemManager::instance();
    m_version = VersionManager::instance();

    m_system->initNetworkMonitor();
    qDebug().noquote() << "[Start-up] System manager: network monitor running, online" << m_system->online()
                       << "; proxy settings applied:" << m_system->proxy()->proxyTypeStr();

    // Only a download that passed the size and digest checks is announced.
    connect(m_version, &VersionManager::downloadSuccess, m_version, &VersionManager::installApp);
    qDebug().noquote() << "[Start-up] Version manager:" << m_version->currentVersion() << "build"
                       << m_version->buildNumber() << "; update checks every" << m_version->checkIntervalMs() / 1000
                       << "s";
}

StartupServices::~StartupServices()
{
    disconnect(m_version, &VersionManager::downloadSuccess, m_version, &VersionManager::installApp);
    // The version manager lives until process exit, after the application
    // object: an update request still running is dropped now, without its
    // handler, instead of being aborted during the static destructors, when
    // neither the event loop nor the log is there to take its reply.
    NetworkAccessManagerRegistry::instance()->release(m_version->updateChecker());
}

credentials::CredentialsManager *StartupServices::credentialsManager() const
{
    return m_credentialsManager.get();
}

google::GoogleLogin *StartupServices::googleLogin() const
{
    return m_googleLogin.get();
}

stunturn::StunTurnManager *StartupServices::stunTurnManager() const
{
    return m_stunTurnManager.get();
}

} // namespace orvel
