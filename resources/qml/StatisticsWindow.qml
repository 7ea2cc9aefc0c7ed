import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Orvel 1.0
import "components"
import "style"

// The state of this computer's link to the room, in a window of its own.
Window {
    id: window
    objectName: "statisticsWindow"
    title: qsTr("Statistics")
    width: 480
    height: 320
    color: Style.background

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.margin
        spacing: Style.spacing
        SectionTitle { text: qsTr("Statistics") }
        Text {
            text: qsTr("Connection: %1").arg(window.connection ? window.connection.status : "-")
            font.pixelSize: Style.fontSize
            color: Style.text
        }
        Text {
            text: qsTr("Screen shared: %1").arg(window.session && window.session.screenEnabled ? qsTr("Yes") : qsTr("No"))
            font.pixelSize: Style.fontSize
            color: Style.text
        }
        Item { Layout.fillHeight: true }
        AppButton {
            text: qsTr("Close")
            focus: true
            onClicked: window.close()
            Keys.onEscapePressed: window.close()
        }
    }
}
