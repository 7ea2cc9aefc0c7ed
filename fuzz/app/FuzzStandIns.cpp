// What the readers' classes reach outside the code under test, stood in for.
// No fuzzer sends a request, installs the program, opens the configuration
// file store or routes the log: the network layer has no manager to give (so
// the request functions are never reached), the operating system layer has
// nothing to report, and neither the store nor the log router is made.
#include "AppDataFactory.h"
#include "LogRouter.h"
#include "NetworkAccessManager.h"
#include "NetworkAccessManagerRegistry.h"
#include "OsUtilsFactory.h"

namespace orvel {

NetworkAccessManagerRegistry::NetworkAccessManagerRegistry() = default;
NetworkAccessManagerRegistry::~NetworkAccessManagerRegistry() = default;

NetworkAccessManagerRegistry *NetworkAccessManagerRegistry::instance()
{
    static NetworkAccessManagerRegistry registry;
    return &registry;
}

NetworkAccessManager *NetworkAccessManagerRegistry::manager(QObject *)
{
    return nullptr;
}

void NetworkAccessManagerRegistry::release(QObject *)
{
}

void NetworkAccessManager::addReplyHandler(const QString &, ReplyHandler)
{
}

QNetworkReply *NetworkAccessManager::get(const QNetworkRequest &, const int &)
{
    return nullptr;
}

OsUtilsInterface *OsUtilsFactory::Create()
{
    return nullptr;
}

AppDataInterface *AppDataFactory::CreateAppData()
{
    return nullptr;
}

void LogRouter::install(const QString &)
{
}

} // namespace orvel
