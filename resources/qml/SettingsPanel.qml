import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The user's choices: language, proxy, updates, touch-back, video quality,
// the devices (a page of their own, Alt+D) and the room displays whose
// identity this computer keeps (a page of their own, Alt+R).
Popup {
    id: panel
    objectName: "settingsPanel"
    DialogName { popup: panel; name: qsTr("Settings") }
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.9 : 900, Style.fieldWidth * 2.6)
    height: parent ? parent.height * 0.9 : 700
    closePolicy: Popup.CloseOnEscape

    readonly property var settings: Client.settings
    signal aboutRequested()

    onOpened: languageBox.forceActiveFocus()
    onClosed: { devicesPage.close(); roomDisplaysPage.close() }

    // The keyboard's way to the devices page.
    Shortcut {
        sequence: "Alt+D"
        enabled: panel.visible
        onActivated: devicesPage.open()
    }
    Shortcut {
        sequence: "Alt+R"
        enabled: panel.visible
        onActivated: roomDisplaysPage.open()
    }
    DevicesPage { id: devicesPage; parent: panel.parent }
    RoomDisplaysPage { id: roomDisplaysPage; parent: panel.parent }
    background: Rectangle { color: Style.panel; radius: Style.radius; border.color: Style.border }

    // Outside the scroll view: a second child there would spoil its content size.
    FocusFollower { flickable: scroller.contentItem; content: settingsColumn }

    ScrollView {
        id: scroller
        objectName: "settingsScroller"
        anchors.fill: parent
        anchors.margins: Style.spacing
        clip: true

        ColumnLayout {
            id: settingsColumn
            width: panel.availableWidth - Style.spacing * 2
            spacing: Style.spacing

            SectionTitle { text: qsTr("Settings") }

            SectionTitle { text: qsTr("Language") }
            ComboBox {
                id: languageBox
                objectName: "languageBox"
                model: TranslatorManager.languages
                currentIndex: TranslatorManager.languages.indexOf(TranslatorManager.language)
                onActivated: TranslatorManager.language = textAt(index)
                Layout.preferredWidth: Style.fieldWidth
                Accessible.name: qsTr("Language")
                // The field inside the box reads as its current choice.
                Binding { target: languageBox.contentItem; property: "Accessible.name"; value: languageBox.displayText }
            }

            ProxySettings { Layout.fillWidth: true }

            UpdateSettings {
                Layout.fillWidth: true
                onAboutRequested: panel.aboutRequested()
            }

            SectionTitle { text: qsTr("Sharing") }
            Switch {
                objectName: "touchbackSwitch"
                text: qsTr("Allow the room display to control this computer")
                checked: panel.settings ? panel.settings.enableTouchback : false
                onToggled: panel.settings.enableTouchback = checked
                font.pixelSize: Style.fontSize
                Accessible.name: text
            }
            Switch {
                objectName: "frameRateSwitch"
                text: qsTr("Smooth video (more frames per second)")
                checked: panel.settings ? panel.settings.highFrameRate : false
                onToggled: panel.settings.highFrameRate = checked
                font.pixelSize: Style.fontSize
                Accessible.name: text
            }
            // What the capture runs at in this meeting: the room display may
            // not take smooth video.
            Text {
                objectName: "frameRateNote"
                readonly property var connection: Client.connection
                readonly property bool inMeeting: connection !== null && connection.status === Connection.Connected
                text: !inMeeting ? qsTr("30 frames a second where the room display takes it, else 15")
                      : panel.settings && panel.settings.highFrameRate && connection.captureFrameRate < 30
                        ? qsTr("Video is sent at %1 frames a second: this room display does not take smooth video")
                              .arg(connection.captureFrameRate)
                        : qsTr("Video is sent at %1 frames a second").arg(connection.captureFrameRate)
                visible: panel.settings ? panel.settings.highFrameRate || inMeeting : false
                font.pixelSize: Style.fontSize
                color: Style.mutedText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: qsTr("Largest video size")
                font.pixelSize: Style.fontSize
                color: Style.text
            }
            ComboBox {
                id: resolutionBox
                objectName: "resolutionBox"
                model: ["720p", "1080p"]
                currentIndex: panel.settings ? panel.settings.screenMaxSize : 0
                onActivated: panel.settings.screenMaxSize = index
                Layout.preferredWidth: Style.fieldWidth
                Accessible.name: qsTr("Largest video size")
                // The field inside the box reads as its current choice.
                Binding { target: resolutionBox.contentItem; property: "Accessible.name"; value: resolutionBox.displayText }
            }

            SectionTitle { text: qsTr("Devices") }
            AppButton {
                objectName: "devicesButton"
                text: qsTr("Microphone, speaker and camera…")
                onClicked: devicesPage.open()
            }

            SectionTitle { text: qsTr("Google account") }
            RowLayout {
                spacing: Style.spacing
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    visible: Client.googleEmail.length > 0
                    text: qsTr("Signed in as %1").arg(Client.googleEmail)
                    font.pixelSize: Style.fontSize
                    color: Style.text
                }
                AppButton {
                    objectName: "googleSignInButton"
                    visible: Client.googleEmail.length === 0
                    text: qsTr("Sign in with Google")
                    onClicked: Client.enableGoogleLogin()
                }
                AppButton {
                    objectName: "googleSignOutButton"
                    visible: Client.googleEmail.length > 0
                    text: qsTr("Sign out")
                    onClicked: Client.removeGoogleUser()
                }
            }

            SectionTitle { text: qsTr("Room displays") }
            AppButton {
                objectName: "roomDisplaysButton"
                text: qsTr("Room displays…")
                onClicked: roomDisplaysPage.open()
            }

            AppButton {
                objectName: "closeSettingsButton"
                text: qsTr("Close")
                primary: true
                onClicked: panel.close()
            }
        }
    }
}
