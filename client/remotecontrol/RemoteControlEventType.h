#pragma once

namespace orvel::remotecontrol {

// The packet types of remote control; the receiver interprets the integers.
enum RemoteControlEventType {
    // Payload: one point.
    RemoteControlClick = 1,
    RemoteControlDoubleClick = 2,
    RemoteControlRightClick = 3,
    // Payload: the key's UTF-8 text, or empty when it has an Android key code.
    RemoteControlKey = 6,
    // No payload.
    RemoteControlWheelUp = 9,
    RemoteControlWheelDown = 10,
    // Payload: the gesture's points in the order recorded.
    RemoteControlDragStart = 11,
    RemoteControlDragEnd = 13,
    // Payload: one point.
    RemoteControlPointerMoved = 14,
    // Payload: one byte, the RemoteControlManager::ButtonAction.
    RemoteControlSoftKey = 17,
};

} // namespace orvel::remotecontrol
