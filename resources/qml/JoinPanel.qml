import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The first screen: the user's name and the session id the receiver shows, then Join.
FocusScope {
    id: panel
    objectName: "joinPanel"

    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    property bool busy: false
    property int errorCode: -1
    // A receiver that presented another identity than the remembered one:
    // the name it is remembered by and both fingerprints' short forms.
    property string changedReceiver: ""
    property string pinnedPrint: ""
    property string presentedPrint: ""
    signal settingsRequested()

    // After a failure the session id is the thing to correct; after a lost
    // meeting, joining it again is.
    onErrorCodeChanged: {
        if (errorCode < 0)
            return
        if (rejoins(errorCode))
            joinButton.forceActiveFocus()
        else
            idField.forceActiveFocus()
    }
    // A meeting that was lost, not refused: the same room can be joined again.
    function rejoins(code) { return code === Connection.MeetingLost || code === Connection.CallLost }
    readonly property bool canRejoin: rejoins(errorCode)

    // Starts a join with what the fields hold.
    function join() {
        errorCode = -1
        changedReceiver = ""
        busy = true
        // While waiting, the one thing to do is to stop waiting.
        cancelButton.forceActiveFocus()
        Client.startConnectionProcess(nameField.text.trim(), idField.text)
    }
    function cancel() {
        Client.cancelJoin()
        busy = false
        joinButton.forceActiveFocus()
    }
    function showChangedIdentity(receiver, pinned, presented) {
        busy = false
        errorCode = -1
        pinnedPrint = pinned
        presentedPrint = presented
        changedReceiver = receiver
        // Not on either choice: trusting a new identity is never one key
        // press away.
        idField.forceActiveFocus()
    }
    // The lost meeting's way back, as soon as the network is back.
    function rejoinWhenOnline() {
        if (canRejoin && !busy)
            join()
    }

    // What a user reads for each refusal or failure, with what to do next.
    function errorMessage(code) {
        switch (code) {
        case Connection.MeetingFull: return qsTr("The meeting is full. Ask the presenter to let someone leave, then try again.")
        case Connection.BadPin: return qsTr("The PIN is wrong. Type the PIN shown on the room display.")
        case Connection.DuplicatedUId: return qsTr("You are already in this meeting from another window.")
        case Connection.LoginAsTeacherNotAllowed: return qsTr("This room does not accept teachers signing in.")
        case Connection.BadStateOfReceiver: return qsTr("The room display is not ready. Wait a moment, then try again.")
        case Connection.InitializationFailed: return qsTr("The connection could not be set up. Check your network, then try again.")
        case Connection.SocketError: return qsTr("The room display cannot be reached. Check that you are on the same network.")
        case Connection.BadMeetingId: return qsTr("No room has this session id. Check the number on the room display.")
        case Connection.LoginAsTeacherNotSupported: return qsTr("This room display is too old for teachers signing in.")
        case Connection.LoginAsTeacherModeratorModeEnabled: return qsTr("A moderator runs this room; teachers cannot sign in now.")
        case Connection.JoinLobbyNotAvailable: return qsTr("The waiting room is not available. Try again later.")
        case Connection.DroppedFromLobby: return qsTr("You were taken out of the meeting's waiting room.")
        case Connection.CallLost: return qsTr("The call to the room display broke down and you left the meeting. Join again.")
        case Connection.ReceiverNotAnswering: return qsTr("The room display did not answer. Check that it is on, then try again.")
        case Connection.CallNotAnswered: return qsTr("The room display did not take the call. Try again.")
        case Connection.MeetingLost: return qsTr("The connection to the room display was lost. Rejoin when it is back.")
        case 15: return qsTr("The room display did not answer in time. Try again.")
        case 20: return qsTr("You left the waiting room, but the meeting service did not confirm it.")
        default: return qsTr("Joining failed. Try again.")
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Style.spacing
        width: Style.fieldWidth

        Text {
            text: qsTr("Join a room")
            font.pixelSize: Style.titleSize
            font.bold: true
            color: Style.text
            Layout.alignment: Qt.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppField {
            id: nameField
            objectName: "nameField"
            placeholderText: qsTr("Your name")
            text: Client.settings ? Client.settings.name : ""
            validator: RegularExpressionValidator { regularExpression: Validators.name }
            enabled: !panel.busy
            focus: true
            Layout.fillWidth: true
            KeyNavigation.tab: idField
            onAccepted: idField.forceActiveFocus()
        }
        AppField {
            id: idField
            objectName: "sessionIdField"
            placeholderText: qsTr("Session id")
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: Validators.sessionId }
            enabled: !panel.busy
            Layout.fillWidth: true
            KeyNavigation.tab: joinButton
            onAccepted: joinButton.clicked()
        }
        AppButton {
            id: joinButton
            objectName: "joinButton"
            // After a lost meeting the same fields join the same room again.
            text: panel.busy ? qsTr("Joining…") : panel.canRejoin ? qsTr("Rejoin") : qsTr("Join")
            primary: true
            enabled: !panel.busy && nameField.text.trim().length > 0 && idField.acceptableInput
            Layout.fillWidth: true
            KeyNavigation.tab: settingsButton
            onClicked: panel.join()
        }
        AppButton {
            id: cancelButton
            objectName: "cancelJoinButton"
            text: qsTr("Cancel")
            visible: panel.busy
            Layout.fillWidth: true
            onClicked: panel.cancel()
            Keys.onEscapePressed: panel.cancel()
        }
        BusyIndicator {
            objectName: "busyIndicator"
            running: panel.busy
            visible: panel.busy
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: qsTr("Joining…")
        }
        Text {
            id: errorText
            objectName: "errorText"
            visible: panel.errorCode >= 0
            text: visible ? panel.errorMessage(panel.errorCode) : ""
            color: Style.danger
            wrapMode: Text.Wrap
            font.pixelSize: Style.fontSize
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        ColumnLayout {
            objectName: "changedIdentity"
            visible: panel.changedReceiver.length > 0
            spacing: Style.spacing
            Layout.fillWidth: true
            Text {
                text: qsTr("The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.")
                      .arg(panel.changedReceiver).arg(panel.pinnedPrint).arg(panel.presentedPrint)
                color: Style.danger
                wrapMode: Text.Wrap
                font.pixelSize: Style.fontSize
                Layout.fillWidth: true
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    objectName: "forgetAndJoinButton"
                    text: qsTr("Forget and join")
                    danger: true
                    Layout.fillWidth: true
                    KeyNavigation.tab: identityCancelButton
                    onClicked: {
                        Client.settings.forgetReceiver(panel.changedReceiver)
                        panel.join()
                    }
                }
                AppButton {
                    id: identityCancelButton
                    objectName: "identityCancelButton"
                    text: qsTr("Cancel")
                    Layout.fillWidth: true
                    onClicked: {
                        console.info("The user kept the remembered identity of", panel.changedReceiver)
                        panel.changedReceiver = ""
                        idField.forceActiveFocus()
                    }
                }
            }
        }
        AppButton {
            id: settingsButton
            objectName: "settingsButton"
            text: qsTr("Settings")
            Layout.fillWidth: true
            KeyNavigation.tab: nameField
            onClicked: {
                Analytics.homeSettingsPressed()
                panel.settingsRequested()
            }
        }
    }
}
