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
        color: !control.enabled ? Style.disabledText
               : control.primary || control.danger ? Style.accentText : Style.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Style.radius
        // A disabled primary or danger button keeps its colour only as its
        // outline: still recognisable, plainly not pressable.
        readonly property color tone: control.danger ? Style.danger : control.primary ? Style.accent : Style.border
        color: !control.enabled ? (control.primary || control.danger ? Style.disabledFill : Style.panel)
               : control.danger ? Style.danger : control.primary ? Style.accent : Style.panel
        border.color: control.activeFocus ? Style.text : !control.enabled ? tone : Style.border
        border.width: control.activeFocus || (!control.enabled && (control.primary || control.danger)) ? 2 : 1
        opacity: control.down ? 0.8 : 1
    }
}
