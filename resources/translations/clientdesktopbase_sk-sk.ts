<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>O aplikácii %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Verzia %1 (zostavenie %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Vytvorené s týmito knižnicami, každou pod vlastnou licenciou:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Podpora: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (vy, prezentujete)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vy)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (prezentuje)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pozvať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Pozerať vysielanie?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Toto ID relácie patrí vysielaniu. Otvoriť ho v prehliadači?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Otvoriť vysielanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predvolené)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Zariadenia</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 už nie je k dispozícii; teraz sa používa %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>žiadne zariadenie</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofón</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Reproduktor</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nenašla sa žiadna kamera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Zastaviť náhľad kamery</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Náhľad kamery</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Prihlásiť sa cez Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Ste pozvaní prezentovať</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovať</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teraz nie</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Stretnutie je plné. Požiadajte prezentujúceho o uvoľnenie miesta a skúste to znova.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN je nesprávny. Zadajte PIN zobrazený na obrazovke v miestnosti.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Na tomto stretnutí už ste z iného okna.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Táto miestnosť nepovoľuje prihlásenie učiteľov.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Obrazovka v miestnosti nie je pripravená. Chvíľu počkajte a skúste to znova.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Pripojenie sa nepodarilo nadviazať. Skontrolujte sieť a skúste to znova.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Obrazovka v miestnosti nie je dostupná. Skontrolujte, či ste v rovnakej sieti.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Žiadna miestnosť nemá toto ID relácie. Skontrolujte číslo na obrazovke v miestnosti.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Táto obrazovka je príliš stará na prihlásenie učiteľov.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Túto miestnosť riadi moderátor; učitelia sa teraz nemôžu prihlásiť.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Čakáreň nie je k dispozícii. Skúste to neskôr.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Obrazovka v miestnosti neodpovedala včas. Skúste to znova.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Pripojenie zlyhalo. Skúste to znova.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Pripojiť sa k miestnosti</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Pripája sa…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Hovor s obrazovkou v miestnosti zlyhal a schôdzu ste opustili. Pripojte sa znova.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Obrazovka miestnosti neodpovedala. Skontrolujte, či je zapnutá, a skúste to znova.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Obrazovka miestnosti neprijala hovor. Skúste to znova.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Spojenie s obrazovkou miestnosti sa stratilo. Pripojte sa znova, keď bude obnovené.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Pripojiť znova</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Obrazovka miestnosti %1 má novú identitu. Zapamätaná: %2. Teraz: %3. Starú zabudnite a pripojte sa, len ak tejto obrazovke dôverujete.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Zabudnúť a pripojiť</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Boli ste vyradení z čakárne schôdze.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Opustili ste čakáreň, ale služba schôdzí to nepotvrdila.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Čaká sa na vpustenie</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Ste v čakárni schôdze (miesto pre %n osobu). Schôdza sa tu začne, hneď ako vás vpustia.</numerusform>
            <numerusform>Ste v čakárni schôdze (miesto pre %n osoby). Schôdza sa tu začne, hneď ako vás vpustia.</numerusform>
            <numerusform>Ste v čakárni schôdze (miesto pre %n osôb). Schôdza sa tu začne, hneď ako vás vpustia.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Ste v čakárni schôdze. Schôdza sa tu začne, hneď ako vás vpustia.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odísť</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Prezentujete</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Ste v miestnosti</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Vaša obrazovka sa zobrazuje v miestnosti</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nikto neprezentuje</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľať</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Zdieľané položky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistiky</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odísť</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Kresliť na obrazovku</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Ovládať obrazovku v miestnosti</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Obrazovka v miestnosti vám nedovolila prezentovať</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Čaká sa na odpoveď obrazovky v miestnosti</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Vaša obrazovka je pozastavená</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofón: zapnutý</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofón: vypnutý</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Zapnúť</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: zapnutá</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: vypnutá</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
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
        <translation>Zvýrazňovač</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazovateľ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Kresliť na obrazovku</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Kresliace nástroje</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Zadajte PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Zadajte PIN zobrazený na obrazovke v miestnosti.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN je nesprávny. Zadajte PIN zobrazený na obrazovke v miestnosti.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ukončiť prezentáciu</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Zvuk počítača: zapnutý</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Zvuk počítača: vypnutý</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Zapnúť</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy použitý: test pripojenia cez neho prebehol úspešne.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy nepoužitý: vyplňte jeho adresu a port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy nepoužitý: konfiguračný skript sa nedá stiahnuť.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy nepoužitý: konfiguračný skript nie je platný.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy nepoužitý: vyžaduje používateľské meno a heslo.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy nepoužitý: odmietol používateľské meno a heslo.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy nepoužitý: test pripojenia cez neho zlyhal. Skontrolujte adresu a port.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP proxy</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 proxy</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automatická konfigurácia (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Systémová proxy</translation>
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
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adresa konfiguračného skriptu</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Použiť proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Prebieha test proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Obrazovka v miestnosti odmietla ovládanie.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Obrazovka v miestnosti ukončila ovládanie.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Ovládanie zastavené.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Ovládanie sa zastavilo pre problém.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Obrazovka v miestnosti sa odpojila.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Ukončiť ovládanie</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Vzdialené ovládanie displeja v miestnosti</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Miestnosť môže ovládať tento počítač</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>vľavo hore</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>vpravo hore</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>vľavo dole</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>vpravo dole</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vľavo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>top</source>
        <translation>hore</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>dole</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>v strede</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Obrazovka %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Obrazovka %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Obrazovky v miestnostiach</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Zatiaľ nie je zapamätaná žiadna obrazovka miestnosti.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (ID relácie %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>ID relácie %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zabudnúť</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Zabudnúť %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Zdieľanie</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Povoliť obrazovke v miestnosti ovládať tento počítač</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Plynulé video (viac snímok za sekundu)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Najväčšia veľkosť videa</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Obrazovky v miestnostiach</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zariadenia</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Účet Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Prihlásené ako %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prihlásiť sa cez Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Obrazovky miestností…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 snímok za sekundu, ak to obrazovka v miestnosti podporuje, inak 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video sa odosiela rýchlosťou %1 snímok za sekundu: táto obrazovka v miestnosti nepodporuje plynulé video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video sa odosiela rýchlosťou %1 snímok za sekundu</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofón, reproduktor a kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Zdieľané položky</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Zdieľať súbor</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Urobiť snímku obrazovky</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Iný súbor sa ešte odosiela. Počkajte, kým dorazí, a potom zdieľajte tento.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Súbor nie je možné otvoriť.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Súbor je príliš veľký na zdieľanie.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Položku sa nepodarilo zdieľať.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Ako odkazy je možné zdieľať len webové adresy.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (sťahuje sa…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Tento odkaz nie je možné otvoriť.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Zatiaľ nebolo nič zdieľané. Zdieľajte súbor alebo odkaz so všetkými v miestnosti.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Odosiela sa %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Webová adresa na zdieľanie</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Zdieľať odkaz</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Vyberte, čo zdieľať</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Obrazovky</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okná</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Zdieľať zvuk počítača</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovať</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Štatistiky</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Pripojenie: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Zdieľaná obrazovka: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nezačaté</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>odpojené</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>pripája sa</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>pripojené</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>odpája sa</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>na schôdzi</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>zlyhalo</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zatvorené</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznáme</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofón</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Zvuk počítača</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Preposlaná obrazovka</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Preposlaná kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>zvuk</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, odosielané)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, prijímané)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Zatiaľ nie sú k dispozícii žiadne údaje o hovore.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Stopy</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Aktualizáciu sa nepodarilo stiahnuť. Skúste to neskôr.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Sťahuje sa aktualizácia…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>K dispozícii je verzia %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Nainštalovať aktualizáciu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Neskôr</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Toto je najnovšia verzia.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Služba aktualizácií je nedostupná. Skúste to neskôr.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>K dispozícii je verzia %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Sťahuje sa aktualizácia…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Aktualizáciu sa nepodarilo stiahnuť. Skúste to neskôr.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Aktualizácia bola stiahnutá; teraz sa spúšťa inštalátor.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizácie</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Verzia %1 (zostavenie %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>O aplikácii…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Nainštalovať aktualizáciu %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Pridať obrázok</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Pridať dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportovať ako PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exportovať ako PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Uložené do %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Export zlyhal</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Obrázok sa nepodarilo pridať</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nová strana</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Znova načítať stranu</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Snímka pracovnej plochy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
</TS>
