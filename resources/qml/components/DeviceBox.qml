import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../style"

// A list of one kind of local device (a device list model of Client.devices);
// its text marks the system's default. chosen tells the name picked.
ComboBox {
    id: box
    property var devices: null
    signal chosen(string name)
    model: devices
    textRole: "name"
    currentIndex: devices ? devices.currentIndex : -1
    displayText: currentIndex < 0 || !devices ? qsTr("None")
                 : devices.nameAt(currentIndex) === devices.defaultName ? qsTr("%1 (default)").arg(currentText)
                 : currentText
    onActivated: chosen(devices.nameAt(index))
    Layout.preferredWidth: Style.fieldWidth
    font.pixelSize: Style.fontSize
    // The field inside the box reads as its current choice.
    Binding { target: box.contentItem; property: "Accessible.name"; value: box.displayText }
    delegate: ItemDelegate {
        width: box.width
        text: model.isDefault ? qsTr("%1 (default)").arg(model.name) : model.name
        highlighted: box.highlightedIndex === index
        font.pixelSize: Style.fontSize
    }
}
