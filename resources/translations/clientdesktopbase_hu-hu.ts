<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>A(z) %1 névjegye</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>%1 verzió (%2. build)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Ezekkel a könyvtárakkal készült, mindegyik a saját licence alatt:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Támogatás: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (Ön, bemutat)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (Ön)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (bemutat)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Meghívás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
</context>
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
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (alapértelmezett)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 már nem érhető el; most %2 van használatban.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>nincs eszköz</translation>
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
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nem található kamera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Kamera előnézetének leállítása</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kamera előnézete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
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
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Eltávolítottak az értekezlet váróterméből.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Kiléptél a váróteremből, de az értekezletszolgáltatás ezt nem erősítette meg.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Várakozás a beengedésre</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Az értekezlet várótermében vagy (%n fő fér el). Az értekezlet itt kezdődik, amint beengednek.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Az értekezlet várótermében vagy. Az értekezlet itt kezdődik, amint beengednek.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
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
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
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
    <message>
        <source>Draw on screen</source>
        <translation>Rajzolás a képernyőre</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Rajzeszközök</translation>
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
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy alkalmazva: a rajta keresztüli kapcsolatpróba sikerült.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>A proxy nincs alkalmazva: adja meg a címét és a portját.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>A proxy nincs alkalmazva: a beállítóparancsfájl nem tölthető le.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>A proxy nincs alkalmazva: a beállítóparancsfájl érvénytelen.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>A proxy nincs alkalmazva: felhasználónevet és jelszót kér.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>A proxy nincs alkalmazva: elutasította a felhasználónevet és a jelszót.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>A proxy nincs alkalmazva: a rajta keresztüli kapcsolatpróba nem sikerült. Ellenőrizze a címet és a portot.</translation>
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
        <source>Testing the proxy…</source>
        <translation>A proxy tesztelése…</translation>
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
    <message>
        <source>Remote control of the room display</source>
        <translation>A terem kijelzőjének távvezérlése</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>A terem vezérelheti ezt a számítógépet</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>bal felső</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>jobb felső</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>bal alsó</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>jobb alsó</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
    </message>
    <message>
        <source>top</source>
        <translation>felső</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>alsó</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>középső</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>%1. képernyő — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>%1. képernyő — %2, %3×%4</translation>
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
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>Másodpercenként 30 képkocka, ahol a terem kijelzője támogatja, egyébként 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>A videó küldése másodpercenként %1 képkockával történik: ez a terem kijelzője nem támogatja a folyamatos videót</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>A videó küldése másodpercenként %1 képkockával történik</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, hangszóró és kamera…</translation>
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
        <source>Take a screen shot</source>
        <translation>Képernyőkép készítése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Egy másik fájl küldése még folyamatban van. Várja meg, amíg megérkezik, majd ossza meg ezt.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>A fájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>A fájl túl nagy a megosztáshoz.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Az elemet nem sikerült megosztani.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Hivatkozásként csak webcímek oszthatók meg.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (letöltés…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Ez a hivatkozás nem nyitható meg.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Még semmi sincs megosztva. Osszon meg egy fájlt vagy hivatkozást a teremben lévőkkel.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>%1 küldése: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Megosztandó webcím</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Hivatkozás megosztása</translation>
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
    <message>
        <source>not started</source>
        <translation>nem indult el</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>bontva</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>kapcsolódás</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>kapcsolódva</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>bontás</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>a megbeszélésen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>sikertelen</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>lezárva</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ismeretlen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Képernyő</translation>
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
        <translation>Számítógép hangja</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Továbbított képernyő</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Továbbított kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>videó</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>hang</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, küldött)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, fogadott)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Még nincsenek adatok a hívásról.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sávok</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>A frissítést nem sikerült letölteni. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>A frissítés letöltése…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Elérhető a(z) %1 verzió.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Frissítés telepítése</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Később</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Ez a legújabb verzió.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>A frissítési szolgáltatás nem érhető el. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Elérhető a(z) %1 verzió.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>A frissítés letöltése…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>A frissítést nem sikerült letölteni. Próbálja újra később.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>A frissítés letöltődött; a telepítő most elindul.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>%1 verzió (%2. build)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Névjegy…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>%1 frissítés telepítése</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Kép hozzáadása</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Dokumentum hozzáadása</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportálás PDF-ként</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exportálás PNG-ként</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Mentve ide: %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Az exportálás nem sikerült</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>A képet nem sikerült hozzáadni</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Toll</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Új oldal</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Oldal újratöltése</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Képernyőkép az asztalról</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
</TS>
