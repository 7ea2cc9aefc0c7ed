pragma Singleton
import QtQuick 2.15

// Texts that are not translated: names and fixed words.
QtObject {
    readonly property string appName: "Castwell"
}
