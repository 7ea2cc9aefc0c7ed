<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
        <translation>Laget med disse bibliotekene, hvert under sin egen lisens:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Brukerstøtte: %1</translation>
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
        <translation>Deltakere</translation>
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
        <translation>Se sendingen?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Denne økt-ID-en hører til en sending. Åpne den i nettleseren?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Åpne sendingen</translation>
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
        <translation>Enheter</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 finnes ikke lenger; %2 brukes nå.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>ingen enhet</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Høyttaler</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Fant ikke noe kamera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Stopp forhåndsvisningen av kameraet</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Forhåndsvisning av kamera</translation>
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
        <translation>Ikke nå</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Møtet er fullt. Be presentatøren om å la noen gå, og prøv igjen.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-koden er feil. Skriv inn PIN-koden som vises på rommets skjerm.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Du er allerede med i møtet fra et annet vindu.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Dette rommet tillater ikke at lærere logger på.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Rommets skjerm er ikke klar. Vent litt og prøv igjen.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Tilkoblingen kunne ikke opprettes. Kontroller nettverket og prøv igjen.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Rommets skjerm kan ikke nås. Kontroller at du er på samme nettverk.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Ingen rom har denne økt-ID-en. Kontroller nummeret på rommets skjerm.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Denne skjermen er for gammel til at lærere kan logge på.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>En moderator styrer dette rommet; lærere kan ikke logge på nå.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Venterommet er ikke tilgjengelig. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Rommets skjerm svarte ikke i tide. Prøv igjen.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Kunne ikke bli med. Prøv igjen.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Bli med i et rom</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Navnet ditt</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Samtalen med rommets skjerm ble brutt, og du forlot møtet. Bli med på nytt.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Romskjermen svarte ikke. Kontroller at den er på, og prøv igjen.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Romskjermen tok ikke imot samtalen. Prøv igjen.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Forbindelsen til romskjermen ble brutt. Bli med igjen når den er tilbake.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Bli med igjen</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Romskjermen %1 viser en ny identitet. Husket: %2. Nå: %3. Glem den gamle og bli med bare hvis du stoler på denne romskjermen.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Glem og bli med</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Du ble tatt ut av møtets venterom.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Du forlot venterommet, men møtetjenesten bekreftet det ikke.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Venter på å bli sluppet inn</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Du er i møtets venterom (plass til %n person). Møtet starter her så snart du blir sluppet inn.</numerusform>
            <numerusform>Du er i møtets venterom (plass til %n personer). Møtet starter her så snart du blir sluppet inn.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Du er i møtets venterom. Møtet starter her så snart du blir sluppet inn.</translation>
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
        <translation>Skjermen din vises i rommet</translation>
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
        <translation>Delte elementer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlat</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Tegn på skjermen</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Styr rommets skjerm</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Rommets skjerm lot deg ikke presentere</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Venter på svar fra rommets skjerm</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Skjermen din er satt på pause</translation>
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
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Peker</translation>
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
        <translation>Tegn på skjermen</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Tegneverktøy</translation>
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
        <translation>Skriv inn PIN-koden som vises på rommets skjerm.</translation>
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
        <translation>PIN-koden er feil. Skriv inn PIN-koden som vises på rommets skjerm.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Fortsett</translation>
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
        <translation>Proxy tatt i bruk: tilkoblingstesten gjennom den lyktes.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy ikke tatt i bruk: fyll inn adressen og porten.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy ikke tatt i bruk: konfigurasjonsskriptet kan ikke lastes ned.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy ikke tatt i bruk: konfigurasjonsskriptet er ugyldig.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy ikke tatt i bruk: den krever brukernavn og passord.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy ikke tatt i bruk: den avviste brukernavnet og passordet.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy ikke tatt i bruk: tilkoblingstesten gjennom den mislyktes. Kontroller adressen og porten.</translation>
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
        <translation>Systemets proxy</translation>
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
        <translation>Brukernavn</translation>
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
        <translation>Tester proxyen…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Rommets skjerm avslo styring.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Rommets skjerm avsluttet styringen.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Styringen stoppet.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Styringen stoppet på grunn av et problem.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Rommets skjerm ble koblet fra.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Stopp styringen</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Fjernstyring av rommets skjerm</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Rommet kan styre denne datamaskinen</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>øverst til venstre</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>øverst til høyre</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>nederst til venstre</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>nederst til høyre</translation>
    </message>
    <message>
        <source>left</source>
        <translation>venstre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>høyre</translation>
    </message>
    <message>
        <source>top</source>
        <translation>øverst</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>nederst</translation>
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
        <translation>Romskjermer</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Ingen romskjerm er husket ennå.</translation>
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
        <translation>Glem</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Glem %1</translation>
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
        <translation>Innstillinger</translation>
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
        <translation>La rommets skjerm styre denne datamaskinen</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Jevn video (flere bilder per sekund)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Største videostørrelse</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Romskjermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-konto</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Pålogget som %1</translation>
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
        <translation>Romskjermer…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 bilder per sekund der rommets skjerm støtter det, ellers 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video sendes med %1 bilder per sekund: denne skjermen støtter ikke jevn video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video sendes med %1 bilder per sekund</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, høyttaler og kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Delte elementer</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del en fil</translation>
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
        <translation>Ta et skjermbilde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>En annen fil sendes fortsatt. Vent til den har kommet fram, og del så denne.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan ikke åpnes.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Filen er for stor til å deles.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Elementet kunne ikke deles.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Bare nettadresser kan deles som lenker.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (lastes ned…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Denne lenken kan ikke åpnes.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Ingenting er delt ennå. Del en fil eller en lenke med alle i rommet.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Sender %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Nettadresse som skal deles</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Del lenke</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Velg hva du vil dele</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Skjermer</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vinduer</translation>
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
        <translation>Tilkobling: %1</translation>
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
        <translation>ikke startet</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>frakoblet</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>kobler til</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>tilkoblet</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>kobler fra</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>i møtet</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislyktes</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>lukket</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukjent</translation>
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
        <translation>Datamaskinens lyd</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Videresendt skjerm</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Videresendt kamera</translation>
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
        <translation>%1 (%2, mottatt)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Ingen tall fra samtalen ennå.</translation>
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
        <translation>Oppdateringen kunne ikke lastes ned. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Laster ned oppdateringen…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versjon %1 er tilgjengelig.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Dette er den nyeste versjonen.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Oppdateringstjenesten kan ikke nås. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versjon %1 er tilgjengelig.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Laster ned oppdateringen…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Oppdateringen kunne ikke lastes ned. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Oppdateringen er lastet ned; installasjonsprogrammet starter nå.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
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
        <translation>Se etter oppdateringer</translation>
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
        <translation>Legg til bilde</translation>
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
        <translation>Lagret i %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Eksporten mislyktes</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Bildet kunne ikke legges til</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Ny side</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Last inn siden på nytt</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Skjermbilde av skrivebordet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
</TS>
