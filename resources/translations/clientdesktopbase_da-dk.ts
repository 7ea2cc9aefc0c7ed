<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Lavet med disse biblioteker, hver under sin egen licens:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (dig, præsenterer)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (dig)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (præsenterer)</translation>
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
        <translation>Se udsendelsen?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Dette sessions-id hører til en udsendelse. Åbn den i browseren?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Åbn udsendelsen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Enheder</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 er her ikke længere; %2 bruges nu.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>ingen enhed</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Højttaler</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Der blev ikke fundet noget kamera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Stop forhåndsvisningen af kameraet</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Forhåndsvisning af kamera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Log ind med Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Du er inviteret til at præsentere</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Præsenter</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Mødet er fuldt. Bed præsentanten om at lade nogen gå, og prøv igen.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Pinkoden er forkert. Indtast pinkoden, der vises på rummets skærm.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Du er allerede med i mødet fra et andet vindue.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Dette rum tillader ikke, at lærere logger ind.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Rummets skærm er ikke klar. Vent lidt, og prøv igen.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Forbindelsen kunne ikke oprettes. Kontrollér netværket, og prøv igen.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Rummets skærm kan ikke nås. Kontrollér, at du er på samme netværk.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Intet rum har dette sessions-id. Kontrollér nummeret på rummets skærm.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Denne skærm er for gammel til, at lærere kan logge ind.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>En moderator styrer dette rum; lærere kan ikke logge ind nu.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Venterummet er ikke tilgængeligt. Prøv igen senere.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Rummets skærm svarede ikke i tide. Prøv igen.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Det lykkedes ikke at deltage. Prøv igen.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Deltag i et rum</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Deltager…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Opkaldet til rummets skærm blev afbrudt, og du forlod mødet. Deltag igen.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Rummets skærm svarede ikke. Kontrollér, at den er tændt, og prøv igen.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Rummets skærm tog ikke imod opkaldet. Prøv igen.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Forbindelsen til rummets skærm blev afbrudt. Deltag igen, når den er tilbage.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Deltag igen</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Rummets skærm %1 viser en ny identitet. Husket: %2. Nu: %3. Glem den gamle og deltag kun, hvis du stoler på denne skærm.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Glem og deltag</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Du blev taget ud af mødets venterum.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Du forlod venterummet, men mødetjenesten bekræftede det ikke.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Venter på at blive lukket ind</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Du er i mødets venterum (plads til %n person). Mødet starter her, så snart du bliver lukket ind.</numerusform>
            <numerusform>Du er i mødets venterum (plads til %n personer). Mødet starter her, så snart du bliver lukket ind.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Du er i mødets venterum. Mødet starter her, så snart du bliver lukket ind.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Du præsenterer</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Du er i rummet</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Din skærm vises i rummet</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Ingen præsenterer</translation>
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
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Tegn på skærmen</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Styr rummets skærm</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Rummets skærm lod dig ikke præsentere</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Venter på svar fra rummets skærm</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Din skærm er sat på pause</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: til</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: fra</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå fra</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: til</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: fra</translation>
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
        <translation>Overstregningspen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Tegn på skærmen</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Tegneværktøjer</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Indtast pinkoden</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Indtast pinkoden, der vises på rummets skærm.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pinkode</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Pinkoden er forkert. Indtast pinkoden, der vises på rummets skærm.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stop præsentationen</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Computerens lyd: til</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Computerens lyd: fra</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå fra</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå til</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy anvendt: forbindelsestesten gennem den lykkedes.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy ikke anvendt: udfyld dens adresse og port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy ikke anvendt: konfigurationsscriptet kan ikke hentes.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy ikke anvendt: konfigurationsscriptet er ugyldigt.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy ikke anvendt: den kræver brugernavn og adgangskode.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy ikke anvendt: den afviste brugernavn og adgangskode.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy ikke anvendt: forbindelsestesten gennem den mislykkedes. Kontrollér adresse og port.</translation>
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
        <translation>Automatisk konfiguration (PAC)</translation>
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
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adresse på konfigurationsscriptet</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Anvend proxy</translation>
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
        <translation>Rummets skærm afviste styring.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Rummets skærm afsluttede styringen.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Styringen stoppede.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Styringen stoppede på grund af et problem.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Rummets skærm blev afbrudt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Stop styring</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Fjernstyring af lokalets skærm</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Lokalet kan styre denne computer</translation>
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
        <translation>øverst til højre</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>nederst til venstre</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>nederst til højre</translation>
    </message>
    <message>
        <source>left</source>
        <translation>venstre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>højre</translation>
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
        <translation>Skærm %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Skærm %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Rumskærme</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Ingen rumskærm er husket endnu.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (sessions-id %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Sessions-id %1</translation>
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
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Lad rummets skærm styre denne computer</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Glidende video (flere billeder pr. sekund)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Største videostørrelse</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Rumskærme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-konto</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Logget ind som %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Log ind med Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Rumskærme…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 billeder pr. sekund, hvor rummets skærm kan tage imod det, ellers 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video sendes med %1 billeder pr. sekund: denne skærm kan ikke tage imod glidende video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video sendes med %1 billeder pr. sekund</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, højttaler og kamera…</translation>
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
        <translation>Hent</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Tag et skærmbillede</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>En anden fil sendes stadig. Vent, til den er kommet frem, og del så denne.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Filen er for stor til at blive delt.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Elementet kunne ikke deles.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Kun webadresser kan deles som links.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (downloades…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Dette link kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Der er ikke delt noget endnu. Del en fil eller et link med alle i lokalet.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Sender %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Webadresse, der skal deles</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Del link</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Vælg, hvad du vil dele</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Skærme</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vinduer</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Del computerlyd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Præsenter</translation>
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
        <translation>Forbindelse: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Skærm delt: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ikke startet</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>afbrudt</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>forbinder</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>forbundet</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>afbryder</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>i mødet</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislykkedes</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>lukket</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukendt</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skærm</translation>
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
        <translation>Computerens lyd</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Videresendt skærm</translation>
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
        <translation>%1 (%2, modtaget)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Endnu ingen tal fra opkaldet.</translation>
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
        <translation>Opdateringen kunne ikke hentes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Henter opdateringen…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 er tilgængelig.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installér opdatering</translation>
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
        <translation>Dette er den nyeste version.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Opdateringstjenesten kan ikke nås. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 er tilgængelig.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Henter opdateringen…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Opdateringen kunne ikke hentes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Opdateringen er hentet; installationsprogrammet starter nu.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Om…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Installer opdatering %1</translation>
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
        <translation>Tilføj billede</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Tilføj dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Eksportér som PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Eksportér som PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gemt i %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Eksporten mislykkedes</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Billedet kunne ikke tilføjes</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Ny side</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Genindlæs side</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Skærmbillede af skrivebordet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
</TS>
