<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (Build %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Erstellt mit diesen Bibliotheken, jede unter ihrer eigenen Lizenz:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmende</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (Sie, präsentiert)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (Sie)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (präsentiert)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Übertragung ansehen?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Diese Sitzungs-ID gehört zu einer Übertragung. Im Browser öffnen?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Übertragung öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 ist nicht mehr vorhanden; jetzt wird %2 verwendet.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Kameravorschau beenden</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kameravorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Sie sind zum Präsentieren eingeladen</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Die Besprechung ist voll. Bitten Sie die präsentierende Person, jemanden gehen zu lassen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Die PIN ist falsch. Geben Sie die PIN vom Raumbildschirm ein.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Sie sind bereits aus einem anderen Fenster in dieser Besprechung.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Dieser Raum erlaubt keine Anmeldung von Lehrkräften.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Der Raumbildschirm ist nicht bereit. Warten Sie kurz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Die Verbindung konnte nicht aufgebaut werden. Prüfen Sie Ihr Netzwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Der Raumbildschirm ist nicht erreichbar. Prüfen Sie, ob Sie im selben Netzwerk sind.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Kein Raum hat diese Sitzungs-ID. Prüfen Sie die Nummer auf dem Raumbildschirm.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Dieser Raumbildschirm ist zu alt für die Anmeldung von Lehrkräften.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Ein Moderator leitet diesen Raum; Lehrkräfte können sich jetzt nicht anmelden.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Der Warteraum ist nicht verfügbar. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Der Raumbildschirm hat nicht rechtzeitig geantwortet. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Beitritt fehlgeschlagen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Einem Raum beitreten</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Beitritt läuft…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Die Verbindung zum Raumbildschirm ist abgebrochen, und Sie haben die Besprechung verlassen. Treten Sie erneut bei.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Der Raumbildschirm hat nicht geantwortet. Prüfen Sie, ob er eingeschaltet ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Der Raumbildschirm hat den Anruf nicht angenommen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Die Verbindung zum Raumbildschirm ist verloren. Treten Sie erneut bei, sobald sie wieder besteht.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Erneut beitreten</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Der Raumbildschirm %1 zeigt eine neue Identität. Gespeichert: %2. Jetzt: %3. Vergessen Sie die alte und treten Sie nur bei, wenn Sie diesem Raumbildschirm vertrauen.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Vergessen und beitreten</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Sie wurden aus dem Warteraum der Besprechung entfernt.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Sie haben den Warteraum verlassen, aber der Besprechungsdienst hat es nicht bestätigt.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Warten auf Einlass</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Sie sind im Warteraum der Besprechung (Platz für %n Person). Die Besprechung beginnt hier, sobald Sie eingelassen werden.</numerusform>
            <numerusform>Sie sind im Warteraum der Besprechung (Platz für %n Personen). Die Besprechung beginnt hier, sobald Sie eingelassen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Sie sind im Warteraum der Besprechung. Die Besprechung beginnt hier, sobald Sie eingelassen werden.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Sie präsentieren</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Sie sind im Raum</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Ihr Bildschirm wird im Raum gezeigt</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Niemand präsentiert</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Geteilte Inhalte</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Auf dem Bildschirm zeichnen</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Raumbildschirm steuern</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Der Raumbildschirm hat Sie nicht präsentieren lassen</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Warten auf die Antwort des Raumbildschirms</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Ihr Bildschirm ist angehalten</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: ein</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: aus</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: ein</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: aus</translation>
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
        <translation>Stift</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Auf dem Bildschirm zeichnen</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Zeichenwerkzeuge</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Geben Sie die PIN vom Raumbildschirm ein.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Die PIN ist falsch. Geben Sie die PIN vom Raumbildschirm ein.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Präsentation beenden</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Computerton: ein</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Computerton: aus</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy übernommen: Der Verbindungstest über ihn war erfolgreich.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy nicht übernommen: Geben Sie Adresse und Port ein.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy nicht übernommen: Das Konfigurationsskript kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy nicht übernommen: Das Konfigurationsskript ist ungültig.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy nicht übernommen: Er verlangt Benutzername und Passwort.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy nicht übernommen: Er hat Benutzername und Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy nicht übernommen: Der Verbindungstest über ihn ist fehlgeschlagen. Prüfen Sie Adresse und Port.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP-Proxy</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS-5-Proxy</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automatische Konfiguration (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>System-Proxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adresse des Konfigurationsskripts</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Proxy übernehmen</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Proxy wird getestet…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Der Raumbildschirm hat die Steuerung abgelehnt.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Der Raumbildschirm hat die Steuerung beendet.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Steuerung beendet.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Steuerung wegen eines Problems beendet.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Die Verbindung zum Raumbildschirm wurde getrennt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Steuerung beenden</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Fernsteuerung des Raumdisplays</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Der Raum kann diesen Computer steuern</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Bildschirm %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Bildschirm %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Raumbildschirme</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Noch ist kein Raumbildschirm gespeichert.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (Sitzungs-ID %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Sitzungs-ID %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>%1 vergessen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Dem Raumbildschirm erlauben, diesen Computer zu steuern</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Flüssiges Video (mehr Bilder pro Sekunde)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Größte Videogröße</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Raumbildschirme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-Konto</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Raumbildschirme…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 Bilder pro Sekunde, wo der Raumbildschirm es unterstützt, sonst 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video wird mit %1 Bildern pro Sekunde gesendet: Dieser Raumbildschirm unterstützt kein flüssiges Video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video wird mit %1 Bildern pro Sekunde gesendet</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, Lautsprecher und Kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Geteilte Inhalte</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Eine Datei teilen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Bildschirmfoto aufnehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Eine andere Datei wird noch gesendet. Warten Sie, bis sie angekommen ist, und teilen Sie dann diese.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Die Datei ist zu groß zum Teilen.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Das Element konnte nicht geteilt werden.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Nur Webadressen können als Links geteilt werden.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (wird heruntergeladen…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Dieser Link kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Noch wurde nichts geteilt. Teilen Sie eine Datei oder einen Link mit allen im Raum.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>%1 wird gesendet: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Zu teilende Webadresse</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Link teilen</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Wählen Sie, was Sie teilen</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Computerton teilen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Präsentieren</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Bildschirm geteilt: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>getrennt</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>wird verbunden</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>wird getrennt</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>in der Besprechung</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Computerton</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Weitergeleiteter Bildschirm</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Weitergeleitete Kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, gesendet)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, empfangen)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Noch keine Werte vom Anruf.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Die Aktualisierung konnte nicht geladen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Aktualisierung wird geladen…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Dies ist die neueste Version.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Der Aktualisierungsdienst ist nicht erreichbar. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Aktualisierung wird geladen…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Die Aktualisierung konnte nicht geladen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Die Aktualisierung wurde geladen; das Installationsprogramm startet jetzt.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (Build %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Über…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Update %1 installieren</translation>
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
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Dokument hinzufügen</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Der Export ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Das Bild konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Seite neu laden</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Bildschirmfoto des Desktops</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
