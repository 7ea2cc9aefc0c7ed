<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (bygge %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Gjord med dessa bibliotek, vart och ett under sin egen licens:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Deltagare</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (du, presenterar)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (du)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (presenterar)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Bjud in</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Titta på sändningen?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Det här sessions-id:t hör till en sändning. Öppna den i webbläsaren?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Öppna sändningen</translation>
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
        <translation>%1 finns inte längre; %2 används nu.</translation>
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
        <translation>Högtalare</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Ingen kamera hittades</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Stoppa förhandsvisningen av kameran</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Förhandsvisning av kamera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Logga in med Google</translation>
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
        <translation>Du är inbjuden att presentera</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentera</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Mötet är fullt. Be presentatören att låta någon lämna och försök igen.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-koden är fel. Ange PIN-koden som visas på rummets skärm.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Du är redan med i mötet från ett annat fönster.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Det här rummet tillåter inte att lärare loggar in.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Rummets skärm är inte redo. Vänta en stund och försök igen.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Anslutningen kunde inte upprättas. Kontrollera nätverket och försök igen.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Rummets skärm går inte att nå. Kontrollera att du är på samma nätverk.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Inget rum har det här sessions-id:t. Kontrollera numret på rummets skärm.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Den här skärmen är för gammal för att lärare ska kunna logga in.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>En moderator leder det här rummet; lärare kan inte logga in nu.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Väntrummet är inte tillgängligt. Försök igen senare.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Rummets skärm svarade inte i tid. Försök igen.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Det gick inte att ansluta. Försök igen.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Anslut till ett rum</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Samtalet med rummets skärm bröts och du lämnade mötet. Gå med igen.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Rummets skärm svarade inte. Kontrollera att den är på och försök igen.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Rummets skärm tog inte emot samtalet. Försök igen.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Anslutningen till rummets skärm bröts. Anslut igen när den är tillbaka.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Anslut igen</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Rummets skärm %1 visar en ny identitet. Sparad: %2. Nu: %3. Glöm den gamla och anslut bara om du litar på den här skärmen.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Glöm och anslut</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Du togs bort från mötets väntrum.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Du lämnade väntrummet, men mötestjänsten bekräftade det inte.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Väntar på att bli insläppt</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Du är i mötets väntrum (plats för %n person). Mötet börjar här så snart du släpps in.</numerusform>
            <numerusform>Du är i mötets väntrum (plats för %n personer). Mötet börjar här så snart du släpps in.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Du är i mötets väntrum. Mötet börjar här så snart du släpps in.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lämna</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Du presenterar</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Du är i rummet</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Din skärm visas i rummet</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Ingen presenterar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delade objekt</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Rita på skärmen</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Styr rummets skärm</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Rummets skärm lät dig inte presentera</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Väntar på svar från rummets skärm</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Din skärm är pausad</translation>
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
        <translation>Stäng av</translation>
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
        <translation>Whiteboard</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Överstrykningspenna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Rita på skärmen</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Ritverktyg</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Ange PIN-koden</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Ange PIN-koden som visas på rummets skärm.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-kod</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-koden är fel. Ange PIN-koden som visas på rummets skärm.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Sluta presentera</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Datorns ljud: på</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Datorns ljud: av</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Stäng av</translation>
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
        <translation>Proxyn används: anslutningstestet genom den lyckades.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxyn används inte: fyll i dess adress och port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxyn används inte: konfigurationsskriptet kan inte hämtas.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxyn används inte: konfigurationsskriptet är ogiltigt.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxyn används inte: den kräver användarnamn och lösenord.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxyn används inte: den avvisade användarnamnet och lösenordet.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxyn används inte: anslutningstestet genom den misslyckades. Kontrollera adressen och porten.</translation>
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
        <translation>Proxyadress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adress till konfigurationsskriptet</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Använd proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Testar proxyn…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Rummets skärm nekade styrning.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Rummets skärm avslutade styrningen.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Styrningen stoppades.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Styrningen stoppades på grund av ett problem.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Rummets skärm kopplades från.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Sluta styra</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Fjärrstyrning av rummets skärm</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Rummet kan styra den här datorn</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>uppe till vänster</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>uppe till höger</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>nere till vänster</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>nere till höger</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>top</source>
        <translation>överst</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>nederst</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>mitten</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Skärm %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Skärm %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Rumsskärmar</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Ingen rumsskärm är sparad ännu.</translation>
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
        <translation>Glöm</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Glöm %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delning</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Låt rummets skärm styra den här datorn</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Mjuk video (fler bilder per sekund)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Största videostorlek</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Rumsskärmar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Inloggad som %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logga in med Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Rumsskärmar…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 bilder per sekund där rummets skärm klarar det, annars 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video skickas med %1 bilder per sekund: den här skärmen klarar inte mjuk video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video skickas med %1 bilder per sekund</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, högtalare och kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Delade objekt</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Dela en fil</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Ta en skärmbild</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>En annan fil skickas fortfarande. Vänta tills den har kommit fram och dela sedan den här.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan inte öppnas.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Filen är för stor för att delas.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Objektet kunde inte delas.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Endast webbadresser kan delas som länkar.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (laddas ned…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Den här länken kan inte öppnas.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Inget har delats än. Dela en fil eller en länk med alla i rummet.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Skickar %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Webbadress att dela</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Dela länk</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Välj vad du vill dela</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Skärmar</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Dela datorljud</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentera</translation>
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
        <translation>Anslutning: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Skärm delad: %1</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>inte startad</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>frånkopplad</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>ansluter</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ansluten</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>kopplar från</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>i mötet</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>misslyckades</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>stängd</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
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
        <translation>Datorns ljud</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Vidarebefordrad skärm</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Vidarebefordrad kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>ljud</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, skickat)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, mottaget)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Inga värden från samtalet ännu.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spår</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Uppdateringen kunde inte hämtas. Försök igen senare.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Hämtar uppdateringen…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 finns tillgänglig.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Det här är den senaste versionen.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Uppdateringstjänsten kan inte nås. Försök igen senare.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 finns tillgänglig.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Hämtar uppdateringen…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Uppdateringen kunde inte hämtas. Försök igen senare.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Uppdateringen har hämtats; installationsprogrammet startar nu.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (bygge %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Om…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Installera uppdatering %1</translation>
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
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Lägg till dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportera som PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exportera som PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Sparad i %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Bilden kunde inte läggas till</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Ny sida</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Läs in sidan igen</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Skärmbild av skrivbordet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
