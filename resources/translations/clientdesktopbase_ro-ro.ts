<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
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
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>Attendees</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invită</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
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
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Instalează actualizarea %1</translation>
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
        <source>Camera</source>
        <translation>Cameră</translation>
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
        <source>A file is being sent…</source>
        <translation>Se trimite un fișier…</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Fă o captură de ecran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
</context>
</TS>
