import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

ApplicationWindow {
    id: mainWindow

    title: qsTr("Castwell App")
    width: 1024
    height: 640
    minimumWidth: 640
    minimumHeight: 400
    visible: true

    Label {
        anchors.centerIn: parent
        text: mainWindow.title
        font.pixelSize: 32
    }
}
