import QtQuick 2.15
import QtQuick.Controls 2.15
import "../style"

// A push button reached by Tab and pressed with Enter or Space; its text is its accessible name.
Button {
    id: control
    property bool primary: false
    property bool danger: false

    implicitHeight: Style.controlHeight
    font.pixelSize: Style.fontSize
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.primary || control.danger ? Style.accentText : Style.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: control.enabled ? 1 : 0.5
    }
    background: Rectangle {
        radius: Style.radius
        color: control.danger ? Style.danger : control.primary ? Style.accent : Style.panel
        border.color: control.activeFocus ? Style.text : Style.border
        border.width: control.activeFocus ? 2 : 1
        opacity: control.down ? 0.8 : 1
    }
}
