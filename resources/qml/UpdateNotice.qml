import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// A band at the top of the window while a newer version is offered, so the
// offer is seen outside the settings too: install it from here, or put it
// off until the next offer.
Rectangle {
    id: notice
    objectName: "updateNotice"
    readonly property var version: Client.version
    property bool dismissed: false
    property bool failed: false
    // Off where it would cover the controls of a meeting; back once it ends.
    property bool allowed: true

    visible: allowed && version !== null && version.updateAvailable && !dismissed
    height: visible ? row.implicitHeight + Style.spacing : 0
    color: Style.panel
    border.color: Style.border

    Connections {
        target: notice.version
        function onLastVersionChanged() { notice.dismissed = false; notice.failed = false }
        function onDownloadIncorrect() { notice.failed = true }
        function onUpdateStartedChanged() { if (notice.version.updateStarted) notice.failed = false }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Style.spacing
        anchors.rightMargin: Style.spacing
        spacing: Style.spacing
        Text {
            objectName: "updateNoticeText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: !notice.version ? ""
                  : notice.failed ? qsTr("The update could not be downloaded. Try again later.")
                  : notice.version.updateStarted ? qsTr("Downloading the update…")
                  : qsTr("Version %1 is available.").arg(notice.version.lastVersion)
            font.pixelSize: Style.fontSize
            color: notice.failed ? Style.danger : Style.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "noticeInstallButton"
            text: qsTr("Install update")
            primary: true
            enabled: notice.version !== null && !notice.version.updateStarted
            onClicked: notice.version.downloadUpdate()
        }
        AppButton {
            objectName: "noticeLaterButton"
            text: qsTr("Later")
            onClicked: notice.dismissed = true
        }
    }
}
