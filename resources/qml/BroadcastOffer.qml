import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// Offered when the session id belongs to a broadcast rather than a room.
Dialog {
    id: dialog
    objectName: "broadcastOffer"
    DialogName { popup: dialog; name: dialog.title }
    modal: true
    anchors.centerIn: parent
    title: qsTr("Watch the broadcast?")
    closePolicy: Popup.CloseOnEscape

    ColumnLayout {
        spacing: Style.spacing
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: qsTr("This session id belongs to a broadcast. Open it in your browser?")
            font.pixelSize: Style.fontSize
            color: Style.text
            wrapMode: Text.Wrap
            Layout.maximumWidth: Style.fieldWidth
        }
        RowLayout {
            AppButton {
                text: qsTr("Open broadcast")
                primary: true
                focus: true
                onClicked: { dialog.close(); Client.startBroadcast() }
            }
            AppButton {
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
        }
    }
}
