pragma Singleton
import QtQuick 2.15

// The program's pictures, drawn from shapes so that they scale with the screen.
QtObject {
    readonly property string productName: "Castwell"
}
