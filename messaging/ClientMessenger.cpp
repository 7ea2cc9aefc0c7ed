/*
 * Creates the one process-wide messenger on first use, as a LocalClientMessenger behind the
 * ClientMessenger interface, and gives setUid a default that just logs a warning.
 */
#include "ClientMessenger.h"

#include "LocalClientMessenger.h"

#include <QtDebug>

namespace orvel {

ClientMessenger::ClientMessenger(QObject *parent)
    : QObject(parent)
{
}

ClientMessenger::~ClientMessenger() = default;

ClientMessenger *ClientMessenger::instance()
{
    static LocalClientMessenger messenger;
    return &messenger;
}

void ClientMessenger::setUid(const QString &uid)
{
    Q_UNUSED(uid)
    qWarning() << "Unimplemented code.";
}

} // namespace orvel
