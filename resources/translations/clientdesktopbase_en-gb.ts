<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Made with these libraries, each under its own licence:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (you, presenting)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (you)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (presenting)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Watch the broadcast?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>This session id belongs to a broadcast. Open it in your browser?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Open broadcast</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (default)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 is no longer there; %2 is used now.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>no device</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Stop the camera preview</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Camera preview</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Sign in with Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>You are invited to present</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>The meeting is full. Ask the presenter to let someone leave, then try again.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>The PIN is wrong. Type the PIN shown on the room display.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>You are already in this meeting from another window.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>This room does not accept teachers signing in.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>The room display is not ready. Wait a moment, then try again.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>The connection could not be set up. Check your network, then try again.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>The room display cannot be reached. Check that you are on the same network.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>No room has this session id. Check the number on the room display.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>This room display is too old for teachers signing in.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>A moderator runs this room; teachers cannot sign in now.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>The waiting room is not available. Try again later.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>The room display did not answer in time. Try again.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Joining failed. Try again.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Join a room</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Session id</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Joining…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>The call to the room display broke down and you left the meeting. Join again.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>The room display did not answer. Check that it is on, then try again.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>The room display did not take the call. Try again.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>The connection to the room display was lost. Rejoin when it is back.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Rejoin</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Forget and join</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>You were taken out of the meeting&apos;s waiting room.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>You left the waiting room, but the meeting service did not confirm it.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Waiting to be let in</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>You are in the meeting&apos;s waiting room (room for %n person). The meeting starts here as soon as you are let in.</numerusform>
            <numerusform>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>You are presenting</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>You are in the room</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Your screen is shown in the room</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nobody is presenting</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Shared items</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Draw on screen</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Control the room display</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>The room display did not let you present</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Waiting for the room display to answer</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Your screen is paused</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Microphone: on</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Microphone: off</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Camera: on</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Camera: off</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Draw on screen</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Drawing tools</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Enter the PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Type the PIN shown on the room display.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>The PIN is wrong. Type the PIN shown on the room display.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stop presenting</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Computer sound: on</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Computer sound: off</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Turn on</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy applied: the connection test through it passed.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy not applied: fill in its address and port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy not applied: the configuration script cannot be downloaded.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy not applied: the configuration script is not valid.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy not applied: it asks for a user name and password.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy not applied: it refused the user name and password.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy not applied: the connection test through it failed. Check the address and port.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP proxy</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 proxy</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automatic configuration (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>System proxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Configuration script address</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Apply proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Testing the proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>The room display refused control.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>The room display ended control.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Control stopped.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Control stopped because of a problem.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>The room display was disconnected.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Stop control</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Remote control of the room display</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>The room can control this computer</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>top left</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>top right</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>bottom left</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>bottom right</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>top</source>
        <translation>top</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Screen %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Screen %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Room displays</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>No room display is remembered yet.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (session id %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Session id %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Forget %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Allow the room display to control this computer</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Smooth video (more frames per second)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Largest video size</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Room displays</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google account</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Signed in as %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Sign in with Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Room displays…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 frames a second where the room display takes it, else 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video is sent at %1 frames a second: this room display does not take smooth video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video is sent at %1 frames a second</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Microphone, speaker and camera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Shared items</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Share a file</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Take a screen shot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Another file is still being sent. Wait until it has arrived, then share this one.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>The file is too large to share.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>The item could not be shared.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Only web addresses can be shared as links.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (downloading…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>This link cannot be opened.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Nothing has been shared yet. Share a file or a link for everyone in the room.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Sending %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Web address to share</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Share link</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Choose what to share</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Share computer sound</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Present</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connection: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Screen shared: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>connecting</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>disconnecting</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>in the meeting</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Computer sound</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Forwarded screen</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Forwarded camera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, sent)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, received)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>No figures from the call yet.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>The update could not be downloaded. Try again later.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 is available.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Install update</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>This is the newest version.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>The update service cannot be reached. Try again later.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 is available.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>The update could not be downloaded. Try again later.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>The update was downloaded; its installer starts now.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Install update %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Add document</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Export as PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>The export failed</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>The picture could not be added</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Reload page</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Desktop screenshot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
