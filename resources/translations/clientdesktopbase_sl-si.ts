<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>O programu %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Različica %1 (gradnja %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Izdelano s temi knjižnicami, vsako pod svojo licenco:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Podpora: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Udeleženci</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (vi, predstavljate)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vi)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (predstavlja)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Povabi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Želite gledati prenos?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Ta ID seje pripada prenosu. Ga želite odpreti v brskalniku?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Odpri prenos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (privzeto)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Naprave</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Naprave %1 ni več; zdaj se uporablja %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>brez naprave</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Zvočnik</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kamere ni bilo mogoče najti</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Ustavi predogled kamere</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Predogled kamere</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Prijava z Googlom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Povabljeni ste k predstavitvi</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Predstavi</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne zdaj</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Sestanek je poln. Prosite predstavitelja, naj sprosti mesto, in poskusite znova.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN ni pravilen. Vnesite PIN, prikazan na zaslonu v sobi.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>V tem sestanku ste že iz drugega okna.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Ta soba ne dovoli prijave učiteljev.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Zaslon v sobi ni pripravljen. Počakajte trenutek in poskusite znova.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Povezave ni bilo mogoče vzpostaviti. Preverite omrežje in poskusite znova.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Zaslon v sobi ni dosegljiv. Preverite, ali ste v istem omrežju.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Nobena soba nima tega ID-ja seje. Preverite številko na zaslonu v sobi.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Ta zaslon je prestar za prijavo učiteljev.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>To sobo vodi moderator; učitelji se zdaj ne morejo prijaviti.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Čakalnica ni na voljo. Poskusite pozneje.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Zaslon v sobi ni pravočasno odgovoril. Poskusite znova.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Pridružitev ni uspela. Poskusite znova.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Pridruži se sobi</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID seje</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Pridruževanje…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Klic z zaslonom v sobi se je prekinil in zapustili ste sestanek. Znova se pridružite.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Zaslon sobe se ni odzval. Preverite, ali je vklopljen, in poskusite znova.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Zaslon sobe ni sprejel klica. Poskusite znova.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Povezava z zaslonom sobe je bila izgubljena. Pridružite se znova, ko bo spet na voljo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Ponovno se pridruži</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Zaslon sobe %1 kaže novo identiteto. Zapomnjena: %2. Zdaj: %3. Staro pozabite in se pridružite le, če temu zaslonu zaupate.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Pozabi in se pridruži</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Odstranjeni ste bili iz čakalnice sestanka.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Zapustili ste čakalnico, vendar storitev sestankov tega ni potrdila.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Čakanje na vstop</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Ste v čakalnici sestanka (prostora za %n osebo). Sestanek se bo začel tukaj, takoj ko vas spustijo noter.</numerusform>
            <numerusform>Ste v čakalnici sestanka (prostora za %n osebi). Sestanek se bo začel tukaj, takoj ko vas spustijo noter.</numerusform>
            <numerusform>Ste v čakalnici sestanka (prostora za %n osebe). Sestanek se bo začel tukaj, takoj ko vas spustijo noter.</numerusform>
            <numerusform>Ste v čakalnici sestanka (prostora za %n oseb). Sestanek se bo začel tukaj, takoj ko vas spustijo noter.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Ste v čakalnici sestanka. Sestanek se bo začel tukaj, takoj ko vas spustijo noter.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Zapusti</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Predstavljate</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Ste v sobi</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Vaš zaslon je prikazan v sobi</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nihče ne predstavlja</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Deli</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Deljeni elementi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Zapusti</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Riši po zaslonu</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Upravljaj zaslon v sobi</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Zaslon v sobi vam ni dovolil predstavljati</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Čakanje na odgovor zaslona v sobi</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Vaš zaslon je začasno ustavljen</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: vklopljen</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: izklopljen</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izklopi</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Vklopi</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: vklopljena</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: izklopljena</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Označevalnik</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radirka</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Kazalec</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Riši po zaslonu</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Orodja za risanje</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Vnesite PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Vnesite PIN, prikazan na zaslonu v sobi.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN ni pravilen. Vnesite PIN, prikazan na zaslonu v sobi.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Premor</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ustavi predstavitev</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Zvok računalnika: vklopljen</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Zvok računalnika: izklopljen</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izklopi</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Vklopi</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Posredniški strežnik uporabljen: preizkus povezave prek njega je uspel.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Posredniški strežnik ni uporabljen: vnesite njegov naslov in vrata.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Posredniški strežnik ni uporabljen: konfiguracijskega skripta ni mogoče prenesti.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Posredniški strežnik ni uporabljen: konfiguracijski skript ni veljaven.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Posredniški strežnik ni uporabljen: zahteva uporabniško ime in geslo.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Posredniški strežnik ni uporabljen: zavrnil je uporabniško ime in geslo.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Posredniški strežnik ni uporabljen: preizkus povezave prek njega ni uspel. Preverite naslov in vrata.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Posredniški strežnik</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Brez posredniškega strežnika</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>Posredniški strežnik HTTP</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Posredniški strežnik SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Samodejna nastavitev (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Sistemski posredniški strežnik</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Naslov posredniškega strežnika</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Naslov nastavitvenega skripta</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Uporabi posredniški strežnik</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Preizkušanje posredniškega strežnika…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Zaslon v sobi je zavrnil upravljanje.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Zaslon v sobi je končal upravljanje.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Upravljanje ustavljeno.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Upravljanje se je ustavilo zaradi težave.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Zaslon v sobi je prekinil povezavo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Ustavi upravljanje</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Oddaljeno upravljanje zaslona v sobi</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Prostor lahko upravlja ta računalnik</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>zgoraj levo</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>zgoraj desno</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>spodaj levo</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>spodaj desno</translation>
    </message>
    <message>
        <source>left</source>
        <translation>levo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desno</translation>
    </message>
    <message>
        <source>top</source>
        <translation>zgoraj</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>spodaj</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>na sredini</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Zaslon %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Zaslon %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Zasloni v sobah</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Zapomnjen ni še noben zaslon sobe.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (ID seje %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>ID seje %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Pozabi</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Pozabi %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deljenje</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Dovoli zaslonu v sobi upravljati ta računalnik</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Tekoč video (več sličic na sekundo)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Največja velikost videa</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Zasloni v sobah</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Naprave</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Račun Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Prijavljeni kot %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prijava z Googlom</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Zasloni sob…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 sličic na sekundo, kjer zaslon v sobi to podpira, sicer 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video se pošilja s %1 sličicami na sekundo: ta zaslon v sobi ne podpira tekočega videa</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video se pošilja s %1 sličicami na sekundo</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, zvočnik in kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Deljeni elementi</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Deli datoteko</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Zajemi zaslon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Druga datoteka se še pošilja. Počakajte, da prispe, nato delite to.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Datoteke ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Datoteka je prevelika za deljenje.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Elementa ni bilo mogoče deliti.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Kot povezave je mogoče deliti le spletne naslove.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (prenašanje…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Predvajaj</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Te povezave ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Nič še ni deljeno. Delite datoteko ali povezavo z vsemi v sobi.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Pošiljanje %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Spletni naslov za deljenje</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Deli povezavo</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Izberite, kaj želite deliti</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Zasloni</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Deli zvok računalnika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Predstavi</translation>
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
        <translation>Povezava: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Zaslon v skupni rabi: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ni začeto</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>prekinjeno</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>povezovanje</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>povezano</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>prekinjanje</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>na sestanku</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ni uspelo</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zaprto</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznano</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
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
        <translation>Zvok računalnika</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Posredovani zaslon</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Posredovana kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>zvok</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, poslano)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, prejeto)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brez</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Podatkov o klicu še ni.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sledi</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Posodobitve ni bilo mogoče prenesti. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Prenašanje posodobitve…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Na voljo je različica %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Namesti posodobitev</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Pozneje</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>To je najnovejša različica.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Storitev za posodobitve ni dosegljiva. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Na voljo je različica %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Prenašanje posodobitve…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Posodobitve ni bilo mogoče prenesti. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Posodobitev je prenesena; namestitveni program se zdaj zažene.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Posodobitve</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Različica %1 (gradnja %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>O programu…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Poišči posodobitve</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Namesti posodobitev %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Dodaj sliko</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Dodaj dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Izvozi kot PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Izvozi kot PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Shranjeno v %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Izvoz ni uspel</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Slike ni bilo mogoče dodati</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radirka</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nova stran</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Znova naloži stran</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Posnetek namizja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
</TS>
