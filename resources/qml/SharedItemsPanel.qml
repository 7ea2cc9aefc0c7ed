import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The videos, links and files shared in the room: add a file or a link, open
// a link, play a video on the room display, fetch a file and find it, remove
// an item. A file going up shows its progress; only one goes up at a time.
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
    readonly property var upload: media ? media.uploadingFile : null
    readonly property bool uploading: upload !== null
    // Why the last thing the user asked for did not happen; gone with the next.
    property string notice: ""
    onOpened: notice = ""

    function errorText(error) {
        switch (error) {
        case Media.AnotherUploadInProgress:
            return qsTr("Another file is still being sent. Wait until it has arrived, then share this one.")
        case Media.CannotBeOpened:
            return qsTr("The file cannot be opened.")
        case Media.InvalidSize:
            return qsTr("The file is too large to share.")
        default:
            return qsTr("The item could not be shared.")
        }
    }

    function isLink(type) { return type === Media.TypeWeb || type === Media.TypeWebVideo }
    function isVideo(type) { return type === Media.TypeVideo || type === Media.TypeWebVideo }

    function shareLink() {
        const text = linkField.text.trim()
        if (text.length === 0 || !media)
            return
        // Typed text is a web address; a local file goes through "Share a file".
        if (text.toLowerCase().startsWith("file:")) {
            notice = qsTr("Only web addresses can be shared as links.")
            return
        }
        notice = ""
        media.addMedia(text)
        linkField.text = ""
    }

    Connections {
        target: panel.media
        ignoreUnknownSignals: true
        function onErrorMedia(error, type) { panel.notice = panel.errorText(error) }
    }

    background: Rectangle { color: Style.panel; radius: Style.radius; border.color: Style.border }

    FileDialog {
        id: fileDialog
        title: qsTr("Share a file")
        onAccepted: {
            panel.notice = ""
            if (panel.media) panel.media.addMedia(fileUrl)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: Style.spacing
        SectionTitle { text: qsTr("Shared items") }
        ListView {
            id: list
            objectName: "sharedItemsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Style.spacing / 2
            model: panel.media ? panel.media.files : null
            activeFocusOnTab: true
            keyNavigationEnabled: true
            Accessible.name: qsTr("Shared items")
            Accessible.role: Accessible.List
            delegate: RowLayout {
                id: item
                objectName: "sharedItem_" + model.name
                width: list.width
                readonly property bool link: panel.isLink(model.type)
                readonly property bool own: panel.media !== null && model.ownerId === panel.media.source
                readonly property bool received: !own && !link && model.localUrl !== undefined
                                                 && model.localUrl.length > 0
                Accessible.name: model.name
                Accessible.role: Accessible.ListItem
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: model.isDownloading ? qsTr("%1 (downloading…)").arg(model.name) : model.name
                    elide: Text.ElideMiddle
                    font.pixelSize: Style.fontSize
                    color: Style.text
                    Layout.fillWidth: true
                }
                AppButton {
                    objectName: "openLinkButton"
                    visible: item.link
                    text: qsTr("Open")
                    onClicked: if (!panel.media.openLink(model.id)) panel.notice = qsTr("This link cannot be opened.")
                }
                AppButton {
                    objectName: "playButton"
                    visible: panel.isVideo(model.type)
                    text: qsTr("Play")
                    onClicked: panel.media.playMediaItem(model.id)
                }
                AppButton {
                    objectName: "downloadButton"
                    visible: !item.link && !item.own && !item.received
                    enabled: !model.isDownloading
                    text: qsTr("Download")
                    onClicked: panel.media.downloadMedia(model.id)
                }
                AppButton {
                    objectName: "openFolderButton"
                    visible: item.received
                    text: qsTr("Open folder")
                    onClicked: panel.media.openReceivedFolder(model.id)
                }
                AppButton {
                    text: qsTr("Remove")
                    onClicked: panel.media.removeMedia(model.owner, model.id)
                }
            }
            Text {
                objectName: "sharedItemsEmpty"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: list.count === 0
                text: qsTr("Nothing has been shared yet. Share a file or a link for everyone in the room.")
                font.pixelSize: Style.fontSize
                color: Style.mutedText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        ColumnLayout {
            visible: panel.uploading
            Layout.fillWidth: true
            Text {
                objectName: "uploadProgressText"
                readonly property int percent: panel.upload && panel.upload.filesize > 0
                                               ? Math.floor(100 * panel.upload.uploadingSize / panel.upload.filesize) : 0
                //: A file going up to the room; %1 is its name, %2 the share sent in percent.
                text: panel.upload ? qsTr("Sending %1: %2 %").arg(panel.upload.name).arg(percent) : ""
                font.pixelSize: Style.fontSize
                color: Style.mutedText
                elide: Text.ElideMiddle
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ProgressBar {
                objectName: "uploadProgress"
                Layout.fillWidth: true
                from: 0
                to: panel.upload && panel.upload.filesize > 0 ? panel.upload.filesize : 1
                value: panel.upload ? panel.upload.uploadingSize : 0
            }
        }
        Text {
            objectName: "sharedItemsNotice"
            visible: panel.notice.length > 0
            text: panel.notice
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            font.pixelSize: Style.fontSize
            color: Style.danger
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        RowLayout {
            AppField {
                id: linkField
                objectName: "linkField"
                Layout.fillWidth: true
                placeholderText: qsTr("Web address to share")
                onAccepted: panel.shareLink()
            }
            AppButton {
                objectName: "shareLinkButton"
                text: qsTr("Share link")
                enabled: panel.media !== null && linkField.text.trim().length > 0
                onClicked: panel.shareLink()
            }
        }
        RowLayout {
            AppButton {
                objectName: "shareFileButton"
                text: qsTr("Share a file")
                // Left on while a file goes up: the user is told why another
                // has to wait.
                enabled: panel.media !== null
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
