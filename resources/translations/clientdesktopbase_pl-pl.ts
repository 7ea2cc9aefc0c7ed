<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Wersja %1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Utworzono z użyciem tych bibliotek, każdej na jej własnej licencji:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Pomoc techniczna: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (ty, prezentujesz)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (ty)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (prezentuje)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Zaproś</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Obejrzeć transmisję?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Ten identyfikator sesji należy do transmisji. Otworzyć ją w przeglądarce?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Otwórz transmisję</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (domyślne)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Urządzenie %1 jest już niedostępne; teraz używane jest %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>brak urządzenia</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Głośnik</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nie znaleziono kamery</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Zatrzymaj podgląd kamery</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Podgląd kamery</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Zaproszono cię do prezentowania</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentuj</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Spotkanie jest pełne. Poproś prezentera o zwolnienie miejsca i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN jest nieprawidłowy. Wpisz PIN widoczny na ekranie w sali.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Jesteś już na tym spotkaniu w innym oknie.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Ta sala nie pozwala nauczycielom się logować.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Ekran w sali nie jest gotowy. Poczekaj chwilę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Nie udało się nawiązać połączenia. Sprawdź sieć i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Nie można połączyć się z ekranem w sali. Sprawdź, czy jesteś w tej samej sieci.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Żadna sala nie ma tego identyfikatora sesji. Sprawdź numer na ekranie w sali.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Ten ekran jest zbyt stary, aby nauczyciele mogli się logować.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Tą salą zarządza moderator; nauczyciele nie mogą się teraz zalogować.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Poczekalnia jest niedostępna. Spróbuj później.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Ekran w sali nie odpowiedział na czas. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Nie udało się dołączyć. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Dołącz do sali</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Identyfikator sesji</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Dołączanie…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Połączenie z ekranem w sali zostało przerwane i opuszczono spotkanie. Dołącz ponownie.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Ekran sali nie odpowiedział. Sprawdź, czy jest włączony, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Ekran sali nie odebrał połączenia. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Utracono połączenie z ekranem sali. Dołącz ponownie, gdy wróci.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Dołącz ponownie</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Ekran sali %1 ma nową tożsamość. Zapamiętana: %2. Teraz: %3. Zapomnij starą i dołącz tylko wtedy, gdy ufasz temu ekranowi.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Zapomnij i dołącz</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Usunięto Cię z poczekalni spotkania.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Opuszczono poczekalnię, ale usługa spotkań tego nie potwierdziła.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Oczekiwanie na wpuszczenie</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Jesteś w poczekalni spotkania (miejsce dla %n osoby). Spotkanie rozpocznie się tutaj, gdy tylko zostaniesz wpuszczony.</numerusform>
            <numerusform>Jesteś w poczekalni spotkania (miejsca dla %n osób). Spotkanie rozpocznie się tutaj, gdy tylko zostaniesz wpuszczony.</numerusform>
            <numerusform>Jesteś w poczekalni spotkania (miejsca dla %n osób). Spotkanie rozpocznie się tutaj, gdy tylko zostaniesz wpuszczony.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Jesteś w poczekalni spotkania. Spotkanie rozpocznie się tutaj, gdy tylko zostaniesz wpuszczony.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Prezentujesz</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Jesteś w sali</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Twój ekran jest wyświetlany w sali</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nikt nie prezentuje</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Udostępnione elementy</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Rysuj na ekranie</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Steruj ekranem w sali</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Ekran w sali nie pozwolił ci prezentować</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Oczekiwanie na odpowiedź ekranu w sali</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Twój ekran jest wstrzymany</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: włączony</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: wyłączony</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: włączona</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: wyłączona</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Rysuj na ekranie</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Narzędzia rysowania</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Wpisz PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Wpisz PIN widoczny na ekranie w sali.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN jest nieprawidłowy. Wpisz PIN widoczny na ekranie w sali.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Zakończ prezentację</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Dźwięk komputera: włączony</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Dźwięk komputera: wyłączony</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy zastosowany: test połączenia przez niego się powiódł.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy nie został zastosowany: podaj jego adres i port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy nie został zastosowany: nie można pobrać skryptu konfiguracji.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy nie został zastosowany: skrypt konfiguracji jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy nie został zastosowany: wymaga nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy nie został zastosowany: odrzucił nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy nie został zastosowany: test połączenia przez niego się nie powiódł. Sprawdź adres i port.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>Serwer proxy HTTP</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Serwer proxy SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automatyczna konfiguracja (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Systemowy serwer proxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adres serwera proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adres skryptu konfiguracji</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Zastosuj serwer proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Testowanie proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Ekran w sali odmówił sterowania.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Ekran w sali zakończył sterowanie.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Sterowanie zatrzymane.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Sterowanie zatrzymane z powodu problemu.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Ekran w sali został rozłączony.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Zakończ sterowanie</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Zdalne sterowanie wyświetlaczem w sali</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Sala może sterować tym komputerem</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>u góry po lewej</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>u góry po prawej</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>na dole po lewej</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>na dole po prawej</translation>
    </message>
    <message>
        <source>left</source>
        <translation>po lewej</translation>
    </message>
    <message>
        <source>right</source>
        <translation>po prawej</translation>
    </message>
    <message>
        <source>top</source>
        <translation>u góry</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>na dole</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>pośrodku</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Ekran %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Ekran %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Ekrany w salach</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Nie zapamiętano jeszcze żadnego ekranu sali.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (identyfikator sesji %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Identyfikator sesji %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zapomnij</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Zapomnij %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Pozwól ekranowi w sali sterować tym komputerem</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Płynny obraz (więcej klatek na sekundę)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Największy rozmiar obrazu</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Ekrany w salach</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Konto Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Zalogowano jako %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Ekrany sal…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 klatek na sekundę, jeśli ekran w sali to obsługuje, w przeciwnym razie 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Obraz jest wysyłany z szybkością %1 klatek na sekundę: ten ekran w sali nie obsługuje płynnego obrazu</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Obraz jest wysyłany z szybkością %1 klatek na sekundę</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, głośnik i kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Udostępnione elementy</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Udostępnij plik</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Zrób zrzut ekranu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Inny plik jest wciąż wysyłany. Poczekaj, aż dotrze, a potem udostępnij ten.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Plik jest za duży, aby go udostępnić.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Nie udało się udostępnić elementu.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Jako linki można udostępniać tylko adresy internetowe.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (pobieranie…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Nie można otworzyć tego linku.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Nic jeszcze nie udostępniono. Udostępnij plik lub link wszystkim w sali.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Wysyłanie %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Adres internetowy do udostępnienia</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Udostępnij link</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Wybierz, co udostępnić</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Ekrany</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Udostępnij dźwięk komputera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentuj</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Połączenie: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Ekran udostępniony: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nie rozpoczęto</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>rozłączono</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>łączenie</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>połączono</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>rozłączanie</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>w spotkaniu</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięto</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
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
        <translation>Dźwięk komputera</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Przekazany ekran</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Przekazana kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>wideo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, wysyłane)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, odbierane)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Brak jeszcze danych z połączenia.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Nie udało się pobrać aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Dostępna jest wersja %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>To jest najnowsza wersja.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Nie można połączyć się z usługą aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Dostępna jest wersja %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Nie udało się pobrać aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Aktualizacja została pobrana; instalator uruchamia się teraz.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Wersja %1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>O programie…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Zainstaluj aktualizację %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Dodaj dokument</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Eksportuj jako PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Eksportuj jako PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Nie udało się dodać obrazu</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nowa strona</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Wczytaj stronę ponownie</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Zrzut pulpitu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
