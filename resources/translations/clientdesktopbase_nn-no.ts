<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versjon %1 (bygg %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Laga med desse biblioteka, kvart under sin eigen lisens:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Brukarstøtte: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Deltakarar</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (deg, presenterer)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (deg)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (presenterer)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Sjå sendinga?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Denne økt-ID-en høyrer til ei sending. Opne ho i nettlesaren?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Opne sendinga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standard)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Einingar</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 finst ikkje lenger; %2 vert brukt no.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>inga eining</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Høgtalar</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Fann ikkje noko kamera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Stopp førehandsvisinga av kameraet</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Førehandsvising av kamera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Logg på med Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Du er invitert til å presentere</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikkje no</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Møtet er fullt. Be presentatøren om å la nokon gå, og prøv igjen.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-koden er feil. Skriv inn PIN-koden som vert vist på skjermen i rommet.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Du er allereie med i møtet frå eit anna vindauge.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Dette rommet tillèt ikkje at lærarar loggar på.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Skjermen i rommet er ikkje klar. Vent litt og prøv igjen.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Tilkoplinga kunne ikkje opprettast. Kontroller nettverket og prøv igjen.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Skjermen i rommet kan ikkje nåast. Kontroller at du er på same nettverk.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Ingen rom har denne økt-ID-en. Kontroller nummeret på skjermen i rommet.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Denne skjermen er for gammal til at lærarar kan logge på.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Ein moderator styrer dette rommet; lærarar kan ikkje logge på no.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Venterommet er ikkje tilgjengeleg. Prøv igjen seinare.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Skjermen i rommet svara ikkje i tide. Prøv igjen.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Kunne ikkje bli med. Prøv igjen.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Bli med i eit rom</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Namnet ditt</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Blir med…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Samtalen med skjermen i rommet vart broten, og du forlét møtet. Bli med på nytt.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Romskjermen svara ikkje. Kontroller at han er på, og prøv igjen.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Romskjermen tok ikkje imot samtalen. Prøv igjen.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Sambandet til romskjermen vart broten. Bli med att når det er tilbake.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Bli med att</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Romskjermen %1 viser ein ny identitet. Hugsa: %2. No: %3. Gløym den gamle og bli med berre om du stolar på denne romskjermen.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Gløym og bli med</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Du vart teken ut av venterommet til møtet.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Du forlét venterommet, men møtetenesta stadfesta det ikkje.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Ventar på å bli sleppt inn</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Du er i venterommet til møtet (plass til %n person). Møtet startar her så snart du vert sleppt inn.</numerusform>
            <numerusform>Du er i venterommet til møtet (plass til %n personar). Møtet startar her så snart du vert sleppt inn.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Du er i venterommet til møtet. Møtet startar her så snart du vert sleppt inn.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlat</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Du presenterer</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Du er i rommet</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Skjermen din vert vist i rommet</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Ingen presenterer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte element</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlat</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Teikn på skjermen</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Styr skjermen i rommet</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Skjermen i rommet lét deg ikkje presentere</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Ventar på svar frå skjermen i rommet</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Skjermen din er sett på pause</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: på</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: av</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: på</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: av</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Markeringspenn</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelêr</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Peikar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Teikn på skjermen</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Teikneverktøy</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Skriv inn PIN-koden</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Skriv inn PIN-koden som vert vist på skjermen i rommet.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-kode</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-koden er feil. Skriv inn PIN-koden som vert vist på skjermen i rommet.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Hald fram</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stopp presentasjonen</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Datamaskinlyd: på</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Datamaskinlyd: av</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå på</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy teken i bruk: tilkoplingstesten gjennom han lukkast.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy ikkje teken i bruk: fyll inn adressa og porten.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy ikkje teken i bruk: konfigurasjonsskriptet kan ikkje lastast ned.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy ikkje teken i bruk: konfigurasjonsskriptet er ugyldig.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy ikkje teken i bruk: han krev brukarnamn og passord.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy ikkje teken i bruk: han avviste brukarnamnet og passordet.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy ikkje teken i bruk: tilkoplingstesten gjennom han mislukkast. Kontroller adressa og porten.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP-proxy</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5-proxy</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automatisk konfigurasjon (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Systemet sin proxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxyadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brukarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adresse til konfigurasjonsskriptet</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Bruk proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Testar proxyen…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Skjermen i rommet avslo styring.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Skjermen i rommet avslutta styringa.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Styringa stoppa.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Styringa stoppa på grunn av eit problem.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Skjermen i rommet vart kopla frå.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Stopp styringa</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Fjernstyring av skjermen i rommet</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Rommet kan styre denne datamaskina</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>øvst til venstre</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>øvst til høgre</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>nedst til venstre</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>nedst til høgre</translation>
    </message>
    <message>
        <source>left</source>
        <translation>venstre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>høgre</translation>
    </message>
    <message>
        <source>top</source>
        <translation>øvst</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>nedst</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>midten</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Skjerm %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Skjerm %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Romskjermar</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Ingen romskjerm er hugsa enno.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (økt-ID %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Økt-ID %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Gløym</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Gløym %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>La skjermen i rommet styre denne datamaskina</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Jamn video (fleire bilete per sekund)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Største videostorleik</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Romskjermar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Einingar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-konto</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Pålogga som %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logg på med Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Romskjermar…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 bilete per sekund der skjermen i rommet støttar det, elles 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video vert send med %1 bilete per sekund: denne skjermen støttar ikkje jamn video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video vert send med %1 bilete per sekund</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, høgtalar og kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Delte element</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del ei fil</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Ta eit skjermbilete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Ei anna fil blir framleis send. Vent til ho har kome fram, og del så denne.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Fila kan ikkje opnast.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Fila er for stor til å delast.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Elementet kunne ikkje delast.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Berre nettadresser kan delast som lenkjer.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (blir lasta ned…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Opna</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spel av</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Denne lenkja kan ikkje opnast.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Opna mappe</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Ingenting er delt enno. Del ei fil eller ei lenkje med alle i rommet.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Sender %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Nettadresse som skal delast</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Del lenkje</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Vel kva du vil dele</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Skjermar</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vindauge</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Del datamaskinlyd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenter</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Tilkopling: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Skjerm delt: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ikkje starta</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>fråkopla</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>koplar til</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>tilkopla</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>koplar frå</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>i møtet</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukkast</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>lukka</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukjend</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skjerm</translation>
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
        <translation>Lyden frå datamaskina</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Vidaresendt skjerm</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Vidaresendt kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>lyd</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, sendt)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, motteke)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Ingen tal frå samtalen enno.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spor</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Oppdateringa kunne ikkje lastast ned. Prøv igjen seinare.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Lastar ned oppdateringa…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versjon %1 er tilgjengeleg.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Seinare</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Dette er den nyaste versjonen.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Oppdateringstenesta kan ikkje nåast. Prøv igjen seinare.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versjon %1 er tilgjengeleg.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Lastar ned oppdateringa…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Oppdateringa kunne ikkje lastast ned. Prøv igjen seinare.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Oppdateringa er lasta ned; installasjonsprogrammet startar no.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringar</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versjon %1 (bygg %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Om…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sjå etter oppdateringar</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Installer oppdatering %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Legg til bilete</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Legg til dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Eksporter som PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Eksporter som PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Lagra i %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Eksporten mislukkast</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Biletet kunne ikkje leggjast til</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelêr</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Ny side</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Last inn sida på nytt</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Skjermbilete av skrivebordet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
</TS>
