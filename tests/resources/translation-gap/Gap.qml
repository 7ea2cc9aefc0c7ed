import QtQuick 2.15

// A screen whose texts are translated in part: check_translations.py must
// report the missing translation and the lost placeholder, and nothing else.
Column {
    Text { text: qsTr("Translated") }
    Text { text: qsTr("Shown but not translated") }
    Text { text: qsTr("%1 of %2").arg(1).arg(2) }
    Text { text: qsTr("%n people", "", 3) }
}
