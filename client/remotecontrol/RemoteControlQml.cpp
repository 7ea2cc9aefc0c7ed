/*
 * Registers the manager and controller with QML as uncreatable types, so QML can name their enums
 * and use instances it is given, while creating one fails with the message.
 */
#include "RemoteControlQml.h"

#include "RemoteControlController.h"
#include "RemoteControlManager.h"

#include <QtQml>

namespace orvel::remotecontrol {

void registerQmlTypes()
{
    qmlRegisterUncreatableType<RemoteControlManager>("Orvel", 1, 0, "RemoteControlManager",
                                                     QStringLiteral("RemoteControlManager is owned by Connection"));
    qmlRegisterUncreatableType<RemoteControlController>(
        "Orvel", 1, 0, "RemoteControlController", QStringLiteral("RemoteControlController is owned by Connection"));
}

} // namespace orvel::remotecontrol
