import QtQuick 2.15
import "../style"

Text {
    font.pixelSize: Style.fontSize * 1.2
    font.bold: true
    color: Style.text
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
