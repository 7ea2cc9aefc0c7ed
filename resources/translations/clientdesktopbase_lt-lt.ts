<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Apie %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versija %1 (darinys %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Sukurta naudojant šias bibliotekas, kiekvieną pagal savo licenciją:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Pagalba: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Dalyviai</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (jūs, pristatote)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (jūs)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (pristato)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pakviesti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Žiūrėti transliaciją?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Šis seanso ID priklauso transliacijai. Atidaryti ją naršyklėje?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Atidaryti transliaciją</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (numatytasis)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Įrenginiai</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Įrenginio %1 nebėra; dabar naudojamas %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>nėra įrenginio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofonas</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Garsiakalbis</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kamera nerasta</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Stabdyti kameros peržiūrą</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kameros peržiūra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Prisijungti su „Google“</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Esate pakviesti pristatyti</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Pristatyti</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne dabar</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Susitikimas pilnas. Paprašykite pranešėjo atlaisvinti vietą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN kodas neteisingas. Įveskite kambario ekrane rodomą PIN kodą.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Jūs jau esate šiame susitikime iš kito lango.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Šis kambarys neleidžia mokytojams prisijungti.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Kambario ekranas neparuoštas. Palaukite ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Nepavyko užmegzti ryšio. Patikrinkite tinklą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Kambario ekrano pasiekti nepavyksta. Patikrinkite, ar esate tame pačiame tinkle.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Jokio kambario su šiuo seanso ID nėra. Patikrinkite numerį kambario ekrane.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Šis ekranas per senas, kad mokytojai galėtų prisijungti.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Šiam kambariui vadovauja moderatorius; mokytojai dabar negali prisijungti.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Laukiamasis nepasiekiamas. Bandykite vėliau.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Kambario ekranas laiku neatsakė. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Nepavyko prisijungti. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Prisijungti prie kambario</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jūsų vardas</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Seanso ID</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Jungiamasi…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Skambutis su kambario ekranu nutrūko, ir jūs išėjote iš susitikimo. Prisijunkite iš naujo.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Patalpos ekranas neatsakė. Patikrinkite, ar jis įjungtas, ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Patalpos ekranas nepriėmė skambučio. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Ryšys su patalpos ekranu nutrūko. Prisijunkite iš naujo, kai jis atsiras.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Prisijungti iš naujo</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Patalpos ekranas %1 rodo naują tapatybę. Įsiminta: %2. Dabar: %3. Pamirškite senąją ir prisijunkite tik jei pasitikite šiuo ekranu.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Pamiršti ir prisijungti</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Jūs buvote pašalinti iš susitikimo laukiamojo.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Išėjote iš laukiamojo, bet susitikimų paslauga to nepatvirtino.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Laukiama, kol būsite įleisti</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Esate susitikimo laukiamajame (vietos %n žmogui). Susitikimas prasidės čia, kai tik būsite įleisti.</numerusform>
            <numerusform>Esate susitikimo laukiamajame (vietos %n žmonėms). Susitikimas prasidės čia, kai tik būsite įleisti.</numerusform>
            <numerusform>Esate susitikimo laukiamajame (vietos %n žmonių). Susitikimas prasidės čia, kai tik būsite įleisti.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Esate susitikimo laukiamajame. Susitikimas prasidės čia, kai tik būsite įleisti.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Išeiti</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Jūs pristatote</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Jūs esate kambaryje</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Jūsų ekranas rodomas kambaryje</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Niekas nepristato</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bendrinti</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Bendrinami elementai</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Piešti ekrane</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Valdyti kambario ekraną</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Kambario ekranas neleido jums pristatyti</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Laukiama kambario ekrano atsakymo</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Jūsų ekranas pristabdytas</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofonas: įjungtas</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofonas: išjungtas</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Išjungti</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Įjungti</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: įjungta</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: išjungta</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lenta</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Rašiklis</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Žymeklis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Trintukas</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Rodyklė</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Piešti ekrane</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Piešimo įrankiai</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Įveskite PIN kodą</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Įveskite kambario ekrane rodomą PIN kodą.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN kodas</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN kodas neteisingas. Įveskite kambario ekrane rodomą PIN kodą.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Baigti pristatymą</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Kompiuterio garsas: įjungtas</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Kompiuterio garsas: išjungtas</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Išjungti</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Įjungti</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Tarpinis serveris pritaikytas: ryšio per jį patikra pavyko.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Tarpinis serveris nepritaikytas: įveskite jo adresą ir prievadą.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Tarpinis serveris nepritaikytas: nepavyksta atsisiųsti konfigūracijos scenarijaus.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Tarpinis serveris nepritaikytas: konfigūracijos scenarijus netinkamas.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Tarpinis serveris nepritaikytas: jis reikalauja naudotojo vardo ir slaptažodžio.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Tarpinis serveris nepritaikytas: jis atmetė naudotojo vardą ir slaptažodį.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Tarpinis serveris nepritaikytas: ryšio per jį patikra nepavyko. Patikrinkite adresą ir prievadą.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Tarpinis serveris</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Be tarpinio serverio</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP tarpinis serveris</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 tarpinis serveris</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automatinė konfigūracija (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Sistemos tarpinis serveris</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Tarpinio serverio adresas</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Konfigūracijos scenarijaus adresas</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Taikyti tarpinį serverį</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Tikrinamas tarpinis serveris…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Kambario ekranas atmetė valdymą.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Kambario ekranas baigė valdymą.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Valdymas sustabdytas.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Valdymas sustabdytas dėl problemos.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Kambario ekranas atsijungė.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Baigti valdymą</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Kambario ekrano nuotolinis valdymas</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Patalpa gali valdyti šį kompiuterį</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>viršuje kairėje</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>viršuje dešinėje</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>apačioje kairėje</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>apačioje dešinėje</translation>
    </message>
    <message>
        <source>left</source>
        <translation>kairėje</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dešinėje</translation>
    </message>
    <message>
        <source>top</source>
        <translation>viršuje</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>apačioje</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Ekranas %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Ekranas %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Kambarių ekranai</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Dar neįsimintas nė vienas patalpos ekranas.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (seanso ID %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Seanso ID %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Pamiršti</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Pamiršti %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Bendrinimas</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Leisti kambario ekranui valdyti šį kompiuterį</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Sklandus vaizdas (daugiau kadrų per sekundę)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Didžiausias vaizdo dydis</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Kambarių ekranai</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Įrenginiai</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>„Google“ paskyra</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Prisijungta kaip %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prisijungti su „Google“</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Patalpų ekranai…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 kadrų per sekundę, jei kambario ekranas tai palaiko, kitaip 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Vaizdas siunčiamas %1 kadrų per sekundę dažniu: šis kambario ekranas nepalaiko sklandaus vaizdo</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Vaizdas siunčiamas %1 kadrų per sekundę dažniu</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofonas, garsiakalbis ir kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Bendrinami elementai</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Bendrinti failą</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Padaryti ekrano kopiją</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Kitas failas dar siunčiamas. Palaukite, kol jis pasieks tikslą, tada bendrinkite šį.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Failo atidaryti nepavyksta.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Failas per didelis bendrinti.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Elemento bendrinti nepavyko.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Nuorodomis galima bendrinti tik žiniatinklio adresus.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (atsisiunčiama…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Šios nuorodos atidaryti nepavyksta.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Atidaryti aplanką</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Kol kas niekas nebendrinta. Bendrinkite failą ar nuorodą su visais kambaryje.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Siunčiama %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Bendrinamas žiniatinklio adresas</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Bendrinti nuorodą</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Pasirinkite, ką bendrinti</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Ekranai</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Langai</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Bendrinti kompiuterio garsą</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Pristatyti</translation>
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
        <translation>Ryšys: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Ekranas bendrinamas: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nepradėta</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>atjungta</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>jungiamasi</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>prisijungta</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>atsijungiama</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>susitikime</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>nepavyko</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>uždaryta</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nežinoma</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofonas</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Kompiuterio garsas</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Persiųstas ekranas</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Persiųsta kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vaizdas</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>garsas</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, siunčiama)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, gaunama)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Skambučio duomenų dar nėra.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Takeliai</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Nepavyko atsisiųsti naujinimo. Bandykite vėliau.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Atsisiunčiamas naujinimas…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Galima versija %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Įdiegti naujinimą</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Vėliau</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Tai naujausia versija.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Nepavyksta pasiekti naujinimų tarnybos. Bandykite vėliau.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Galima versija %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Atsisiunčiamas naujinimas…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Nepavyko atsisiųsti naujinimo. Bandykite vėliau.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Naujinimas atsisiųstas; dabar paleidžiama diegimo programa.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Naujinimai</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versija %1 (darinys %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Apie…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Ieškoti naujinimų</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Įdiegti naujinimą %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Pridėti paveikslėlį</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Pridėti dokumentą</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Eksportuoti kaip PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Eksportuoti kaip PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Išsaugota: %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Eksportuoti nepavyko</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Paveikslėlio pridėti nepavyko</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Rašiklis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Trintukas</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Naujas puslapis</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Iš naujo įkelti puslapį</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Darbalaukio ekrano kopija</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
</TS>
