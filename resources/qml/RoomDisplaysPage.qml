import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The settings' room displays page: each room display whose identity this
// computer remembers, by its name and session id, with Forget. A forgotten
// one is trusted again with the identity it shows at the next join.
Popup {
    id: page
    objectName: "roomDisplaysPage"
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.8 : 800, Style.fieldWidth * 2.2)
    height: parent ? parent.height * 0.8 : 640
    closePolicy: Popup.CloseOnEscape

    property var receivers: []

    function refresh() {
        receivers = Client.settings ? Client.settings.rememberedReceivers() : []
    }
    onOpened: {
        refresh()
        if (list.count > 0)
            list.itemAtIndex(0).forgetButton.forceActiveFocus()
        else
            closeButton.forceActiveFocus()
    }
    background: Rectangle { color: Style.panel; radius: Style.radius; border.color: Style.border }

    // Tab reaches Forget buttons the list has scrolled out of view.
    FocusFollower { flickable: list; content: list.contentItem }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: Style.spacing

        SectionTitle { text: qsTr("Room displays") }
        Text {
            visible: list.count === 0
            text: qsTr("No room display is remembered yet.")
            font.pixelSize: Style.fontSize
            color: Style.mutedText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        ListView {
            id: list
            objectName: "roomDisplaysList"
            model: page.receivers
            clip: true
            spacing: Style.spacing
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.name: qsTr("Room displays")
            delegate: RowLayout {
                readonly property alias forgetButton: forget
                width: list.width
                spacing: Style.spacing
                Text {
                    text: modelData.name.length > 0
                          ? qsTr("%1 (session id %2)").arg(modelData.name).arg(modelData.sessionId)
                          : qsTr("Session id %1").arg(modelData.sessionId)
                    font.pixelSize: Style.fontSize
                    color: Style.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                AppButton {
                    id: forget
                    objectName: "forgetReceiverButton"
                    text: qsTr("Forget")
                    Accessible.name: qsTr("Forget %1").arg(modelData.sessionId)
                    onClicked: {
                        Client.settings.forgetReceiver(modelData.sessionId)
                        page.refresh()
                        closeButton.forceActiveFocus()
                    }
                }
            }
        }
        AppButton {
            id: closeButton
            objectName: "closeRoomDisplaysButton"
            text: qsTr("Close")
            primary: true
            onClicked: page.close()
        }
    }
}
