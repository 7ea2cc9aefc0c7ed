/*
 * Supplies do-nothing defaults for the optional messenger calls: one that a subclass leaves out
 * reports false or an empty string where it returns anything.
 */
#include "MessengerInterface.h"

namespace orvel {

void MessengerInterface::setChannel(QString)
{
}

void MessengerInterface::setPin(QString)
{
}

bool MessengerInterface::requestReceiverJid(QString)
{
    return false;
}

bool MessengerInterface::terminate(QString)
{
    return false;
}

void MessengerInterface::setPresenceAttributes(QString, QString, QString, int)
{
}

QString MessengerInterface::getClientIP(QString)
{
    return {};
}

void MessengerInterface::publishKavoraService()
{
}

} // namespace orvel
