import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// While presenting: pause or resume the screen, stop, and the microphone,
// camera and computer sound switches.
Rectangle {
    id: toolbar
    property var connection: null
    property var session: null

    // Presenting starts with the stop button under the keyboard.
    onVisibleChanged: if (visible) stopButton.forceActiveFocus()

    implicitHeight: row.implicitHeight + Style.spacing * 2
    color: Style.panel
    radius: Style.radius
    border.color: Style.presenting

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: Style.spacing

        AppButton {
            objectName: "pauseButton"
            text: toolbar.session && !toolbar.session.screenEnabled ? qsTr("Resume") : qsTr("Pause")
            onClicked: {
                if (toolbar.session.screenEnabled)
                    Analytics.screenSharePausePressed()
                toolbar.connection.setScreenEnabled(!toolbar.session.screenEnabled)
            }
        }
        AppButton {
            id: stopButton
            objectName: "stopButton"
            text: qsTr("Stop presenting")
            danger: true
            onClicked: {
                toolbar.connection.setScreenEnabled(false)
                toolbar.connection.stopPresent()
            }
        }
        AppButton {
            objectName: "microphoneButton"
            text: toolbar.connection && toolbar.connection.inputEnabled ? qsTr("Microphone off") : qsTr("Microphone on")
            onClicked: toolbar.connection.inputEnabled = !toolbar.connection.inputEnabled
        }
        AppButton {
            objectName: "cameraButton"
            text: toolbar.session && toolbar.session.camEnabled ? qsTr("Camera off") : qsTr("Camera on")
            onClicked: toolbar.connection.setCamEnabled(!toolbar.session.camEnabled)
        }
        AppButton {
            objectName: "systemSoundButton"
            text: toolbar.connection && toolbar.connection.sourceManager && toolbar.connection.sourceManager.shareAudio
                  ? qsTr("Computer sound off") : qsTr("Computer sound on")
            onClicked: toolbar.connection.sourceManager.shareAudio = !toolbar.connection.sourceManager.shareAudio
        }
        Item { Layout.fillWidth: true }
    }
}
