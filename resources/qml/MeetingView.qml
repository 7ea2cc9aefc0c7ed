import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import Screen 1.0
import Vidrel 1.0
import "components"
import "style"

// In the meeting: the attendees beside the room's view, Share and Leave, the
// microphone and camera switches, the presenting toolbar while this computer
// presents. Presenting, waiting and refused are the meeting's states, never
// guessed from the buttons pressed.
FocusScope {
    id: view
    objectName: "meetingView"

    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    readonly property var connection: Client.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var session: connection ? connection.session : null
    readonly property bool presenting: meeting !== null && session !== null && meeting.presenting
    readonly property bool waiting: meeting !== null && meeting.waitingForRoom
    // Why the last request to present came to nothing; gone with the next one.
    property string notice: ""
    onPresentingChanged: if (presenting) notice = ""
    onVisibleChanged: if (!visible) notice = ""

    Connections {
        target: view.meeting
        ignoreUnknownSignals: true
        function onPresenterRequestRefused() { view.notice = qsTr("The room display did not let you present") }
    }
    readonly property bool teacher: session !== null && session.teacherStatus === Session.TeacherStatusActive

    signal shareRequested()
    signal settingsRequested()
    signal sharedItemsRequested()
    signal statisticsRequested()
    signal penRequested()
    signal remoteControlRequested()

    RowLayout {
        anchors.fill: parent
        anchors.margins: Style.margin
        spacing: Style.margin

        ColumnLayout {
            Layout.preferredWidth: Style.fieldWidth
            Layout.fillHeight: true
            spacing: Style.spacing

            SectionTitle {
                text: qsTr("Attendees")
            }
            ListView {
                id: attendeeList
                objectName: "attendeeList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: Utils.scale(4)
                model: view.meeting ? view.meeting.attendees : null
                keyNavigationEnabled: true
                activeFocusOnTab: true
                Accessible.name: qsTr("Attendees")
                Accessible.role: Accessible.List
                delegate: Rectangle {
                    width: attendeeList.width
                    height: Style.controlHeight
                    radius: Style.radius
                    color: ListView.isCurrentItem && attendeeList.activeFocus ? Qt.lighter(Style.accent, 1.8) : Style.panel
                    Accessible.name: model.name
                    Accessible.role: Accessible.ListItem
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Style.spacing
                        anchors.rightMargin: Style.spacing
                        Text {
                            text: model.name
                            font.pixelSize: Style.fontSize
                            color: Style.text
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        AppButton {
                            visible: view.teacher
                            text: qsTr("Invite")
                            onClicked: view.connection.inviteToPresent(model.uid)
                        }
                        AppButton {
                            visible: view.teacher
                            text: qsTr("Remove")
                            danger: true
                            onClicked: view.connection.disconnectClient(model.uid)
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Style.spacing

            Text {
                objectName: "meetingStatus"
                text: view.presenting ? qsTr("You are presenting")
                                      : view.waiting ? qsTr("Waiting for the room display to answer")
                                                     : qsTr("You are in the room")
                font.pixelSize: Style.titleSize
                color: view.presenting ? Style.presenting : Style.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "meetingNotice"
                visible: view.notice.length > 0
                text: view.notice
                font.pixelSize: Style.fontSize
                color: Style.danger
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            // The presenter's video when someone else presents.
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "#20262e"
                radius: Style.radius
                CWQTSurfaceItem {
                    id: remoteVideo
                    anchors.fill: parent
                    visible: !view.presenting && view.meeting !== null && view.meeting.presenter !== null
                             && view.meeting.presenter !== view.session
                    source: visible ? view.meeting.presenter.getSource() : null
                }
                Text {
                    anchors.centerIn: parent
                    visible: !remoteVideo.visible
                    text: view.presenting ? (view.session.screenEnabled ? qsTr("Your screen is shown in the room")
                                                                        : qsTr("Your screen is paused"))
                                          : qsTr("Nobody is presenting")
                    color: "#ffffff"
                    font.pixelSize: Style.fontSize
                }
            }

            PresentingToolbar {
                objectName: "presentingToolbar"
                visible: view.presenting
                connection: view.connection
                session: view.session
                Layout.fillWidth: true
            }

            // What goes to the room from this computer besides a
            // presentation: a switch for each, as long as the meeting lasts.
            RowLayout {
                spacing: Style.margin
                ToggleControl {
                    buttonObjectName: "microphoneButton"
                    on: view.connection !== null && view.connection.inputEnabled
                    stateText: on ? qsTr("Microphone: on") : qsTr("Microphone: off")
                    actionText: on ? qsTr("Turn off") : qsTr("Turn on")
                    onToggleRequested: view.connection.inputEnabled = !view.connection.inputEnabled
                }
                ToggleControl {
                    buttonObjectName: "cameraButton"
                    on: view.session !== null && view.session.camEnabled
                    stateText: on ? qsTr("Camera: on") : qsTr("Camera: off")
                    actionText: on ? qsTr("Turn off") : qsTr("Turn on")
                    onToggleRequested: view.connection.setCamEnabled(!view.session.camEnabled)
                }
                Item { Layout.fillWidth: true }
            }

            RowLayout {
                spacing: Style.spacing
                AppButton {
                    id: shareButton
                    objectName: "shareButton"
                    text: qsTr("Share")
                    primary: true
                    visible: !view.presenting
                    enabled: view.meeting !== null && view.meeting.canRequestPresenter
                    focus: true
                    onClicked: { view.notice = ""; view.shareRequested() }
                    // Each start of a meeting and each end of presenting
                    // gives the keyboard back to Share (a button clicked
                    // before, Leave above all, would keep it otherwise).
                    Connections {
                        target: view
                        function onVisibleChanged() { if (view.visible) shareButton.forceActiveFocus() }
                        function onPresentingChanged() { if (!view.presenting) shareButton.forceActiveFocus() }
                    }
                }
                AppButton {
                    objectName: "penButton"
                    text: qsTr("Draw on screen")
                    visible: view.presenting
                    onClicked: view.penRequested()
                }
                AppButton {
                    objectName: "remoteControlButton"
                    text: qsTr("Control the room display")
                    visible: view.connection !== null && view.connection.limitations !== null
                             && view.connection.limitations.remoteControlAllow
                    onClicked: view.remoteControlRequested()
                }
                AppButton {
                    objectName: "sharedItemsButton"
                    text: qsTr("Shared items")
                    onClicked: view.sharedItemsRequested()
                }
                AppButton {
                    objectName: "statisticsButton"
                    text: qsTr("Statistics")
                    onClicked: view.statisticsRequested()
                }
                AppButton {
                    objectName: "meetingSettingsButton"
                    text: qsTr("Settings")
                    onClicked: view.settingsRequested()
                }
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "leaveButton"
                    text: qsTr("Leave")
                    danger: true
                    onClicked: Client.disconnectFromMeeting()
                }
            }
        }
    }
}
