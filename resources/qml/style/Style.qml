pragma Singleton
import QtQuick 2.15
import Screen 1.0

// Colours and sizes of every screen; sizes go through the screen's scale factor.
QtObject {
    readonly property color background: "#f4f6f8"
    readonly property color panel: "#ffffff"
    readonly property color text: "#1d2733"
    readonly property color mutedText: "#5b6776"
    readonly property color accent: "#1f6fd1"
    readonly property color accentText: "#ffffff"
    readonly property color danger: "#c62828"
    readonly property color presenting: "#2e7d32"
    readonly property color border: "#c9d1db"
    // A control that cannot be used now: a pale fill and greyed text, so it
    // cannot be taken for one that can.
    readonly property color disabledFill: "#dce6f3"
    readonly property color disabledText: "#8a96a6"

    readonly property real margin: Utils.scale(24)
    readonly property real spacing: Utils.scale(12)
    readonly property real controlHeight: Utils.scale(44)
    readonly property real fieldWidth: Utils.scale(360)
    readonly property real radius: Utils.scale(6)
    readonly property real fontSize: Utils.scaleFont(16)
    readonly property real titleSize: Utils.scaleFont(26)
    readonly property real snapshotWidth: Utils.scale(240)
    // The main window: its opening size, never more than the screen's free
    // area less a window frame, and the least size at which the meeting's
    // controls still fit in the longest language.
    readonly property real windowWidth: Utils.scale(1280)
    readonly property real windowHeight: Utils.scale(800)
    readonly property real windowMinimumWidth: Utils.scale(960)
    readonly property real windowMinimumHeight: Utils.scale(540)
    readonly property real windowFrameAllowance: Utils.scale(40)
}
