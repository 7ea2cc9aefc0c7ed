import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import "components"
import "style"

// The proxy part of the settings: the choice and its fields edit the proxy
// settings object itself, Apply has it test and keep them, and the line
// below says how that went. Opening the settings drops unsaved edits.
ColumnLayout {
    id: section
    spacing: Style.spacing

    readonly property var proxy: Client.system ? Client.system.proxy : null
    property bool testing: false
    property string result: ""
    property bool failed: false

    onVisibleChanged: if (visible && proxy) { proxy.restoreProxySettings(); result = ""; testing = false }

    function resultText(code) {
        switch (code) {
        case ProxyUtils.Ok: return qsTr("Proxy applied: the connection test through it passed.")
        case ProxyUtils.IncompleteParameters: return qsTr("Proxy not applied: fill in its address and port.")
        case ProxyUtils.InvalidPacURL: return qsTr("Proxy not applied: the configuration script cannot be downloaded.")
        case ProxyUtils.InvalidPacFile: return qsTr("Proxy not applied: the configuration script is not valid.")
        case ProxyUtils.ProxyAuthenticationRequired: return qsTr("Proxy not applied: it asks for a user name and password.")
        case ProxyUtils.ProxyAuthenticationIncorrect: return qsTr("Proxy not applied: it refused the user name and password.")
        default: return qsTr("Proxy not applied: the connection test through it failed. Check the address and port.")
        }
    }

    Connections {
        target: section.proxy
        // A failed test puts the settings in force before back: the choice shows them.
        function onProxyTypeChanged() { proxyKind.currentIndex = Math.min(section.proxy.proxyType, 4) }
        function onProxyConfigured(code) {
            section.testing = false
            section.failed = code !== ProxyUtils.Ok
            section.result = section.resultText(code)
        }
    }

    SectionTitle { text: qsTr("Proxy") }
    ComboBox {
        id: proxyKind
        objectName: "proxyKindBox"
        // In the order of the proxy kinds the settings store.
        model: [qsTr("No proxy"), qsTr("HTTP proxy"), qsTr("SOCKS 5 proxy"), qsTr("Automatic configuration (PAC)"),
                qsTr("System proxy")]
        currentIndex: section.proxy ? Math.min(section.proxy.proxyType, 4) : 0
        onActivated: section.proxy.proxyType = index
        Layout.preferredWidth: Style.fieldWidth
        Accessible.name: qsTr("Proxy")
        Binding { target: proxyKind.contentItem; property: "Accessible.name"; value: proxyKind.displayText }
    }
    GridLayout {
        columns: 2
        visible: proxyKind.currentIndex === 1 || proxyKind.currentIndex === 2
        AppField {
            objectName: "proxyHostField"
            placeholderText: qsTr("Proxy address")
            text: section.proxy ? section.proxy.proxyIp : ""
            onTextEdited: section.proxy.proxyIp = text
            Accessible.name: placeholderText
        }
        AppField {
            objectName: "proxyPortField"
            placeholderText: qsTr("Port")
            text: section.proxy ? section.proxy.proxyPort : ""
            onTextEdited: section.proxy.proxyPort = text
            validator: RegularExpressionValidator { regularExpression: Validators.port }
            Accessible.name: placeholderText
        }
        AppField {
            objectName: "proxyUserField"
            placeholderText: qsTr("User name")
            text: section.proxy ? section.proxy.proxyUser : ""
            onTextEdited: section.proxy.proxyUser = text
            Accessible.name: placeholderText
        }
        AppField {
            objectName: "proxyPasswordField"
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            text: section.proxy ? section.proxy.proxyPassword : ""
            onTextEdited: section.proxy.proxyPassword = text
            Accessible.name: placeholderText
        }
    }
    AppField {
        objectName: "proxyPacField"
        visible: proxyKind.currentIndex === 3
        placeholderText: qsTr("Configuration script address")
        text: section.proxy ? section.proxy.proxyPac : ""
        onTextEdited: section.proxy.proxyPac = text
        Accessible.name: placeholderText
    }
    AppButton {
        objectName: "applyProxyButton"
        text: qsTr("Apply proxy")
        enabled: section.proxy !== null && !section.testing
        onClicked: {
            section.testing = true
            section.result = qsTr("Testing the proxy…")
            section.failed = false
            section.proxy.applyProxySettings(true)
        }
    }
    Text {
        objectName: "proxyResult"
        visible: text.length > 0
        text: section.result
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        font.pixelSize: Style.fontSize
        color: section.failed ? Style.danger : Style.mutedText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
