import QtQuick 2.15

// The accessible name of a popup or dialog. A Popup is not an Item and takes
// no Accessible properties of its own; assistive technology sees the item
// that shows it, so the name goes there (and follows a change of language).
Binding {
    property var popup: null
    property string name: ""
    target: popup && popup.contentItem ? popup.contentItem.parent : null
    property: "Accessible.name"
    value: name
}
