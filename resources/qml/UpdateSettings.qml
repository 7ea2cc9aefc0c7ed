import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The updates part of the settings: this version and build, the check and
// the install, and a line saying how the last check or download ended.
ColumnLayout {
    id: section
    spacing: Style.spacing

    readonly property var version: Client.version
    property string status: ""
    property bool failed: false
    signal aboutRequested()

    function tell(text, isFailure) {
        status = text
        failed = isFailure
    }

    // The first check ends while the window is still being made.
    Component.onCompleted: {
        if (version && version.updateAvailable)
            tell(qsTr("Version %1 is available.").arg(version.lastVersion), false)
        else if (version && version.lastInfoError >= 0)
            showInfoError(version.lastInfoError)
    }
    function showInfoError(code) {
        if (code === 204)
            tell(qsTr("This is the newest version."), false)
        else
            tell(qsTr("The update service cannot be reached. Try again later."), true)
    }

    Connections {
        target: section.version
        function onUpdateInfoError(code) { section.showInfoError(code) }
        function onLastVersionChanged() {
            if (section.version.updateAvailable)
                section.tell(qsTr("Version %1 is available.").arg(section.version.lastVersion), false)
        }
        function onUpdateAvailableChanged() { onLastVersionChanged() }
        function onUpdateStartedChanged() {
            if (section.version.updateStarted)
                section.tell(qsTr("Downloading the update…"), false)
        }
        function onDownloadIncorrect() {
            section.tell(qsTr("The update could not be downloaded. Try again later."), true)
        }
        function onDownloadSuccess() {
            section.tell(qsTr("The update was downloaded; its installer starts now."), false)
        }
    }

    SectionTitle { text: qsTr("Updates") }
    RowLayout {
        spacing: Style.spacing
        Text {
            objectName: "versionText"
            text: section.version ? qsTr("Version %1 (build %2)").arg(section.version.currentVersion)
                                                               .arg(section.version.buildNumber) : ""
            font.pixelSize: Style.fontSize
            color: Style.mutedText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "aboutButton"
            text: qsTr("About…")
            onClicked: section.aboutRequested()
        }
    }
    RowLayout {
        AppButton {
            objectName: "checkUpdateButton"
            text: qsTr("Check for updates")
            onClicked: if (section.version) section.version.getUpdateInfo()
        }
        AppButton {
            objectName: "installUpdateButton"
            visible: section.version !== null && section.version.updateAvailable
            enabled: section.version !== null && !section.version.updateStarted
            text: qsTr("Install update %1").arg(section.version ? section.version.lastVersion : "")
            primary: true
            onClicked: section.version.downloadUpdate()
        }
    }
    Text {
        objectName: "updateStatus"
        visible: text.length > 0
        text: section.status
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        font.pixelSize: Style.fontSize
        color: section.failed ? Style.danger : Style.mutedText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
