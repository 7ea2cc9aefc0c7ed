<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Despre %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versiunea %1 (compilarea %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Realizat cu aceste biblioteci, fiecare sub propria licență:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Asistență: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (dvs., prezentați)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (dvs.)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (prezintă)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invită</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Urmăriți transmisiunea?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Acest ID de sesiune aparține unei transmisiuni. O deschideți în browser?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Deschide transmisiunea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (implicit)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 nu mai este disponibil; acum se folosește %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>niciun dispozitiv</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Difuzor</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cameră</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nu s-a găsit nicio cameră</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Oprește previzualizarea camerei</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Previzualizarea camerei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Conectați-vă cu Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Sunteți invitat să prezentați</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezintă</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu acum</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Întâlnirea este plină. Rugați prezentatorul să elibereze un loc, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-ul este greșit. Introduceți PIN-ul afișat pe ecranul din sală.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Sunteți deja în această întâlnire dintr-o altă fereastră.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Această sală nu permite conectarea profesorilor.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Ecranul din sală nu este pregătit. Așteptați puțin, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Conexiunea nu a putut fi stabilită. Verificați rețeaua, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Ecranul din sală nu poate fi contactat. Verificați că sunteți în aceeași rețea.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Nicio sală nu are acest ID de sesiune. Verificați numărul de pe ecranul din sală.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Acest ecran este prea vechi pentru conectarea profesorilor.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Un moderator conduce această sală; profesorii nu se pot conecta acum.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Sala de așteptare nu este disponibilă. Încercați mai târziu.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Ecranul din sală nu a răspuns la timp. Încercați din nou.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Intrarea a eșuat. Încercați din nou.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Intrați într-o sală</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Se intră…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Intră</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Apelul cu ecranul din sală s-a întrerupt și ați părăsit întâlnirea. Alăturați-vă din nou.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Ecranul sălii nu a răspuns. Verificați dacă este pornit, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Ecranul sălii nu a preluat apelul. Încercați din nou.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Conexiunea cu ecranul sălii s-a pierdut. Reveniți când este din nou disponibilă.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Reveniți</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Ecranul sălii %1 arată o identitate nouă. Memorată: %2. Acum: %3. Uitați-o pe cea veche și participați doar dacă aveți încredere în acest ecran.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Uitați și participați</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Ați fost scos din sala de așteptare a întâlnirii.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Ați părăsit sala de așteptare, dar serviciul de întâlniri nu a confirmat acest lucru.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Se așteaptă permisiunea de intrare</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Sunteți în sala de așteptare a întâlnirii (loc pentru %n persoană). Întâlnirea începe aici imediat ce primiți permisiunea de intrare.</numerusform>
            <numerusform>Sunteți în sala de așteptare a întâlnirii (loc pentru %n persoane). Întâlnirea începe aici imediat ce primiți permisiunea de intrare.</numerusform>
            <numerusform>Sunteți în sala de așteptare a întâlnirii (loc pentru %n de persoane). Întâlnirea începe aici imediat ce primiți permisiunea de intrare.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Sunteți în sala de așteptare a întâlnirii. Întâlnirea începe aici imediat ce primiți permisiunea de intrare.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Ieși</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Prezentați</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Sunteți în sală</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Ecranul dvs. este afișat în sală</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nimeni nu prezintă</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajează</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elemente partajate</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Ieși</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Desenează pe ecran</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Controlează ecranul din sală</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Ecranul din sală nu v-a permis să prezentați</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Se așteaptă răspunsul ecranului din sală</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Ecranul dvs. este întrerupt</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Microfon: pornit</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Microfon: oprit</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Pornește</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Cameră: pornită</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Cameră: oprită</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Stilou</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Evidențiator</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Desenează pe ecran</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Instrumente de desen</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Introduceți PIN-ul</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Introduceți PIN-ul afișat pe ecranul din sală.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Intră</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-ul este greșit. Introduceți PIN-ul afișat pe ecranul din sală.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Reia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Oprește prezentarea</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Sunetul computerului: pornit</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Sunetul computerului: oprit</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Pornește</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy aplicat: testul de conexiune prin el a reușit.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy neaplicat: completați adresa și portul.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy neaplicat: scriptul de configurare nu poate fi descărcat.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy neaplicat: scriptul de configurare nu este valid.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy neaplicat: cere un nume de utilizator și o parolă.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy neaplicat: a refuzat numele de utilizator și parola.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy neaplicat: testul de conexiune prin el a eșuat. Verificați adresa și portul.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Fără proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Proxy SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Configurare automată (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Proxy-ul sistemului</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adresa proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adresa scriptului de configurare</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Aplică proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Se testează proxy-ul…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Ecranul din sală a refuzat controlul.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Ecranul din sală a încheiat controlul.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Control oprit.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Controlul s-a oprit din cauza unei probleme.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Ecranul din sală s-a deconectat.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Oprește controlul</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Controlul de la distanță al ecranului din sală</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Sala poate controla acest computer</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>sus stânga</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>sus dreapta</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>jos stânga</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>jos dreapta</translation>
    </message>
    <message>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dreapta</translation>
    </message>
    <message>
        <source>top</source>
        <translation>sus</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>jos</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centru</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Ecranul %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Ecranul %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Ecranele sălilor</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Niciun ecran de sală nu este memorat încă.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (ID sesiune %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>ID sesiune %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Uită</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Uitați %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partajare</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Permite ecranului din sală să controleze acest computer</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Imagine fluidă (mai multe cadre pe secundă)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Dimensiunea maximă a imaginii</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Ecranele sălilor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Cont Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Conectat ca %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Conectați-vă cu Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Ecranele sălilor…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 de cadre pe secundă acolo unde ecranul din sală acceptă, altfel 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Imaginea se trimite cu %1 cadre pe secundă: acest ecran din sală nu acceptă imagine fluidă</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Imaginea se trimite cu %1 cadre pe secundă</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Microfon, difuzor și cameră…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Elemente partajate</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partajează un fișier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Fă o captură de ecran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Un alt fișier este încă în curs de trimitere. Așteptați să ajungă, apoi partajați-l pe acesta.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Fișierul nu poate fi deschis.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Fișierul este prea mare pentru a fi partajat.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Elementul nu a putut fi partajat.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Doar adresele web pot fi partajate ca linkuri.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (se descarcă…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redă</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Acest link nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Nu s-a partajat încă nimic. Partajați un fișier sau un link cu toți cei din sală.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Se trimite %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Adresă web de partajat</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Partajează linkul</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Alegeți ce partajați</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Ecrane</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ferestre</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Partajează sunetul computerului</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezintă</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Conexiune: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Ecran partajat: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nepornită</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>deconectată</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>se conectează</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectată</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>se deconectează</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>în ședință</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>eșuată</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>închisă</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>necunoscută</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cameră</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfon</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Sunetul computerului</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Ecran redirecționat</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Cameră redirecționată</translation>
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
        <translation>%1 (%2, trimis)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, primit)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Încă nu există date despre apel.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Piste</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Actualizarea nu a putut fi descărcată. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Se descarcă actualizarea…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versiunea %1 este disponibilă.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalați actualizarea</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Aceasta este cea mai nouă versiune.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Serviciul de actualizări nu poate fi contactat. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versiunea %1 este disponibilă.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Se descarcă actualizarea…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Actualizarea nu a putut fi descărcată. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Actualizarea a fost descărcată; programul de instalare pornește acum.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versiunea %1 (compilarea %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Despre…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Instalează actualizarea %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Adaugă o imagine</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Adaugă un document</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportă ca PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exportă ca PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvat în %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Exportul a eșuat</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Imaginea nu a putut fi adăugată</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stilou</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Pagină nouă</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Reîncarcă pagina</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Captură a desktopului</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
</TS>
