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
    // Why the last request to present came to nothing; gone with the next
    // one. A binding, so that a change of language reaches it too.
    property bool noticeShown: false
    readonly property string notice: noticeShown ? qsTr("The room display did not let you present") : ""
    onPresentingChanged: if (presenting) noticeShown = false
    onVisibleChanged: if (!visible) noticeShown = false

    Connections {
        target: view.meeting
        ignoreUnknownSignals: true
        function onPresenterRequestRefused() { view.noticeShown = true }
    }
    readonly property bool teacher: session !== null && session.teacherStatus === Session.TeacherStatusActive

    signal shareRequested()
    signal settingsRequested()
    signal sharedItemsRequested()
    signal statisticsRequested()
    signal penRequested()
    signal whiteboardRequested()
    signal remoteControlRequested()

    RowLayout {
        anchors.fill: parent
        anchors.margins: Style.margin
        spacing: Style.margin

        AttendeeList {
            // Narrower on a small window, so the meeting's controls keep their
            // room; fixed, so that what the controls show never moves it.
            readonly property real columnWidth: Math.min(Style.fieldWidth, view.width * 0.28)
            Layout.preferredWidth: columnWidth
            Layout.minimumWidth: columnWidth
            Layout.maximumWidth: columnWidth
            Layout.fillHeight: true
            connection: view.connection
            teacher: view.teacher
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
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                color: view.presenting ? Style.presenting : Style.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "meetingNotice"
                visible: view.notice.length > 0
                text: view.notice
                font.pixelSize: Style.fontSize
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                color: Style.danger
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            // The presenter's video when someone else presents: the room
            // forwards it on this computer's own call ("screenAD").
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "#20262e"
                radius: Style.radius
                PresenterVideo {
                    id: remoteVideo
                    anchors.fill: parent
                    session: view.session
                    visible: !view.presenting && view.meeting !== null && view.meeting.presenter !== null
                             && view.meeting.presenter !== view.session && hasPicture
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.centerIn: parent
                    visible: !remoteVideo.visible
                    text: view.presenting ? (view.session.screenEnabled ? qsTr("Your screen is shown in the room")
                                                                        : qsTr("Your screen is paused"))
                                          : view.meeting !== null && view.meeting.presenter !== null
                                            ? "" : qsTr("Nobody is presenting")
                    color: "#ffffff"
                    font.pixelSize: Style.fontSize
                }
                // Over the room's view rather than in the column, so that
                // nothing moves when it shows.
                RoomControlIndicator {
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.margins: Style.spacing
                    active: view.connection !== null && view.connection.touchbackActive
                }
            }

            // The toolbar's place is kept while nobody presents, so that
            // presenting does not move the view or the controls below.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(toolbar.implicitHeight, Style.controlHeight + Style.spacing * 2)
                PresentingToolbar {
                    id: toolbar
                    objectName: "presentingToolbar"
                    visible: view.presenting
                    connection: view.connection
                    session: view.session
                    anchors.fill: parent
                }
            }

            // What goes to the room from this computer besides a
            // presentation: a switch for each, as long as the meeting lasts.
            // Rows that wrap on a narrow window or in a long language.
            Flow {
                Layout.fillWidth: true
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
            }

            RowLayout {
                spacing: Style.spacing
                Flow {
                    Layout.fillWidth: true
                    Layout.preferredWidth: Style.controlHeight
                    Layout.alignment: Qt.AlignTop
                    spacing: Style.spacing
                    // Share, or Draw on screen while presenting, in one place
                    // as wide as the wider of the two: the buttons after it
                    // stay where they are when presenting starts.
                    Item {
                        implicitWidth: Math.max(shareButton.implicitWidth, penButton.implicitWidth)
                        implicitHeight: Style.controlHeight
                        AppButton {
                            id: shareButton
                            objectName: "shareButton"
                            anchors.fill: parent
                            text: qsTr("Share")
                            primary: true
                            visible: !view.presenting
                            enabled: view.meeting !== null && view.meeting.canRequestPresenter
                            focus: true
                            onClicked: { view.noticeShown = false; view.shareRequested() }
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
                            id: penButton
                            objectName: "penButton"
                            anchors.fill: parent
                            text: qsTr("Draw on screen")
                            visible: view.presenting
                            onClicked: view.penRequested()
                        }
                    }
                    AppButton {
                        objectName: "whiteboardButton"
                        text: qsTr("Whiteboard")
                        onClicked: view.whiteboardRequested()
                    }
                    AppButton {
                        objectName: "remoteControlButton"
                        text: qsTr("Control the room display")
                        visible: view.connection !== null && view.connection.remoteControlController !== null
                                 && view.connection.remoteControlController.available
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
                }
                AppButton {
                    objectName: "leaveButton"
                    text: qsTr("Leave")
                    danger: true
                    Layout.alignment: Qt.AlignTop
                    onClicked: Client.disconnectFromMeeting()
                }
            }
        }
    }
}
