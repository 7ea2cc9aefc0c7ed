import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The room invites this computer to present: shown while the connection
// says an invitation is pending, gone when it is answered or withdrawn.
// Declining (the button or Escape) tells the room; accepting presents.
Dialog {
    id: dialog
    objectName: "invitationPrompt"
    DialogName { popup: dialog; name: dialog.title }
    modal: true
    anchors.centerIn: parent
    title: qsTr("You are invited to present")
    closePolicy: Popup.CloseOnEscape
    readonly property bool invited: Client.connection !== null && Client.connection.invited
    onInvitedChanged: invited ? open() : close()
    onRejected: if (Client.connection && Client.connection.invited) Client.connection.rejectInvitation()

    RowLayout {
        spacing: Style.spacing
        AppButton {
            text: qsTr("Present")
            primary: true
            focus: true
            onClicked: { dialog.close(); if (Client.connection) Client.connection.acceptInvitation() }
        }
        AppButton {
            text: qsTr("Not now")
            onClicked: dialog.reject()
        }
    }
}
