import QtQuick 2.15
import QtQuick.Controls 2.15
import "../style"

// A one-line text field whose placeholder is also its accessible name.
TextField {
    id: field
    implicitWidth: Style.fieldWidth
    implicitHeight: Style.controlHeight
    font.pixelSize: Style.fontSize
    selectByMouse: true
    Accessible.name: placeholderText
    Accessible.role: Accessible.EditableText
}
