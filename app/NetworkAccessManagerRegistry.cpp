/*
 * Keeps one network manager per owner object, made on first request. Each manager is a child of
 * its owner and the map holds it through a QPointer, so one deleted along with its owner reads as
 * null instead of dangling.
 */
#include "NetworkAccessManagerRegistry.h"

#include "NetworkAccessManager.h"

namespace orvel {

NetworkAccessManagerRegistry *NetworkAccessManagerRegistry::instance()
{
    static NetworkAccessManagerRegistry registry;
    return &registry;
}

NetworkAccessManagerRegistry::~NetworkAccessManagerRegistry()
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
    // QObject emits destroyed before it deletes its children, so the manager, the context of this
    // connection, is still alive and the entry is removed. A later owner at the same address then
    // starts afresh.
    QObject::connect(owner, &QObject::destroyed, manager, [this, owner] { m_managers.remove(owner); });
    return manager;
}

void NetworkAccessManagerRegistry::release(QObject *owner)
{
    const QPointer<NetworkAccessManager> manager = m_managers.take(owner);
    delete manager.data();
}

} // namespace orvel
