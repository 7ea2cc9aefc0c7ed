import QtQuick 2.15
import QtQuick.Layouts 1.15
import "style"

// Shown while the room may drive this computer's pointer and keyboard
// (touch-back), so the user always knows when someone else can.
Rectangle {
    id: indicator
    objectName: "roomControlIndicator"

    property bool active: false

    visible: active
    color: "#ef6c00"
    radius: Style.radius
    implicitWidth: label.implicitWidth + 2 * Style.spacing
    implicitHeight: label.implicitHeight + Style.spacing
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Text {
        id: label
        anchors.centerIn: parent
        text: qsTr("The room can control this computer")
        color: "#ffffff"
        font.pixelSize: Style.fontSize
        font.bold: true
    }
}
