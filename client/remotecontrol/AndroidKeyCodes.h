#pragma once

#include <QHash>

namespace orvel::remotecontrol {

// The Qt keys that travel to the receiver as Android KeyEvent codes rather
// than as text: Backspace, Space, Return and Enter, and the four arrows.
QHash<int, int> androidKeyCodes();

} // namespace orvel::remotecontrol
