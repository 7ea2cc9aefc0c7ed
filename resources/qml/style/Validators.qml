pragma Singleton
import QtQuick 2.15

// What the text fields accept.
QtObject {
    // A session id is the number the receiver shows: digits only.
    readonly property var sessionId: /[0-9]{1,12}/
    readonly property var pin: /[0-9]{1,8}/
    readonly property var port: /[0-9]{1,5}/
    readonly property var name: /.{1,40}/
}
