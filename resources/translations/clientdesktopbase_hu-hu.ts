<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Megnézi a közvetítést?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Ez a munkamenet-azonosító egy közvetítéshez tartozik. Megnyitja a böngészőben?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Közvetítés megnyitása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Bejelentkezés Google-fiókkal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Meghívták bemutatásra</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Bemutatás</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Most nem</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Az értekezlet megtelt. Kérje meg az előadót, hogy engedjen el valakit, és próbálja újra.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Hibás PIN-kód. Adja meg a terem kijelzőjén látható PIN-kódot.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Már részt vesz ezen az értekezleten egy másik ablakból.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Ez a terem nem engedi a tanárok bejelentkezését.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>A terem kijelzője nem áll készen. Várjon egy kicsit, és próbálja újra.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>A kapcsolat nem jött létre. Ellenőrizze a hálózatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>A terem kijelzője nem érhető el. Ellenőrizze, hogy ugyanazon a hálózaton van-e.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Egyik teremnek sincs ilyen munkamenet-azonosítója. Ellenőrizze a számot a terem kijelzőjén.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Ez a kijelző túl régi a tanárok bejelentkezéséhez.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Ezt a termet moderátor vezeti; a tanárok most nem jelentkezhetnek be.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>A váróterem nem érhető el. Próbálja később.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>A terem kijelzője nem válaszolt időben. Próbálja újra.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>A csatlakozás nem sikerült. Próbálja újra.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Csatlakozás egy teremhez</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Csatlakozás…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>A hívás a terem kijelzőjével megszakadt, és kiléptél az értekezletből. Csatlakozz újra.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>A terem kijelzője nem válaszolt. Ellenőrizze, hogy be van-e kapcsolva, majd próbálja újra.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>A terem kijelzője nem fogadta a hívást. Próbálja újra.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Megszakadt a kapcsolat a terem kijelzőjével. Csatlakozzon újra, ha helyreállt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Újracsatlakozás</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>A(z) %1 terem kijelzője új azonosítót mutat. Megjegyzett: %2. Most: %3. Csak akkor felejtse el a régit és csatlakozzon, ha megbízik ebben a kijelzőben.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Elfelejtés és csatlakozás</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>Attendees</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Meghívás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>You are presenting</source>
        <translation>Ön mutat be</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>A teremben van</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>A képernyője látható a teremben</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Senki sem mutat be</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Megosztott elemek</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Rajzolás a képernyőre</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>A terem kijelzőjének vezérlése</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>A terem kijelzője nem engedte, hogy bemutass</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Várakozás a terem kijelzőjének válaszára</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>A képernyőd szüneteltetve van</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: be</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: ki</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kikapcsolás</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Bekapcsolás</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: be</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: ki</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Toll</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Szövegkiemelő</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mutató</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Adja meg a PIN-kódot</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Adja meg a terem kijelzőjén látható PIN-kódot.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-kód</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Hibás PIN-kód. Adja meg a terem kijelzőjén látható PIN-kódot.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Bemutatás leállítása</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Számítógép hangja: be</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Számítógép hangja: ki</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kikapcsolás</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Bekapcsolás</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>A terem kijelzője elutasította a vezérlést.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>A terem kijelzője befejezte a vezérlést.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>A vezérlés leállt.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>A vezérlés egy hiba miatt leállt.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>A terem kijelzőjének kapcsolata megszakadt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Vezérlés leállítása</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Termek kijelzői</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Még nincs megjegyzett terem kijelző.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (munkamenet-azonosító: %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Munkamenet-azonosító: %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Elfelejtés</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>%1 elfelejtése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP-proxy</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 proxy</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automatikus beállítás (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Rendszerproxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy címe</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>A beállítószkript címe</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Proxy alkalmazása</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>%1 verzió</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>%1 frissítés telepítése</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>A terem kijelzője vezérelheti ezt a számítógépet</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Folyamatos videó (több képkocka másodpercenként)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Legnagyobb videóméret</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Termek kijelzői</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Eszközök</translation>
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
        <source>Speaker</source>
        <translation>Hangszóró</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-fiók</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Bejelentkezve: %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Bejelentkezés Google-fiókkal</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Termek kijelzői…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Megosztott elemek</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Fájl megosztása</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>A file is being sent…</source>
        <translation>Fájl küldése…</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Képernyőkép készítése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Válassza ki, mit oszt meg</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Képernyők</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ablakok</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Számítógép hangjának megosztása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Bemutatás</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Kapcsolat: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Képernyő megosztva: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
</TS>
