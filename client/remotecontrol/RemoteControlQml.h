#pragma once

namespace orvel::remotecontrol {

// Registers the manager and the controller in the Orvel QML module as types
// the QML cannot create (the connection owns them); the QML names the
// status values through the manager, as RemoteControlManager.ControlConnected.
void registerQmlTypes();

} // namespace orvel::remotecontrol
