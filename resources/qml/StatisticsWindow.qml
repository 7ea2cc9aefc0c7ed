import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Orvel 1.0
import "components"
import "style"

// The state of this computer's link to the room and the media engine's own
// figures for every track of the call, each direction apart, refreshed
// while the window is open.
Window {
    id: window
    objectName: "statisticsWindow"
    title: qsTr("Statistics")
    width: 640
    height: 520
    color: Style.background

    readonly property var connection: Client.connection

    // Escape closes the window wherever its focus is (or if nothing in it has any).
    Shortcut {
        sequence: "Escape"
        onActivated: window.close()
    }
    readonly property var session: connection ? connection.session : null
    readonly property var tracks: session && session.statistics !== undefined ? session.statistics : null

    // The session asks the engine for its figures only while someone looks;
    // a binding, so that a session that comes while the window is open
    // (a rejoin) is asked too.
    Binding {
        target: window.session
        property: "stats"
        value: window.visible
        when: window.session !== null && window.session.stats !== undefined
    }

    function statusName(status) {
        switch (status) {
        case Connection.Idle: return qsTr("not started")
        case Connection.Disconnected: return qsTr("disconnected")
        case Connection.Connecting: return qsTr("connecting")
        case Connection.Connected: return qsTr("connected")
        case Connection.Disconnecting: return qsTr("disconnecting")
        case Connection.Initialized: return qsTr("in the meeting")
        case Connection.Failed: return qsTr("failed")
        case Connection.Closed: return qsTr("closed")
        default: return qsTr("unknown")
        }
    }
    // The engine names a track by its kind; the user reads what it carries.
    function trackName(track) {
        switch (track) {
        case "screen": return qsTr("Screen")
        case "camera": return qsTr("Camera")
        case "audio": return qsTr("Microphone")
        case "audioloopback": return qsTr("Computer sound")
        case "screenAD": return qsTr("Forwarded screen")
        case "cameraAD": return qsTr("Forwarded camera")
        default: return track
        }
    }
    function trackTitle(track, sent, video) {
        const kind = video ? qsTr("video") : qsTr("audio")
        return sent ? qsTr("%1 (%2, sent)").arg(trackName(track)).arg(kind)
                    : qsTr("%1 (%2, received)").arg(trackName(track)).arg(kind)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.margin
        spacing: Style.spacing
        SectionTitle { text: qsTr("Statistics") }
        Text {
            objectName: "connectionState"
            text: qsTr("Connection: %1").arg(window.connection ? window.statusName(window.connection.status)
                                                               : qsTr("none"))
            font.pixelSize: Style.fontSize
            color: Style.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            text: qsTr("Screen shared: %1").arg(window.session && window.session.screenEnabled ? qsTr("Yes") : qsTr("No"))
            font.pixelSize: Style.fontSize
            color: Style.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            visible: trackList.count === 0
            text: qsTr("No figures from the call yet.")
            font.pixelSize: Style.fontSize
            color: Style.mutedText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ListView {
            id: trackList
            objectName: "trackList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Style.spacing
            model: window.tracks
            activeFocusOnTab: true
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Tracks")
            delegate: Column {
                width: trackList.width - Style.spacing
                spacing: 2
                Accessible.role: Accessible.ListItem
                Accessible.name: window.trackTitle(model.track, model.sent, model.video)
                Accessible.description: model.report
                Text {
                    text: window.trackTitle(model.track, model.sent, model.video)
                    font.pixelSize: Style.fontSize
                    font.bold: true
                    color: Style.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    text: model.report
                    font.family: "monospace"
                    font.pixelSize: Style.fontSize * 0.8
                    color: Style.text
                    wrapMode: Text.WrapAnywhere
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        AppButton {
            text: qsTr("Close")
            focus: true
            onClicked: window.close()
        }
    }
}
