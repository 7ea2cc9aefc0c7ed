#pragma once

#include <QMap>
#include <QPointer>

class QObject;

namespace orvel {

class NetworkAccessManager;

// Hands each REST client object its own NetworkAccessManager, created as the
// owner's child. Owners call release() for themselves in their destructor; an
// owner destroyed without it is forgotten as well. Owners that outlive the
// application object (process-wide services) lose their instances when the
// application object goes: Qt's networking cannot be torn down once it is
// gone. Qt main thread only.
class NetworkAccessManagerRegistry
{
public:
    static NetworkAccessManagerRegistry *instance();

    ~NetworkAccessManagerRegistry();

    NetworkAccessManager *manager(QObject *owner);
    // Deletes the owner's instance with every reply it still holds; its
    // handlers are not called.
    void release(QObject *owner);

private:
    NetworkAccessManagerRegistry();

    // Aborts every running request and deletes every instance.
    void releaseAll();

    QMap<QObject *, QPointer<NetworkAccessManager>> m_managers;
};

} // namespace orvel
