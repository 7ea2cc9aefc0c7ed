import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import Screen 1.0
import "components"
import "style"

// Who is in the room: this user first, marked as such, then the other
// attendees, each once; whoever presents is marked. A teacher may invite or
// remove the others.
ColumnLayout {
    id: attendees
    spacing: Style.spacing

    property var connection: null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var session: connection ? connection.session : null
    property bool teacher: false
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property bool selfPresenting: meeting !== null && session !== null && meeting.presenting

    SectionTitle {
        text: qsTr("Attendees")
    }

    Rectangle {
        objectName: "attendeeSelf"
        visible: attendees.session !== null
        Layout.fillWidth: true
        Layout.preferredHeight: Style.controlHeight
        radius: Style.radius
        color: Style.panel
        border.color: Style.border
        Accessible.role: Accessible.StaticText
        Accessible.name: selfText.text
        Text {
            id: selfText
            anchors.fill: parent
            anchors.leftMargin: Style.spacing
            anchors.rightMargin: Style.spacing
            verticalAlignment: Text.AlignVCenter
            readonly property string name: attendees.session ? attendees.session.name : ""
            //: This user's own row among the attendees; %1 is the user's name.
            text: (attendees.selfPresenting ? qsTr("%1 (you, presenting)") : qsTr("%1 (you)")).arg(name)
            font.pixelSize: Style.fontSize
            font.bold: true
            color: attendees.selfPresenting ? Style.presenting : Style.text
            elide: Text.ElideRight
        }
    }

    ListView {
        id: attendeeList
        objectName: "attendeeList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: Utils.scale(4)
        model: attendees.meeting ? attendees.meeting.attendees : null
        keyNavigationEnabled: true
        activeFocusOnTab: true
        Accessible.name: qsTr("Attendees")
        Accessible.role: Accessible.List
        delegate: Rectangle {
            id: row
            objectName: "attendee_" + model.uid
            width: attendeeList.width
            height: Style.controlHeight
            radius: Style.radius
            readonly property bool presenting: attendees.presenter !== null && attendees.presenter.uid === model.uid
            color: ListView.isCurrentItem && attendeeList.activeFocus ? Qt.lighter(Style.accent, 1.8) : Style.panel
            //: An attendee who is presenting; %1 is the attendee's name.
            Accessible.name: presenting ? qsTr("%1 (presenting)").arg(model.name) : model.name
            Accessible.role: Accessible.ListItem
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Style.spacing
                anchors.rightMargin: Style.spacing
                Text {
                    text: row.Accessible.name
                    font.pixelSize: Style.fontSize
                    font.bold: row.presenting
                    color: row.presenting ? Style.presenting : Style.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                AppButton {
                    visible: attendees.teacher
                    text: qsTr("Invite")
                    onClicked: attendees.connection.inviteToPresent(model.uid)
                }
                AppButton {
                    visible: attendees.teacher
                    text: qsTr("Remove")
                    danger: true
                    onClicked: attendees.connection.disconnectClient(model.uid)
                }
            }
        }
    }
}
