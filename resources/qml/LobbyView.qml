import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The meeting's waiting room: this computer asked to join and waits for the
// meeting to let it in. It says so, with the room's size when the meetings
// service gave one, and offers Leave; admission moves on to the meeting, a
// refusal back to the join panel with its message.
FocusScope {
    id: view
    objectName: "lobbyView"

    readonly property var connection: Client.connection
    readonly property int lobbySize: connection ? connection.lobbySize : 0

    signal leaveRequested()

    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Style.spacing
        width: Style.fieldWidth

        Text {
            objectName: "lobbyTitle"
            text: qsTr("Waiting to be let in")
            font.pixelSize: Style.titleSize
            font.bold: true
            color: Style.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "lobbyDetail"
            text: view.lobbySize > 0
                  ? qsTr("You are in the meeting's waiting room (room for %n people). The meeting starts here as soon as you are let in.", "", view.lobbySize)
                  : qsTr("You are in the meeting's waiting room. The meeting starts here as soon as you are let in.")
            font.pixelSize: Style.fontSize
            color: Style.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        BusyIndicator {
            running: view.visible
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: qsTr("Waiting to be let in")
        }
        AppButton {
            id: leaveButton
            objectName: "lobbyLeaveButton"
            text: qsTr("Leave")
            danger: true
            focus: true
            Layout.fillWidth: true
            onClicked: view.leaveRequested()
        }
    }
}
