import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import Screen 1.0
import Vidrel 1.0
import "components"
import "style"

// What to share: a screen or a window, each with its live snapshot, and
// whether the computer's sound goes with it. Present asks the room to let
// this computer present it; nothing is captured before the room agrees.
Popup {
    id: dialog
    objectName: "sourceDialog"
    DialogName { popup: dialog; name: qsTr("Choose what to share") }
    modal: true
    focus: true
    anchors.centerIn: parent
    width: parent ? parent.width * 0.8 : Style.fieldWidth * 3
    height: parent ? parent.height * 0.8 : Style.fieldWidth * 2
    closePolicy: Popup.CloseOnEscape

    property var connection: Client.connection
    readonly property var sources: connection ? connection.sourceManager : null
    property bool windows: false
    property int picked: -1

    onOpened: {
        picked = -1
        windows = false
        if (sources)
            sources.start()
        grid.forceActiveFocus()
    }
    // The thumbnails are live captures, one thread each: none outlives the
    // picker.
    onClosed: if (sources) sources.stop()

    function present() {
        if (!sources || picked < 0)
            return
        if (windows)
            sources.selectWindow(picked)
        else
            sources.selectScreen(picked)
        close()
        // A request: the screen goes on when the room grants the role.
        connection.startPresent()
    }

    background: Rectangle { color: Style.panel; radius: Style.radius; border.color: Style.border }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: Style.spacing

        SectionTitle { text: qsTr("Choose what to share") }
        RowLayout {
            AppButton {
                id: screensTab
                objectName: "screensTab"
                text: qsTr("Screens")
                primary: !dialog.windows
                onClicked: { dialog.windows = false; dialog.picked = -1 }
            }
            AppButton {
                objectName: "windowsTab"
                text: qsTr("Windows")
                primary: dialog.windows
                onClicked: { dialog.windows = true; dialog.picked = -1 }
            }
        }
        GridView {
            id: grid
            objectName: "sourceGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: Style.snapshotWidth + Style.spacing
            cellHeight: Style.snapshotWidth * 0.75 + Style.controlHeight
            model: dialog.sources ? (dialog.windows ? dialog.sources.availableWindows : dialog.sources.availableScreens) : null
            activeFocusOnTab: true
            keyNavigationEnabled: true
            // Space picks the source under the keyboard, Enter picks it and presents it.
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            onCountChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            Keys.onSpacePressed: dialog.picked = currentIndex
            Keys.onReturnPressed: { dialog.picked = currentIndex; dialog.present() }
            Keys.onEnterPressed: { dialog.picked = currentIndex; dialog.present() }
            Accessible.name: dialog.windows ? qsTr("Windows") : qsTr("Screens")
            Accessible.role: Accessible.List
            delegate: Rectangle {
                objectName: "source" + index
                width: Style.snapshotWidth
                height: grid.cellHeight - Style.spacing
                radius: Style.radius
                color: index === dialog.picked ? Style.accent : Style.background
                border.color: grid.activeFocus && GridView.isCurrentItem ? Style.text : Style.border
                Accessible.name: model.title
                Accessible.role: Accessible.ListItem
                CWQTSurfaceItem {
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: Utils.scale(6)
                    height: Style.snapshotWidth * 0.75 - Utils.scale(12)
                    source: model.snapshot
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: Utils.scale(6)
                    text: model.title
                    elide: Text.ElideRight
                    color: index === dialog.picked ? Style.accentText : Style.text
                    font.pixelSize: Style.fontSize
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { grid.currentIndex = index; dialog.picked = index }
                    onDoubleClicked: { dialog.picked = index; dialog.present() }
                }
            }
        }
        RowLayout {
            spacing: Style.spacing
            CheckBox {
                id: shareSound
                objectName: "shareSoundBox"
                text: qsTr("Share computer sound")
                checked: dialog.sources ? dialog.sources.shareAudio : false
                onToggled: if (dialog.sources) dialog.sources.shareAudio = checked
                font.pixelSize: Style.fontSize
                Accessible.name: text
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "cancelShareButton"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "presentButton"
                text: qsTr("Present")
                primary: true
                enabled: dialog.picked >= 0
                onClicked: dialog.present()
            }
        }
    }
}
