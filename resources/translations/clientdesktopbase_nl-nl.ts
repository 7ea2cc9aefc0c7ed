<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versie %1 (build %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Gemaakt met deze bibliotheken, elk onder een eigen licentie:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Ondersteuning: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (jij, presenteert)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (jij)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (presenteert)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>De uitzending bekijken?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Deze sessie-ID hoort bij een uitzending. Openen in uw browser?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Uitzending openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standaard)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 is er niet meer; nu wordt %2 gebruikt.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>geen apparaat</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Geen camera gevonden</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Cameravoorbeeld stoppen</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Cameravoorbeeld</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Inloggen met Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>U bent uitgenodigd om te presenteren</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenteren</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>De vergadering is vol. Vraag de presentator iemand te laten vertrekken en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>De pincode is onjuist. Voer de pincode in die op het scherm in de ruimte staat.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>U bent al vanuit een ander venster in deze vergadering.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Deze ruimte staat niet toe dat docenten inloggen.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Het scherm in de ruimte is niet klaar. Wacht even en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>De verbinding kon niet worden gemaakt. Controleer uw netwerk en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Het scherm in de ruimte is niet bereikbaar. Controleer of u op hetzelfde netwerk zit.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Geen ruimte heeft deze sessie-ID. Controleer het nummer op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Dit scherm is te oud om docenten te laten inloggen.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Een moderator leidt deze ruimte; docenten kunnen nu niet inloggen.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>De wachtruimte is niet beschikbaar. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Het scherm in de ruimte antwoordde niet op tijd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Deelnemen mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Deelnemen aan een ruimte</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Uw naam</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Bezig met deelnemen…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>De verbinding met het scherm in de ruimte is verbroken en je hebt de vergadering verlaten. Neem opnieuw deel.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Het zaalscherm heeft niet geantwoord. Controleer of het aan staat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Het zaalscherm heeft de oproep niet aangenomen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>De verbinding met het zaalscherm is verbroken. Neem opnieuw deel zodra die terug is.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Opnieuw deelnemen</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Het zaalscherm %1 toont een nieuwe identiteit. Onthouden: %2. Nu: %3. Vergeet de oude en neem alleen deel als u dit zaalscherm vertrouwt.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Vergeten en deelnemen</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Je bent uit de wachtruimte van de vergadering gehaald.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Je hebt de wachtruimte verlaten, maar de vergaderdienst heeft dat niet bevestigd.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Wachten tot je wordt binnengelaten</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Je bent in de wachtruimte van de vergadering (plaats voor %n persoon). De vergadering begint hier zodra je wordt binnengelaten.</numerusform>
            <numerusform>Je bent in de wachtruimte van de vergadering (plaats voor %n personen). De vergadering begint hier zodra je wordt binnengelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Je bent in de wachtruimte van de vergadering. De vergadering begint hier zodra je wordt binnengelaten.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>U presenteert</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>U bent in de ruimte</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Uw scherm wordt in de ruimte getoond</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Niemand presenteert</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Gedeelde items</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Op het scherm tekenen</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Het scherm in de ruimte bedienen</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Het scherm in de ruimte liet je niet presenteren</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Wachten op antwoord van het scherm in de ruimte</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Je scherm is gepauzeerd</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Microfoon: aan</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Microfoon: uit</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Uitzetten</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Aanzetten</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Camera: aan</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Camera: uit</translation>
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
        <translation>Markeerstift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Aanwijzer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Op het scherm tekenen</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Tekengereedschap</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Voer de pincode in</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Voer de pincode in die op het scherm in de ruimte staat.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>De pincode is onjuist. Voer de pincode in die op het scherm in de ruimte staat.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Presenteren stoppen</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Computergeluid: aan</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Computergeluid: uit</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Uitzetten</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Aanzetten</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy toegepast: de verbindingstest via de proxy is geslaagd.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy niet toegepast: vul het adres en de poort in.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy niet toegepast: het configuratiescript kan niet worden gedownload.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy niet toegepast: het configuratiescript is ongeldig.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy niet toegepast: de proxy vraagt om een gebruikersnaam en wachtwoord.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy niet toegepast: de proxy heeft de gebruikersnaam en het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy niet toegepast: de verbindingstest via de proxy is mislukt. Controleer het adres en de poort.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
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
        <translation>Automatische configuratie (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Systeemproxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxyadres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adres van het configuratiescript</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Proxy toepassen</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Proxy wordt getest…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Het scherm in de ruimte heeft de bediening geweigerd.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Het scherm in de ruimte heeft de bediening beëindigd.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Bediening gestopt.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Bediening gestopt door een probleem.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Het scherm in de ruimte is losgekoppeld.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Bediening stoppen</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Bediening op afstand van het scherm in de ruimte</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>De ruimte kan deze computer bedienen</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>rechtsonder</translation>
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
        <translation>boven</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>midden</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Scherm %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Scherm %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Schermen in ruimtes</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Er is nog geen zaalscherm onthouden.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (sessie-id %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Sessie-id %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergeten</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>%1 vergeten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Het scherm in de ruimte deze computer laten bedienen</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Vloeiende video (meer beelden per seconde)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Grootste videoformaat</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Schermen in ruimtes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-account</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Ingelogd als %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Inloggen met Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Zaalschermen…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 beelden per seconde als het scherm in de ruimte dat ondersteunt, anders 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video wordt verzonden met %1 beelden per seconde: dit scherm in de ruimte ondersteunt geen vloeiende video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video wordt verzonden met %1 beelden per seconde</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Microfoon, luidspreker en camera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Gedeelde items</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Een bestand delen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Schermafbeelding maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Er wordt nog een ander bestand verzonden. Wacht tot het is aangekomen en deel dan dit bestand.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Het bestand is te groot om te delen.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Het item kon niet worden gedeeld.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Alleen webadressen kunnen als link worden gedeeld.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (wordt gedownload…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Deze link kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Er is nog niets gedeeld. Deel een bestand of een link met iedereen in de ruimte.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>%1 verzenden: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Te delen webadres</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Link delen</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Kies wat u deelt</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Schermen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vensters</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Computergeluid delen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenteren</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbinding: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Scherm gedeeld: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>niet gestart</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>verbroken</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>verbinden</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>verbreken</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>in de vergadering</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Computergeluid</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Doorgestuurd scherm</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Doorgestuurde camera</translation>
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
        <translation>%1 (%2, verzonden)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, ontvangen)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Nog geen cijfers van het gesprek.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sporen</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>De update kon niet worden gedownload. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Update wordt gedownload…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versie %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Update installeren</translation>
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
        <translation>Dit is de nieuwste versie.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>De updatedienst is niet bereikbaar. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versie %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Update wordt gedownload…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>De update kon niet worden gedownload. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>De update is gedownload; het installatieprogramma start nu.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versie %1 (build %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Over…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Naar updates zoeken</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Update %1 installeren</translation>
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
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Document toevoegen</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporteren als pdf</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exporteren als png</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Het exporteren is mislukt</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>De afbeelding kon niet worden toegevoegd</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Pagina opnieuw laden</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Schermafbeelding van het bureaublad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
