import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import Screen 1.0
import Vidrel 1.0
import "components"
import "style"

// Controlling the room display: its screen, fitted into the view with bars
// where the shapes differ; pointer and keys go to it in its own coordinates.
Popup {
    id: view
    objectName: "remoteControlView"
    DialogName { popup: view; name: qsTr("Remote control of the room display") }
    modal: true
    focus: true
    anchors.centerIn: parent
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    closePolicy: Popup.NoAutoClose

    readonly property var controller: Client.connection ? Client.connection.remoteControlController : null
    // The receiver sends its screen back on this computer's own call to it.
    readonly property var session: Client.connection ? Client.connection.session : null
    property var screenSource: null
    onSessionChanged: screenSource = null
    // How the control ended (a RemoteControlManager status), -1 while it
    // lasts; the text is a binding on it, so a change of language reaches it.
    property int endStatus: -1
    readonly property string endMessage: {
        switch (endStatus) {
        case RemoteControlManager.RequestDenied: return qsTr("The room display refused control.")
        case RemoteControlManager.Ended: return qsTr("The room display ended control.")
        case RemoteControlManager.Stopped: return qsTr("Control stopped.")
        case RemoteControlManager.Issue:
        case RemoteControlManager.ErrorOccurred: return qsTr("Control stopped because of a problem.")
        case RemoteControlManager.Disconnected: return qsTr("The room display was disconnected.")
        default: return ""
        }
    }

    function start() { endStatus = -1; open(); if (controller) controller.begin() }

    // The frame's own size: the receiver reads positions in its pixels.
    readonly property size frameSize: Qt.size(video.implicitWidth, video.implicitHeight)
    onFrameSizeChanged: if (controller) controller.resolutionChangedEvent(frameSize)
    function toFrame(x, y) {
        return controller ? controller.framePoint(Qt.point(x, y), Qt.size(video.width, video.height), frameSize)
                          : Qt.point(0, 0)
    }

    Connections {
        target: view.session
        ignoreUnknownSignals: true
        function onSourceAdded(id) { if (id === "screen") view.screenSource = view.session.getSource(id) }
        function onSourceRemoved(id) { if (id === "screen") view.screenSource = null }
    }

    Connections {
        target: view.controller
        function onRemoteControlStatusChanged() {
            switch (view.controller.remoteControlStatus) {
            case RemoteControlManager.RequestDenied:
            case RemoteControlManager.Ended:
            case RemoteControlManager.Stopped:
            case RemoteControlManager.Issue:
            case RemoteControlManager.ErrorOccurred:
            case RemoteControlManager.Disconnected:
                view.endStatus = view.controller.remoteControlStatus
                break
            }
        }
    }

    background: Rectangle { color: "#101418" }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spacing
        focus: true
        // Keys typed while in control go to the room display.
        Keys.onPressed: if (view.controller) view.controller.keyboardActionEvent(event.key, event.text, false)
        Keys.onReleased: if (view.controller) view.controller.keyboardActionEvent(event.key, event.text, true)
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            CWQTSurfaceItem {
                id: video
                anchors.fill: parent
                objectName: "receiverScreen"
                source: view.screenSource
            }
            MouseArea {
                anchors.fill: video
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                enabled: view.controller !== null && view.controller.remoteControlStatus === RemoteControlManager.ControlConnected
                hoverEnabled: true
                onPressed: view.controller.mousePressedEvent(view.toFrame(mouse.x, mouse.y), mouse.button)
                onReleased: view.controller.mouseReleasedEvent(view.toFrame(mouse.x, mouse.y), mouse.button)
                onPositionChanged: view.controller.mousePositionChangedEvent(mouse.buttons, view.toFrame(mouse.x, mouse.y))
                onWheel: view.controller.mouseWheelEvent(wheel.angleDelta)
            }
            Text {
                anchors.centerIn: parent
                visible: view.endMessage.length > 0
                text: view.endMessage
                color: "#ffffff"
                font.pixelSize: Style.titleSize
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
        RowLayout {
            Layout.margins: Style.spacing
            AppButton {
                objectName: "stopControlButton"
                text: view.endMessage.length > 0 ? qsTr("Close") : qsTr("Stop control")
                danger: view.endMessage.length === 0
                onClicked: {
                    if (view.endMessage.length === 0 && view.controller)
                        view.controller.end()
                    view.close()
                }
            }
        }
    }
}
