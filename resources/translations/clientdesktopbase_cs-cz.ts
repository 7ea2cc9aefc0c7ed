<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Verze %1 (sestavení %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Vytvořeno s těmito knihovnami, každou pod vlastní licencí:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Podpora: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Pozvat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Sledovat vysílání?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Toto ID relace patří vysílání. Otevřít ho v prohlížeči?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Otevřít vysílání</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (výchozí)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 už není k dispozici; nyní se používá %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>žádné zařízení</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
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
        <translation>Nebyla nalezena žádná kamera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Zastavit náhled kamery</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Náhled kamery</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Přihlásit se přes Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Jste pozváni k prezentaci</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovat</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teď ne</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Schůzka je plná. Požádejte prezentujícího o uvolnění místa a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN je nesprávný. Zadejte PIN zobrazený na obrazovce v místnosti.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Na této schůzce už jste z jiného okna.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Tato místnost nepovoluje přihlášení učitelů.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Obrazovka v místnosti není připravena. Chvíli počkejte a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Připojení se nepodařilo navázat. Zkontrolujte síť a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Obrazovka v místnosti není dostupná. Zkontrolujte, že jste ve stejné síti.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Žádná místnost nemá toto ID relace. Zkontrolujte číslo na obrazovce v místnosti.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Tato obrazovka je příliš stará pro přihlášení učitelů.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Tuto místnost řídí moderátor; učitelé se teď nemohou přihlásit.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Čekárna není k dispozici. Zkuste to později.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Obrazovka v místnosti neodpověděla včas. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Připojení se nezdařilo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Připojit se k místnosti</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Hovor s obrazovkou v místnosti selhal a schůzku jste opustili. Připojte se znovu.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Obrazovka místnosti neodpověděla. Zkontrolujte, že je zapnutá, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Obrazovka místnosti hovor nepřijala. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Spojení s obrazovkou místnosti bylo ztraceno. Připojte se znovu, až bude obnoveno.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Připojit znovu</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Obrazovka místnosti %1 má novou identitu. Zapamatovaná: %2. Nyní: %3. Starou zapomeňte a připojte se, jen pokud této obrazovce důvěřujete.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Zapomenout a připojit</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Byli jste vyřazeni z čekárny schůzky.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Opustili jste čekárnu, ale služba schůzek to nepotvrdila.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Čekání na vpuštění</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Jste v čekárně schůzky (místo pro %n osobu). Schůzka zde začne, jakmile vás vpustí.</numerusform>
            <numerusform>Jste v čekárně schůzky (místo pro %n osoby). Schůzka zde začne, jakmile vás vpustí.</numerusform>
            <numerusform>Jste v čekárně schůzky (místo pro %n osob). Schůzka zde začne, jakmile vás vpustí.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Jste v čekárně schůzky. Schůzka zde začne, jakmile vás vpustí.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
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
        <translation>Jste v místnosti</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Vaše obrazovka se zobrazuje v místnosti</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nikdo neprezentuje</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Sdílené položky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiky</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Kreslit na obrazovku</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Ovládat obrazovku v místnosti</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Obrazovka v místnosti vám nedovolila prezentovat</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Čeká se na odpověď obrazovky v místnosti</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Vaše obrazovka je pozastavena</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: zapnutý</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: vypnutý</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Zapnout</translation>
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
        <translation>Tabule</translation>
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
        <translation>Ukazatel</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Kreslit na obrazovku</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Kreslicí nástroje</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Zadejte PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Zadejte PIN zobrazený na obrazovce v místnosti.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN je nesprávný. Zadejte PIN zobrazený na obrazovce v místnosti.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ukončit prezentaci</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Zvuk počítače: zapnutý</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Zvuk počítače: vypnutý</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Zapnout</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy použit: test připojení přes něj proběhl úspěšně.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy nepoužit: vyplňte jeho adresu a port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy nepoužit: konfigurační skript nelze stáhnout.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy nepoužit: konfigurační skript není platný.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy nepoužit: vyžaduje uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy nepoužit: odmítl uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy nepoužit: test připojení přes něj selhal. Zkontrolujte adresu a port.</translation>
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
        <translation>Automatická konfigurace (PAC)</translation>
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
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adresa konfiguračního skriptu</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Použít proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Probíhá test proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Obrazovka v místnosti odmítla ovládání.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Obrazovka v místnosti ukončila ovládání.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Ovládání zastaveno.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Ovládání se zastavilo kvůli problému.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Obrazovka v místnosti se odpojila.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Ukončit ovládání</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Vzdálené ovládání displeje v místnosti</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Místnost může ovládat tento počítač</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>vlevo nahoře</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>vpravo nahoře</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>vlevo dole</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>vpravo dole</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>top</source>
        <translation>nahoře</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>dole</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>uprostřed</translation>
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
        <translation>Obrazovky v místnostech</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Zatím není zapamatována žádná obrazovka místnosti.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (ID relace %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>ID relace %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zapomenout</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Zapomenout %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Sdílení</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Povolit obrazovce v místnosti ovládat tento počítač</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Plynulé video (více snímků za sekundu)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Největší velikost videa</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Obrazovky v místnostech</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Účet Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Přihlášeno jako %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Přihlásit se přes Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Obrazovky místností…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 snímků za sekundu, pokud to obrazovka v místnosti podporuje, jinak 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video se odesílá rychlostí %1 snímků za sekundu: tato obrazovka v místnosti nepodporuje plynulé video</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video se odesílá rychlostí %1 snímků za sekundu</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, reproduktor a kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Sdílené položky</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Sdílet soubor</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Pořídit snímek obrazovky</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Jiný soubor se stále odesílá. Počkejte, až dorazí, a pak sdílejte tento.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Soubor je příliš velký na sdílení.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Položku nebylo možné sdílet.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Jako odkazy lze sdílet jen webové adresy.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (stahuje se…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Tento odkaz nelze otevřít.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Zatím nebylo nic sdíleno. Sdílejte soubor nebo odkaz se všemi v místnosti.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Odesílá se %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Webová adresa ke sdílení</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Sdílet odkaz</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Vyberte, co sdílet</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Obrazovky</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Sdílet zvuk počítače</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovat</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiky</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Připojení: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Sdílená obrazovka: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nezahájeno</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>odpojeno</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>připojování</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>připojeno</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>odpojování</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>ve schůzce</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>selhalo</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>uzavřeno</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámé</translation>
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
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Zvuk počítače</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Přeposlaná obrazovka</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Přeposlaná kamera</translation>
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
        <translation>%1 (%2, odesíláno)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, přijímáno)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Zatím nejsou k dispozici žádné údaje o hovoru.</translation>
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
        <translation>Aktualizaci se nepodařilo stáhnout. Zkuste to později.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Stahuje se aktualizace…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Je k dispozici verze %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Toto je nejnovější verze.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Službu aktualizací nelze kontaktovat. Zkuste to později.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Je k dispozici verze %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Stahuje se aktualizace…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Aktualizaci se nepodařilo stáhnout. Zkuste to později.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Aktualizace byla stažena; nyní se spouští instalátor.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Verze %1 (sestavení %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>O aplikaci…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Nainstalovat aktualizaci %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Přidat obrázek</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Přidat dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportovat jako PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exportovat jako PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Uloženo do %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Obrázek nelze přidat</translation>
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
        <translation>Nová stránka</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Znovu načíst stránku</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Snímek plochy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
</TS>
