import QtQuick 2.15
import Vidrel 1.0

// The presenter's picture as the room forwards it to this computer: the
// "screenAD" video of the local session, shown once it arrives and gone when
// the room stops sending it.
CWQTSurfaceItem {
    id: video
    objectName: "presenterVideo"

    property var session: null
    readonly property bool hasPicture: source !== null

    onSessionChanged: source = null

    Connections {
        target: video.session
        ignoreUnknownSignals: true
        function onSourceAdded(id) { if (id === "screenAD") video.source = video.session.getSource(id) }
        function onSourceRemoved(id) { if (id === "screenAD") video.source = null }
    }
}
