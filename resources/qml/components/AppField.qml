import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0
import "../style"

// A one-line text field whose placeholder is also its accessible name. A
// field that hides what is typed (a PIN, a password) hands assistive
// technology only its mask.
TextField {
    id: field
    implicitWidth: Style.fieldWidth
    implicitHeight: Style.controlHeight
    font.pixelSize: Style.fontSize
    selectByMouse: true
    Accessible.name: placeholderText
    Accessible.role: Accessible.EditableText
    Component.onCompleted: if (echoMode !== TextInput.Normal) Utils.hideTypedTextFromAssistiveTechnology(field)
}
