<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Teave: %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versioon %1 (järk %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Valmistatud nende teekidega, igaüks oma litsentsi all:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Tugi: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Osalejad</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (sina, esitled)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (sina)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (esitleb)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Kutsu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Kas vaadata ülekannet?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>See seansi ID kuulub ülekandele. Kas avada see brauseris?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Ava ülekanne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (vaikimisi)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Seadmed</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Seadet %1 pole enam; nüüd kasutatakse seadet %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>seade puudub</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Kõlar</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kaamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kaamerat ei leitud</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Peata kaamera eelvaade</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kaamera eelvaade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Logi sisse Google&apos;iga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Sind kutsuti esitlema</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitle</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Mitte praegu</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Koosolek on täis. Palu esitlejal koht vabastada ja proovi uuesti.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-kood on vale. Sisesta ruumi ekraanil näidatud PIN-kood.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Oled sellel koosolekul juba teisest aknast.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>See ruum ei luba õpetajatel sisse logida.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Ruumi ekraan pole valmis. Oota hetk ja proovi uuesti.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Ühendust ei õnnestunud luua. Kontrolli võrku ja proovi uuesti.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Ruumi ekraanini ei jõuta. Kontrolli, et oled samas võrgus.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Ühelgi ruumil pole seda seansi ID-d. Kontrolli ruumi ekraanil olevat numbrit.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>See ekraan on õpetajate sisselogimiseks liiga vana.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Seda ruumi juhib moderaator; õpetajad ei saa praegu sisse logida.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Ooteruum pole saadaval. Proovi hiljem uuesti.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Ruumi ekraan ei vastanud õigel ajal. Proovi uuesti.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Liitumine ebaõnnestus. Proovi uuesti.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Liitu ruumiga</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Sinu nimi</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Liitumine…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liitu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Kõne ruumi ekraaniga katkes ja sa lahkusid koosolekult. Liitu uuesti.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Ruumi ekraan ei vastanud. Kontrollige, et see on sees, ja proovige uuesti.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Ruumi ekraan ei võtnud kõnet vastu. Proovige uuesti.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Ühendus ruumi ekraaniga katkes. Liituge uuesti, kui see on tagasi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Liitu uuesti</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Ruumi ekraan %1 näitab uut identiteeti. Meeles: %2. Nüüd: %3. Unustage vana ja liituge ainult siis, kui usaldate seda ekraani.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Unusta ja liitu</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Sind eemaldati koosoleku ooteruumist.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Sa lahkusid ooteruumist, kuid koosolekuteenus ei kinnitanud seda.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Ootan sissepääsu</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Oled koosoleku ooteruumis (ruumi %n inimesele). Koosolek algab siin kohe, kui sind sisse lastakse.</numerusform>
            <numerusform>Oled koosoleku ooteruumis (ruumi %n inimesele). Koosolek algab siin kohe, kui sind sisse lastakse.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Oled koosoleku ooteruumis. Koosolek algab siin kohe, kui sind sisse lastakse.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lahku</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Sa esitled</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Oled ruumis</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Sinu ekraani näidatakse ruumis</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Keegi ei esitle</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jaga</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Jagatud üksused</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lahku</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Joonista ekraanile</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Juhi ruumi ekraani</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Ruumi ekraan ei lubanud sul esitleda</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Ootan ruumi ekraani vastust</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Sinu ekraan on peatatud</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: sees</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: väljas</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Lülita välja</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Lülita sisse</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kaamera: sees</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kaamera: väljas</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Pliiats</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Markeerpliiats</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustutuskumm</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Osuti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Joonista ekraanile</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Joonistustööriistad</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Sisesta PIN-kood</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Sisesta ruumi ekraanil näidatud PIN-kood.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-kood</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liitu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-kood on vale. Sisesta ruumi ekraanil näidatud PIN-kood.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Lõpeta esitlus</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Arvuti heli: sees</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Arvuti heli: väljas</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Lülita välja</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Lülita sisse</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Puhverserver rakendatud: ühenduse test selle kaudu õnnestus.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Puhverserverit ei rakendatud: sisestage selle aadress ja port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Puhverserverit ei rakendatud: seadistusskripti ei saa alla laadida.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Puhverserverit ei rakendatud: seadistusskript ei ole korrektne.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Puhverserverit ei rakendatud: see nõuab kasutajanime ja parooli.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Puhverserverit ei rakendatud: see lükkas kasutajanime ja parooli tagasi.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Puhverserverit ei rakendatud: ühenduse test selle kaudu ebaõnnestus. Kontrollige aadressi ja porti.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Puhverserver</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Puhverserverit pole</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP-puhverserver</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 puhverserver</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automaatne seadistus (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Süsteemi puhverserver</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Puhverserveri aadress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Seadistusskripti aadress</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Rakenda puhverserver</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Puhverserveri testimine…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Ruumi ekraan keeldus juhtimisest.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Ruumi ekraan lõpetas juhtimise.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Juhtimine peatatud.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Juhtimine peatus probleemi tõttu.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Ruumi ekraani ühendus katkes.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Lõpeta juhtimine</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Ruumi ekraani kaugjuhtimine</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Ruum saab seda arvutit juhtida</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>üleval vasakul</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>üleval paremal</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>all vasakul</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>all paremal</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasakul</translation>
    </message>
    <message>
        <source>right</source>
        <translation>paremal</translation>
    </message>
    <message>
        <source>top</source>
        <translation>üleval</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>all</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>keskel</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Ekraan %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Ekraan %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Ruumide ekraanid</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Ühtegi ruumi ekraani pole veel meeles.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (seansi ID %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Seansi ID %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Unusta</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Unusta %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Jagamine</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Luba ruumi ekraanil seda arvutit juhtida</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Sujuv video (rohkem kaadreid sekundis)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Suurim video suurus</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Ruumide ekraanid</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Seadmed</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google&apos;i konto</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sisse logitud: %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logi sisse Google&apos;iga</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logi välja</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Ruumide ekraanid…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 kaadrit sekundis, kui ruumi ekraan seda toetab, muidu 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Videot saadetakse %1 kaadriga sekundis: see ruumi ekraan ei toeta sujuvat videot</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Videot saadetakse %1 kaadriga sekundis</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, kõlar ja kaamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Jagatud üksused</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Jaga faili</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Tee ekraanipilt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Teist faili saadetakse veel. Oota, kuni see on kohale jõudnud, ja jaga siis see.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Faili ei saa avada.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Fail on jagamiseks liiga suur.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Üksust ei õnnestunud jagada.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Linkidena saab jagada ainult veebiaadresse.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (allalaadimisel…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Esita</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Seda linki ei saa avada.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ava kaust</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Midagi pole veel jagatud. Jaga faili või linki kõigiga, kes on ruumis.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Saadetakse %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Jagatav veebiaadress</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Jaga linki</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Vali, mida jagada</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Ekraanid</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Aknad</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Jaga arvuti heli</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitle</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Ühendus: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Ekraan jagatud: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>pole alustatud</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>ühendus katkestatud</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>ühendamine</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ühendatud</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>ühenduse katkestamine</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>koosolekul</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>nurjus</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>suletud</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>teadmata</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekraan</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kaamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Arvuti heli</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Edastatud ekraan</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Edastatud kaamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>heli</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, saadetud)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, vastu võetud)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>puudub</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Kõne andmeid veel pole.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Rajad</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Uuendust ei õnnestunud alla laadida. Proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Uuenduse allalaadimine…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versioon %1 on saadaval.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Paigalda uuendus</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Hiljem</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>See on uusim versioon.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Uuenduste teenusega ei saa ühendust. Proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versioon %1 on saadaval.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Uuenduse allalaadimine…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Uuendust ei õnnestunud alla laadida. Proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Uuendus on alla laaditud; paigaldaja käivitub nüüd.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uuendused</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versioon %1 (järk %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Teave…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Paigalda uuendus %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Lisa pilt</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Lisa dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Ekspordi PDF-ina</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Ekspordi PNG-na</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvestatud: %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Eksport ebaõnnestus</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Pilti ei saanud lisada</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pliiats</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustutuskumm</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Uus leht</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Laadi leht uuesti</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Töölaua kuvatõmmis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
</TS>
