import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The videos, links and files shared in the room: add one, fetch one, remove one.
// Adding and the screen shot wait while a file is still going up.
Popup {
    id: panel
    objectName: "sharedItemsPanel"
    DialogName { popup: panel; name: qsTr("Shared items") }
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Style.fieldWidth * 2
    height: parent ? parent.height * 0.7 : 500
    closePolicy: Popup.CloseOnEscape

    readonly property var meeting: Client.connection ? Client.connection.meeting : null
    readonly property var media: meeting ? meeting.mediaList : null
    readonly property bool uploading: media !== null && media.uploadingFile !== null

    background: Rectangle { color: Style.panel; radius: Style.radius; border.color: Style.border }

    FileDialog {
        id: fileDialog
        title: qsTr("Share a file")
        onAccepted: if (panel.media) panel.media.addMedia(fileUrl)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: Style.spacing
        SectionTitle { text: qsTr("Shared items") }
        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: panel.media ? panel.media.files : null
            activeFocusOnTab: true
            keyNavigationEnabled: true
            Accessible.name: qsTr("Shared items")
            Accessible.role: Accessible.List
            delegate: RowLayout {
                width: list.width
                Accessible.name: model.name
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: model.name
                    elide: Text.ElideMiddle
                    font.pixelSize: Style.fontSize
                    color: Style.text
                    Layout.fillWidth: true
                }
                AppButton {
                    text: qsTr("Download")
                    onClicked: panel.media.downloadMedia(model.id)
                }
                AppButton {
                    text: qsTr("Remove")
                    onClicked: panel.media.removeMedia(model.owner, model.id)
                }
            }
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            visible: panel.uploading
            text: qsTr("A file is being sent…")
            font.pixelSize: Style.fontSize
            color: Style.mutedText
        }
        RowLayout {
            AppButton {
                objectName: "shareFileButton"
                text: qsTr("Share a file")
                enabled: panel.media !== null && !panel.uploading
                onClicked: fileDialog.open()
            }
            AppButton {
                objectName: "screenshotButton"
                text: qsTr("Take a screen shot")
                enabled: panel.meeting !== null && !panel.uploading
                onClicked: panel.meeting.takeScreenShot()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                text: qsTr("Close")
                onClicked: panel.close()
            }
        }
    }
}
