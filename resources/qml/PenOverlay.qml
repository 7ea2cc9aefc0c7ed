import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Orvel 1.0
import "components"
import "style"

// Drawing over the whole screen while presenting: a transparent window above
// everything. With the pointer tool it lets clicks through to the desktop.
Window {
    id: overlay
    objectName: "penOverlay"
    title: qsTr("Draw on screen")
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
           | (canvas.currentShape === FennickTypes.None ? Qt.WindowTransparentForInput : 0)
    color: "transparent"
    visibility: visible ? Window.FullScreen : Window.Hidden

    Whiteboard {
        id: canvas
        anchors.fill: parent
        transparent: true
        lineColor: "#e53935"
        lineWidth: 4
        currentShape: FennickTypes.Pen
    }

    // The tools stay in their own window so they can be reached while clicks pass through.
    Window {
        id: tools
        title: qsTr("Drawing tools")
        visible: overlay.visible
        flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
        width: toolRow.implicitWidth + Style.spacing * 2
        height: toolRow.implicitHeight + Style.spacing * 2
        x: (Screen.width - width) / 2
        y: Style.margin
        color: Style.panel

        RowLayout {
            id: toolRow
            anchors.centerIn: parent
            spacing: Style.spacing
            AppButton {
                text: qsTr("Pen")
                primary: canvas.currentShape === FennickTypes.Pen
                onClicked: canvas.currentShape = FennickTypes.Pen
            }
            AppButton {
                text: qsTr("Highlighter")
                primary: canvas.currentShape === FennickTypes.Highlight
                onClicked: canvas.currentShape = FennickTypes.Highlight
            }
            AppButton {
                text: qsTr("Eraser")
                primary: canvas.currentShape === FennickTypes.Eraser
                onClicked: canvas.currentShape = FennickTypes.Eraser
            }
            AppButton {
                text: qsTr("Pointer")
                primary: canvas.currentShape === FennickTypes.None
                onClicked: canvas.currentShape = FennickTypes.None
            }
            AppButton {
                text: qsTr("Clear")
                onClicked: if (Client.connection) Client.connection.clearWhiteboard()
            }
            AppButton {
                text: qsTr("Close")
                onClicked: overlay.close()
                Keys.onEscapePressed: overlay.close()
            }
        }
    }
}
