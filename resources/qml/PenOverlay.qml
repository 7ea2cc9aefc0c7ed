import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Orvel 1.0
import Screen 1.0
import "components"
import "style"

// Drawing over the whole screen while presenting: a transparent window above
// everything. With the pointer tool it lets clicks through to the desktop.
// Its size, place and stacking are the program's, not the window manager's
// (which gave a window without a size of its own a corner of the screen):
// it covers its screen exactly and stays above the windows the manager keeps.
// The canvas is the local session's whiteboard while the room allows drawing:
// what the user draws goes to the room, what the room draws shows here.
// Without a compositing manager a transparent window shows black, to the
// user and, through the shared screen, to the room: there the overlay shows
// a picture of the screen taken just before it opened, and the strokes on it.
Window {
    id: overlay
    objectName: "penOverlay"
    title: qsTr("Draw on screen")
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.X11BypassWindowManagerHint
           | (canvas.currentShape === FennickTypes.None ? Qt.WindowTransparentForInput : 0)
    color: frozen ? "black" : "transparent"
    x: Screen.virtualX
    y: Screen.virtualY
    width: Screen.width
    height: Screen.height

    readonly property var connection: Client.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property bool presenting: meeting !== null && meeting.presenting
    readonly property bool drawingAllowed: connection !== null && connection.limitations !== null
                                           && connection.limitations.whiteBoardAllow
    readonly property var boardSession: connection !== null && drawingAllowed ? connection.session : null
    readonly property bool frozen: !Compositing.compositing
    // A compositor that comes or goes is looked for only while it matters.
    Binding { target: Compositing; property: "watching"; value: overlay.visible }
    property int pictureSerial: 0
    // The screen as it is now; only while the overlay is hidden, or the
    // picture would be of the overlay itself.
    function takePicture() {
        desktopPicture.source = frozen ? "image://desktop/" + encodeURIComponent(Screen.name) + "/" + (++pictureSerial)
                                       : ""
    }
    // Clicks through a frozen picture would land on windows the user does not
    // see as they are: the pointer tool is not offered then, and a pen is
    // taken instead. To work on the desktop the user closes the overlay (the
    // strokes stay); opened again, it shows the desktop as it is then.
    onFrozenChanged: {
        if (frozen && canvas.currentShape === FennickTypes.None)
            canvas.currentShape = FennickTypes.Pen
        if (!frozen)
            desktopPicture.source = ""
        else if (visible) {
            // The compositor went while the overlay was open: take the
            // picture again once the desktop has shown without it.
            dismiss()
            reopenTimer.start()
        }
    }
    Timer {
        id: reopenTimer
        interval: 500
        onTriggered: if (overlay.presenting) overlay.open()
    }

    // The session the canvas is attached to, so it can be detached from that one.
    property QtObject attachedSession: null

    function attachCanvas() {
        if (attachedSession === boardSession)
            return
        if (attachedSession)
            attachedSession.removeWhiteboard()
        attachedSession = boardSession
        if (attachedSession)
            attachedSession.setWhiteboard(canvas)
    }
    onBoardSessionChanged: attachCanvas()
    Component.onCompleted: attachCanvas()

    // Shown and hidden with its tools, which come up above it with the
    // keyboard. Hidden, not closed: a closed window is destroyed, and the
    // tools must follow it in every case.
    property bool toolsShown: false
    function open() {
        if (!overlay.visible) {
            // Not watched while closed: looked at now.
            Compositing.check()
            takePicture()
        }
        overlay.show()
        overlay.raise()
        toolsShown = true
        tools.raise()
        tools.requestActivate()
        penButton.forceActiveFocus()
    }
    function dismiss() {
        toolsShown = false
        overlay.hide()
    }
    onVisibleChanged: if (!visible) toolsShown = false
    onPresentingChanged: if (!presenting) dismiss()
    onClosing: toolsShown = false

    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        onActivated: overlay.dismiss()
    }

    Image {
        id: desktopPicture
        objectName: "penDesktopPicture"
        anchors.fill: parent
        visible: overlay.frozen && status === Image.Ready
        // Taken before the window shows: synchronously, and never from a cache.
        asynchronous: false
        cache: false
        smooth: true
        Accessible.ignored: true
    }

    Whiteboard {
        id: canvas
        objectName: "penCanvas"
        anchors.fill: parent
        transparent: true
        lineColor: "#e53935"
        lineWidth: 4
        currentShape: FennickTypes.Pen
    }

    // The tools stay in their own window so they can be reached while clicks pass through.
    Window {
        id: tools
        objectName: "penTools"
        title: qsTr("Drawing tools")
        // Its own window, not one that waits on the overlay's: it is shown
        // and hidden with the overlay through toolsShown.
        transientParent: null
        visible: overlay.toolsShown
        flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.X11BypassWindowManagerHint
        width: toolRow.implicitWidth + Style.spacing * 2
        height: toolRow.implicitHeight + Style.spacing * 2
        x: overlay.x + (overlay.width - width) / 2
        y: overlay.y + Style.margin
        color: Style.panel

        Shortcut {
            sequence: "Esc"
            context: Qt.WindowShortcut
            onActivated: overlay.dismiss()
        }

        RowLayout {
            id: toolRow
            anchors.centerIn: parent
            spacing: Style.spacing
            AppButton {
                id: penButton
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
                visible: !overlay.frozen
                primary: canvas.currentShape === FennickTypes.None
                onClicked: canvas.currentShape = FennickTypes.None
            }
            AppButton {
                objectName: "penClearButton"
                text: qsTr("Clear")
                // The room is told; the strokes here go whether or not the
                // canvas is the presenter's board the connection clears.
                onClicked: {
                    if (overlay.connection)
                        overlay.connection.clearWhiteboard()
                    canvas.clean(true)
                }
            }
            AppButton {
                objectName: "penCloseButton"
                text: qsTr("Close")
                onClicked: overlay.dismiss()
            }
        }
    }
}
