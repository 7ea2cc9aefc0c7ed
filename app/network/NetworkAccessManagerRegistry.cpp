#include "NetworkAccessManagerRegistry.h"

#include "NetworkAccessManager.h"

#include <QCoreApplication>

namespace orvel {

namespace {
// Cleared when the registry goes, should the application object outlive it.
NetworkAccessManagerRegistry *g_registry = nullptr;
} // namespace

NetworkAccessManagerRegistry *NetworkAccessManagerRegistry::instance()
{
    static NetworkAccessManagerRegistry registry;
    return &registry;
}

NetworkAccessManagerRegistry::NetworkAccessManagerRegistry()
{
    // Runs while the application object is being destroyed, before the
    // static destructors: requests still running then would otherwise be
    // aborted and their managers deleted with no application left, leaving
    // the replies' and the HTTP thread's objects behind.
    g_registry = this;
    qAddPostRoutine([] {
        if (g_registry)
            g_registry->releaseAll();
    });
}

NetworkAccessManagerRegistry::~NetworkAccessManagerRegistry()
{
    g_registry = nullptr;
    releaseAll();
}

void NetworkAccessManagerRegistry::releaseAll()
{
    const auto managers = m_managers;
    m_managers.clear();
    for (const QPointer<NetworkAccessManager> &manager : managers) {
        if (manager) {
            manager->abortRunningReplies();
            delete manager.data();
        }
    }
}

NetworkAccessManager *NetworkAccessManagerRegistry::manager(QObject *owner)
{
    if (!owner)
        return nullptr;
    const QPointer<NetworkAccessManager> kept = m_managers.value(owner);
    if (kept)
        return kept.data();
    auto *manager = new NetworkAccessManager(owner);
    m_managers.insert(owner, manager);
    QObject::connect(owner, &QObject::destroyed, manager, [this, owner] { m_managers.remove(owner); });
    return manager;
}

void NetworkAccessManagerRegistry::release(QObject *owner)
{
    const QPointer<NetworkAccessManager> manager = m_managers.take(owner);
    delete manager.data();
}

} // namespace orvel
