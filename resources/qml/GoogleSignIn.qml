import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtWebView 1.15
import Orvel 1.0
import "components"
import "style"

// Google's sign-in page in a window of its own; it closes once the account is known.
Window {
    id: window
    objectName: "googleSignIn"
    title: qsTr("Sign in with Google")
    width: 520
    height: 680
    color: Style.background

    function start(url) {
        web.url = url
        show()
        raise()
    }

    Connections {
        target: Client
        function onGoogleToken() { window.close() }
        function onGoogleEmailChanged() { if (Client.googleEmail.length > 0) window.close() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        WebView {
            id: web
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        AppButton {
            text: qsTr("Cancel")
            Layout.margins: Style.spacing
            Layout.alignment: Qt.AlignRight
            onClicked: { Client.disableGoogleLogin(); window.close() }
            Keys.onEscapePressed: clicked()
        }
    }
}
