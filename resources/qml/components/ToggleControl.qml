import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import "../style"

// A switch of something the room receives: what it is now (a lit dot and
// the state, e.g. "Microphone: on") shown apart from what the button does
// ("Turn off"). The state is bound to the owner's property; the button only
// asks the owner to change it.
RowLayout {
    id: control
    property bool on: false
    property string stateText: ""
    property string actionText: ""
    property alias buttonObjectName: button.objectName
    signal toggleRequested()

    spacing: Utils.scale(6)

    Rectangle {
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: Utils.scale(12)
        implicitHeight: Utils.scale(12)
        radius: width / 2
        color: control.on ? Style.accent : Style.border
    }
    Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Layout.alignment: Qt.AlignVCenter
        text: control.stateText
        font.pixelSize: Style.fontSize
        color: Style.text
    }
    AppButton {
        id: button
        text: control.actionText
        checkable: false
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: control.on
        Accessible.name: control.stateText
        Accessible.description: control.actionText
        onClicked: control.toggleRequested()
    }
}
