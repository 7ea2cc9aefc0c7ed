import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Orvel 1.0
import Screen 1.0
import "style"

// The main window: the join panel until the room lets this computer in, then
// the meeting. Closing the window closes the client first.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: Client.config ? Client.config.appName() : ""
    // No larger than the screen's free area less the window frame, so that
    // a 1280 x 720 screen shows the whole window.
    width: Math.min(Style.windowWidth, Screen.desktopAvailableWidth - Style.windowFrameAllowance)
    height: Math.min(Style.windowHeight, Screen.desktopAvailableHeight - Style.windowFrameAllowance)
    minimumWidth: Math.min(Style.windowMinimumWidth, width)
    minimumHeight: Math.min(Style.windowMinimumHeight, height)
    visible: true
    color: Style.background

    readonly property var connection: Client.connection
    readonly property bool inMeeting: connection !== null
                                      && (connection.status === Connection.Connected
                                          || connection.status === Connection.Initialized)
    readonly property bool inLobby: connection !== null && connection.inLobby
    property bool closingDown: false

    Component.onCompleted: {
        TranslatorManager.loadLanguages()
        Client.open()
    }

    onClosing: {
        if (!closingDown) {
            close.accepted = false
            closingDown = true
            Client.close()
        }
    }

    Connections {
        target: Client
        function onClosed() { Qt.quit() }
        function onBroadcastAvailable() { joinPanel.busy = false; broadcastOffer.open() }
        function onExitedMeeting() { joinPanel.busy = false }
        function onJoinedMeeting() { joinPanel.busy = false; pinPrompt.tried = false }
        function onGoogleOpenUrl(url) { googleSignIn.start(url) }
    }
    Connections {
        target: window.connection
        ignoreUnknownSignals: true
        function onConnectionError(code) {
            joinPanel.busy = false
            // The first refusal for want of a PIN asks for it; a wrong PIN
            // says so in the prompt that asks again.
            if (code === Connection.BadPin) {
                joinPanel.errorCode = -1
                pinPrompt.wrongPin = pinPrompt.tried
                pinPrompt.open()
                return
            }
            joinPanel.errorCode = code
        }
        function onReceiverIdentityChanged(receiver, pinned, presented) {
            joinPanel.showChangedIdentity(receiver, pinned, presented)
        }
        function onStatusChanged() {
            if (window.inMeeting)
                joinPanel.busy = false
        }
    }
    // A meeting lost with the network is joined again as soon as the
    // network is back (not on every report of a network that stayed up).
    property bool networkWentDown: false
    Connections {
        target: Client.system
        ignoreUnknownSignals: true
        function onOnlineChanged() {
            if (!Client.system.online) {
                window.networkWentDown = true
            } else if (window.networkWentDown) {
                window.networkWentDown = false
                joinPanel.rejoinWhenOnline()
            }
        }
    }

    JoinPanel {
        id: joinPanel
        anchors.fill: parent
        visible: !window.inMeeting && !window.inLobby
        focus: visible
        onSettingsRequested: settingsPanel.open()
    }
    LobbyView {
        anchors.fill: parent
        visible: window.inLobby
        focus: visible
        onLeaveRequested: {
            joinPanel.busy = false
            Client.disconnectFromMeeting()
        }
    }
    MeetingView {
        id: meetingView
        anchors.fill: parent
        visible: window.inMeeting
        focus: window.inMeeting
        onShareRequested: sourceDialog.open()
        onSettingsRequested: settingsPanel.open()
        onSharedItemsRequested: sharedItems.open()
        onStatisticsRequested: statistics.show()
        onPenRequested: penOverlay.open()
        onWhiteboardRequested: whiteboardView.open()
        onRemoteControlRequested: remoteControl.start()
    }

    PinPrompt { id: pinPrompt }
    BroadcastOffer { id: broadcastOffer }
    InvitationPrompt { id: invitationPrompt }
    SourceDialog { id: sourceDialog }
    SettingsPanel {
        id: settingsPanel
        onAboutRequested: { close(); aboutBox.open() }
    }
    AboutBox { id: aboutBox }
    UpdateNotice {
        allowed: !window.inMeeting && !window.inLobby
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
    }
    Shortcut {
        sequence: StandardKey.HelpContents
        onActivated: aboutBox.open()
    }
    SharedItemsPanel { id: sharedItems }
    StatisticsWindow { id: statistics }
    PenOverlay { id: penOverlay }
    WhiteboardView { id: whiteboardView }
    RemoteControlView { id: remoteControl }
    GoogleSignIn { id: googleSignIn }
}
