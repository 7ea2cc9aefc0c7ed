import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// Asked when the room wants a PIN: the one shown on the room display.
Dialog {
    id: dialog
    objectName: "pinPrompt"
    DialogName { popup: dialog; name: dialog.title }
    modal: true
    anchors.centerIn: parent
    title: qsTr("Enter the PIN")
    closePolicy: Popup.CloseOnEscape
    property bool tried: false
    // The PIN tried last was refused: said here, where the user types the next.
    property bool wrongPin: false
    onOpened: { pinField.text = ""; pinField.forceActiveFocus() }
    onRejected: { tried = false; wrongPin = false }

    ColumnLayout {
        spacing: Style.spacing
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: qsTr("Type the PIN shown on the room display.")
            font.pixelSize: Style.fontSize
            color: Style.text
        }
        Text {
            objectName: "wrongPinText"
            visible: dialog.wrongPin
            text: qsTr("The PIN is wrong. Type the PIN shown on the room display.")
            font.pixelSize: Style.fontSize
            color: Style.danger
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        AppField {
            id: pinField
            objectName: "pinField"
            placeholderText: qsTr("PIN")
            echoMode: TextInput.Password
            validator: RegularExpressionValidator { regularExpression: Validators.pin }
            Layout.fillWidth: true
            onAccepted: okButton.clicked()
        }
        RowLayout {
            AppButton {
                id: okButton
                text: qsTr("Join")
                primary: true
                enabled: pinField.acceptableInput
                onClicked: {
                    dialog.tried = true
                    dialog.wrongPin = false
                    dialog.close()
                    Client.connectWithPin(pinField.text)
                }
            }
            AppButton {
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
        }
    }
}
