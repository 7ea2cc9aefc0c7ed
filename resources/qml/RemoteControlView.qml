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
    readonly property var receiver: Client.connection && Client.connection.meeting ? Client.connection.meeting.receiver : null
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

    // The picture's rectangle inside the video item (letterbox or pillarbox).
    function pictureRect() {
        const size = receiver ? receiver.size : Qt.size(0, 0)
        if (size.width <= 0 || size.height <= 0)
            return Qt.rect(0, 0, video.width, video.height)
        const factor = Math.min(video.width / size.width, video.height / size.height)
        const w = size.width * factor, h = size.height * factor
        return Qt.rect((video.width - w) / 2, (video.height - h) / 2, w, h)
    }
    function toPicture(x, y) {
        const r = pictureRect()
        return Qt.point(Math.max(0, Math.min(r.width, x - r.x)), Math.max(0, Math.min(r.height, y - r.y)))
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
                source: view.receiver ? view.receiver.getSource("screen") : null
                onWidthChanged: if (view.controller) view.controller.resolutionChangedEvent(Qt.size(view.pictureRect().width, view.pictureRect().height))
                onHeightChanged: if (view.controller) view.controller.resolutionChangedEvent(Qt.size(view.pictureRect().width, view.pictureRect().height))
            }
            MouseArea {
                anchors.fill: video
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                enabled: view.controller !== null && view.controller.remoteControlStatus === RemoteControlManager.ControlConnected
                hoverEnabled: true
                onPressed: view.controller.mousePressedEvent(view.toPicture(mouse.x, mouse.y), mouse.button)
                onReleased: view.controller.mouseReleasedEvent(view.toPicture(mouse.x, mouse.y), mouse.button)
                onPositionChanged: view.controller.mousePositionChangedEvent(mouse.buttons, view.toPicture(mouse.x, mouse.y))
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
