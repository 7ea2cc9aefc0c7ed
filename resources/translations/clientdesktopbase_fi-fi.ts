<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versio %1 (koontiversio %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Tehty näillä kirjastoilla, kukin omalla lisenssillään:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Tuki: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Osallistujat</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (sinä, esität)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (sinä)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (esittää)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Kutsu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Katsotaanko lähetystä?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Tämä istuntotunnus kuuluu lähetykseen. Avataanko se selaimessa?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Avaa lähetys</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (oletus)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Laitetta %1 ei enää ole; nyt käytetään laitetta %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>ei laitetta</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Kaiutin</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kameraa ei löytynyt</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Lopeta kameran esikatselu</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kameran esikatselu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Kirjaudu Googlella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Sinut on kutsuttu esittämään</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitä</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Kokous on täynnä. Pyydä esittäjää vapauttamaan paikka ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-koodi on väärä. Anna tilan näytössä näkyvä PIN-koodi.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Olet jo tässä kokouksessa toisesta ikkunasta.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Tämä tila ei salli opettajien kirjautumista.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Tilan näyttö ei ole valmis. Odota hetki ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Yhteyttä ei voitu muodostaa. Tarkista verkko ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Tilan näyttöön ei saada yhteyttä. Tarkista, että olet samassa verkossa.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Millään tilalla ei ole tätä istuntotunnusta. Tarkista numero tilan näytöltä.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Tämä näyttö on liian vanha opettajien kirjautumiseen.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Moderaattori hallitsee tätä tilaa; opettajat eivät voi kirjautua nyt.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Odotustila ei ole käytettävissä. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Tilan näyttö ei vastannut ajoissa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Liittyminen epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Liity tilaan</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Istuntotunnus</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Liitytään…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liity</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Puhelu tilan näyttöön katkesi, ja poistuit kokouksesta. Liity uudelleen.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Tilan näyttö ei vastannut. Tarkista, että se on päällä, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Tilan näyttö ei vastannut puheluun. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Yhteys tilan näyttöön katkesi. Liity uudelleen, kun se palaa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Liity uudelleen</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Tilan näyttö %1 näyttää uuden tunnisteen. Muistettu: %2. Nyt: %3. Unohda vanha ja liity vain, jos luotat tähän näyttöön.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Unohda ja liity</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Sinut poistettiin kokouksen odotustilasta.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Poistuit odotustilasta, mutta kokouspalvelu ei vahvistanut sitä.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Odotetaan sisäänpääsyä</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Olet kokouksen odotustilassa (tilaa %n henkilölle). Kokous alkaa tässä heti, kun sinut päästetään sisään.</numerusform>
            <numerusform>Olet kokouksen odotustilassa (tilaa %n henkilölle). Kokous alkaa tässä heti, kun sinut päästetään sisään.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Olet kokouksen odotustilassa. Kokous alkaa tässä heti, kun sinut päästetään sisään.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Poistu</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Esität</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Olet tilassa</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Näyttösi näkyy tilassa</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Kukaan ei esitä</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jaa</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Jaetut kohteet</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Piirrä näytölle</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Ohjaa tilan näyttöä</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Tilan näyttö ei antanut sinun esittää</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Odotetaan tilan näytön vastausta</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Näyttösi on keskeytetty</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofoni: päällä</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofoni: pois</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kytke pois</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Kytke päälle</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: päällä</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: pois</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Taulu</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Korostuskynä</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Osoitin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Piirrä näytölle</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Piirtotyökalut</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Anna PIN-koodi</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Anna tilan näytössä näkyvä PIN-koodi.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-koodi</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liity</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN-koodi on väärä. Anna tilan näytössä näkyvä PIN-koodi.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Lopeta esitys</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Tietokoneen ääni: päällä</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Tietokoneen ääni: pois</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kytke pois</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Kytke päälle</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Välityspalvelin otettu käyttöön: yhteystesti sen kautta onnistui.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Välityspalvelinta ei otettu käyttöön: täytä sen osoite ja portti.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Välityspalvelinta ei otettu käyttöön: määritysskriptiä ei voi ladata.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Välityspalvelinta ei otettu käyttöön: määritysskripti ei kelpaa.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Välityspalvelinta ei otettu käyttöön: se vaatii käyttäjänimen ja salasanan.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Välityspalvelinta ei otettu käyttöön: se hylkäsi käyttäjänimen ja salasanan.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Välityspalvelinta ei otettu käyttöön: yhteystesti sen kautta epäonnistui. Tarkista osoite ja portti.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Välityspalvelin</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ei välityspalvelinta</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP-välityspalvelin</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 -välityspalvelin</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Automaattinen määritys (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Järjestelmän välityspalvelin</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Välityspalvelimen osoite</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Määrityskomentosarjan osoite</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Ota välityspalvelin käyttöön</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Välityspalvelinta testataan…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Tilan näyttö kieltäytyi ohjauksesta.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Tilan näyttö lopetti ohjauksen.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Ohjaus pysäytetty.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Ohjaus pysähtyi ongelman vuoksi.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Tilan näytön yhteys katkesi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Lopeta ohjaus</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Huoneen näytön etäohjaus</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Huone voi ohjata tätä tietokonetta</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>ylhäällä vasemmalla</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>ylhäällä oikealla</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>alhaalla vasemmalla</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>alhaalla oikealla</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasemmalla</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikealla</translation>
    </message>
    <message>
        <source>top</source>
        <translation>ylhäällä</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>alhaalla</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>keskellä</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Näyttö %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Näyttö %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Tilojen näytöt</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Yhtään tilan näyttöä ei ole vielä muistettu.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (istunnon tunnus %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Istunnon tunnus %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Unohda</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Unohda %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Jakaminen</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Salli tilan näytön ohjata tätä tietokonetta</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Sujuva video (enemmän kuvia sekunnissa)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Suurin videokoko</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Tilojen näytöt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-tili</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Kirjautuneena: %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Kirjaudu Googlella</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Tilojen näytöt…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 kuvaa sekunnissa, jos tilan näyttö tukee sitä, muuten 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Videota lähetetään %1 kuvaa sekunnissa: tämä tilan näyttö ei tue sujuvaa videota</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Videota lähetetään %1 kuvaa sekunnissa</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofoni, kaiutin ja kamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Jaetut kohteet</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Jaa tiedosto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Ota kuvakaappaus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Toista tiedostoa lähetetään vielä. Odota, kunnes se on perillä, ja jaa sitten tämä.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Tiedostoa ei voi avata.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Tiedosto on liian suuri jaettavaksi.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Kohdetta ei voitu jakaa.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Linkkeinä voi jakaa vain verkko-osoitteita.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (ladataan…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Tätä linkkiä ei voi avata.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Mitään ei ole vielä jaettu. Jaa tiedosto tai linkki kaikille huoneessa oleville.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Lähetetään %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Jaettava verkko-osoite</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Jaa linkki</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Valitse, mitä jaat</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Näytöt</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ikkunat</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Jaa tietokoneen ääni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitä</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Yhteys: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Näyttö jaettu: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>ei aloitettu</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>katkaistu</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>yhdistetään</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>yhdistetty</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>katkaistaan</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>kokouksessa</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>epäonnistui</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>suljettu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tuntematon</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Tietokoneen ääni</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Välitetty näyttö</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Välitetty kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>ääni</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, lähetetty)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, vastaanotettu)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Puhelusta ei ole vielä lukuja.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Raidat</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Päivitystä ei voitu ladata. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Päivitystä ladataan…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versio %1 on saatavilla.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Asenna päivitys</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Tämä on uusin versio.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Päivityspalveluun ei saada yhteyttä. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versio %1 on saatavilla.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Päivitystä ladataan…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Päivitystä ei voitu ladata. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Päivitys on ladattu; asennusohjelma käynnistyy nyt.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versio %1 (koontiversio %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Tietoja…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Asenna päivitys %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Taulu</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Lisää kuva</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Lisää asiakirja</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Vie PDF-muodossa</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Vie PNG-muodossa</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Tallennettu: %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Kuvaa ei voitu lisätä</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Uusi sivu</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Lataa sivu uudelleen</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Kuvakaappaus työpöydästä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
</TS>
