import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.15
import Orvel 1.0
import "components"
import "style"

// A board of its own: draw on pages, bring in pictures, documents and the
// desktop, and save the board as a PDF or PNG file. The line under the tools
// says where an export went, or that it failed.
Window {
    id: board
    objectName: "whiteboardView"
    title: qsTr("Whiteboard")
    width: 1200
    height: 760
    color: Style.background

    property string result: ""
    readonly property point middle: Qt.point(canvas.width / 2, canvas.height / 2)

    function open() {
        result = ""
        board.show()
        board.raise()
        board.requestActivate()
        penButton.forceActiveFocus()
    }

    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        onActivated: board.close()
    }

    FileDialog {
        id: pictureDialog
        title: qsTr("Add picture")
        onAccepted: canvas.addImage(fileUrl, board.middle, true)
    }
    FileDialog {
        id: documentDialog
        title: qsTr("Add document")
        onAccepted: canvas.addOfficeDocument(fileUrl, board.middle, true)
    }
    FileDialog {
        id: exportDialog
        property bool pdf: true
        title: pdf ? qsTr("Export as PDF") : qsTr("Export as PNG")
        selectExisting: false
        onAccepted: {
            board.result = ""
            if (pdf)
                canvas.saveAsPDF(fileUrl, [])
            else
                canvas.saveAsImage(Qt.size(canvas.width, canvas.height), "", fileUrl)
        }
    }

    Connections {
        target: canvas
        function onExportToPDFCompleted(filePath) { board.result = qsTr("Saved to %1").arg(filePath) }
        function onExportToPDFFailed() { board.result = qsTr("The export failed") }
        function onExportedAsImage(filePath, identifier, width, height) {
            board.result = filePath !== "" ? qsTr("Saved to %1").arg(filePath) : qsTr("The export failed")
        }
        function onFailWhenLoadingImage() { board.result = qsTr("The picture could not be added") }
    }

    Column {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.spacing
        spacing: Style.spacing

        Flow {
            width: parent.width
            spacing: Style.spacing
            AppButton {
                id: penButton
                objectName: "boardPenButton"
                text: qsTr("Pen")
                primary: canvas.currentShape === FennickTypes.Pen
                onClicked: canvas.currentShape = FennickTypes.Pen
            }
            AppButton {
                text: qsTr("Eraser")
                primary: canvas.currentShape === FennickTypes.Eraser
                onClicked: canvas.currentShape = FennickTypes.Eraser
            }
            AppButton {
                text: qsTr("New page")
                onClicked: canvas.newPage()
            }
            AppButton {
                text: qsTr("Reload page")
                onClicked: canvas.reloadPage()
            }
            AppButton {
                text: qsTr("Add picture")
                onClicked: pictureDialog.open()
            }
            AppButton {
                text: qsTr("Add document")
                onClicked: documentDialog.open()
            }
            AppButton {
                text: qsTr("Desktop screenshot")
                onClicked: canvas.attachDesktopScreenshot()
            }
            AppButton {
                objectName: "exportPdfButton"
                text: qsTr("Export as PDF")
                onClicked: { exportDialog.pdf = true; exportDialog.open() }
            }
            AppButton {
                objectName: "exportPngButton"
                text: qsTr("Export as PNG")
                onClicked: { exportDialog.pdf = false; exportDialog.open() }
            }
            AppButton {
                text: qsTr("Close")
                onClicked: board.close()
            }
        }
        Text {
            objectName: "boardResult"
            width: parent.width
            text: board.result
            elide: Text.ElideMiddle
            font.pixelSize: Style.fontSize
            color: Style.text
            Accessible.name: text
        }
    }

    Whiteboard {
        id: canvas
        objectName: "boardCanvas"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Style.spacing
        lineColor: "#1d2733"
        lineWidth: 4
        currentShape: FennickTypes.Pen
        visibleAreaSize: Qt.size(width, height)
    }
}
