import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Orvel 1.0
import "components"
import "style"

// The state of this computer's link to the room and the media engine's own
// figures for the call, refreshed while the window is open.
Window {
    id: window
    objectName: "statisticsWindow"
    title: qsTr("Statistics")
    width: 640
    height: 520
    color: Style.background

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    property string report: ""

    // The session asks the engine for its figures only while someone looks.
    onVisibleChanged: {
        report = ""
        if (session && session.stats !== undefined)
            session.stats = visible
    }
    Connections {
        target: window.session
        ignoreUnknownSignals: true
        function onLocalReportCompleted(descriptor, report) { window.report = descriptor + "\n" + report }
    }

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
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            TextArea {
                objectName: "reportText"
                readOnly: true
                text: window.report
                font.family: "monospace"
                font.pixelSize: Style.fontSize * 0.8
                wrapMode: TextEdit.WrapAnywhere
                Accessible.name: qsTr("Statistics")
            }
        }
        AppButton {
            text: qsTr("Close")
            focus: true
            onClicked: window.close()
            Keys.onEscapePressed: window.close()
        }
    }
}
