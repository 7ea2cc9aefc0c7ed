#include "AndroidKeyCodes.h"

#include <Qt>

namespace orvel::remotecontrol {

QHash<int, int> androidKeyCodes()
{
    // Android's KEYCODE_DEL, KEYCODE_SPACE, KEYCODE_ENTER and KEYCODE_DPAD_*.
    return {
        {Qt::Key_Backspace, 67}, {Qt::Key_Space, 62}, {Qt::Key_Return, 66}, {Qt::Key_Enter, 66},
        {Qt::Key_Left, 21},      {Qt::Key_Right, 22}, {Qt::Key_Up, 19},     {Qt::Key_Down, 20},
    };
}

} // namespace orvel::remotecontrol
