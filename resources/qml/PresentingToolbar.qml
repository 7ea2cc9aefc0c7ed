import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// While presenting: pause or resume the screen, stop, and the switch of the
// computer's sound, which goes to the room only with the presentation.
Rectangle {
    id: toolbar
    property var connection: null
    property var session: null
    readonly property bool soundShared: session !== null && session.outputEnabled

    // Presenting starts with the stop button under the keyboard.
    onVisibleChanged: if (visible) stopButton.forceActiveFocus()

    implicitHeight: row.implicitHeight + Style.spacing * 2
    color: Style.panel
    radius: Style.radius
    border.color: Style.presenting

    // Wraps rather than running out of the window in a long language.
    Flow {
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
            onClicked: toolbar.connection.stopPresent()
        }
        ToggleControl {
            buttonObjectName: "systemSoundButton"
            on: toolbar.soundShared
            stateText: on ? qsTr("Computer sound: on") : qsTr("Computer sound: off")
            actionText: on ? qsTr("Turn off") : qsTr("Turn on")
            onToggleRequested: {
                const share = !toolbar.soundShared
                if (toolbar.connection.sourceManager)
                    toolbar.connection.sourceManager.shareAudio = share
                toolbar.connection.setOutputEnabled(share)
            }
        }
    }
}
