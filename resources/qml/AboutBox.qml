import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// What this program is: its name, version and build, the licences of the
// libraries it is made with, and where to ask for help.
Popup {
    id: box
    objectName: "aboutBox"
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.9 : 700, Style.fieldWidth * 1.8)
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Style.panel; radius: Style.radius; border.color: Style.border }

    readonly property var config: Client.config
    readonly property var version: Client.version
    readonly property string appName: config ? config.appName() : ""
    readonly property string support: config ? config.supportEmail() : ""

    onOpened: closeButton.forceActiveFocus()
    // The box itself is what a screen reader announces as the dialog.
    Binding { target: box.contentItem.parent; property: "Accessible.name"; value: title.text }

    ColumnLayout {
        width: box.availableWidth
        spacing: Style.spacing
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        SectionTitle { id: title; text: qsTr("About %1").arg(box.appName) }
        Text {
            objectName: "aboutVersion"
            text: box.version ? qsTr("Version %1 (build %2)").arg(box.version.currentVersion).arg(box.version.buildNumber)
                              : ""
            font.pixelSize: Style.fontSize
            color: Style.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            text: qsTr("Made with these libraries, each under its own licence:")
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            font.pixelSize: Style.fontSize
            color: Style.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "aboutLicences"
            // Names of libraries and licences stay as they are in every language.
            text: "Qt 5.15 — LGPL-3.0\nQXmpp 1.4 — LGPL-2.1-or-later\nWebRTC — BSD-3-Clause\n"
                  + "Apache log4cxx — Apache-2.0\nOpenSSL 3 — Apache-2.0"
            font.pixelSize: Style.fontSize
            color: Style.mutedText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "aboutSupport"
            visible: box.support.length > 0
            text: qsTr("Support: %1").arg(box.support)
            font.pixelSize: Style.fontSize
            color: Style.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            id: closeButton
            objectName: "closeAboutButton"
            text: qsTr("Close")
            primary: true
            onClicked: box.close()
        }
    }
}
