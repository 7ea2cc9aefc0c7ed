<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Quant a %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versió %1 (compilació %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Fet amb aquestes biblioteques, cadascuna sota la seva pròpia llicència:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Assistència: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Assistents</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (tu, presentant)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (presentant)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convida</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Voleu veure l&apos;emissió?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Aquest identificador de sessió és d&apos;una emissió. Voleu obrir-la al navegador?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Obre l&apos;emissió</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminat)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Dispositius</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 ja no hi és; ara s’utilitza %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>cap dispositiu</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micròfon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altaveu</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Càmera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>No s’ha trobat cap càmera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Atura la previsualització de la càmera</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Previsualització de la càmera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Inicia la sessió amb Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Us han convidat a presentar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ara no</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>La reunió és plena. Demaneu al presentador que alliberi una plaça i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>El PIN és incorrecte. Introduïu el PIN que mostra la pantalla de la sala.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Ja sou en aquesta reunió des d&apos;una altra finestra.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Aquesta sala no admet que els docents iniciïn sessió.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>La pantalla de la sala no està a punt. Espereu un moment i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>No s&apos;ha pogut establir la connexió. Comproveu la xarxa i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>No es pot accedir a la pantalla de la sala. Comproveu que sou a la mateixa xarxa.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Cap sala té aquest identificador de sessió. Comproveu el número de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Aquesta pantalla de sala és massa antiga perquè els docents iniciïn sessió.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Un moderador gestiona aquesta sala; els docents no poden iniciar sessió ara.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>La sala d&apos;espera no està disponible. Torneu-ho a provar més tard.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>La pantalla de la sala no ha respost a temps. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>No s&apos;ha pogut entrar. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Uneix-te a una sala</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>El vostre nom</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Identificador de sessió</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>S&apos;està entrant…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Uneix-me</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>La trucada amb la pantalla de la sala s’ha interromput i has sortit de la reunió. Torna-hi a entrar.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>La pantalla de la sala no ha respost. Comproveu que estigui encesa i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>La pantalla de la sala no ha acceptat la trucada. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>S’ha perdut la connexió amb la pantalla de la sala. Torneu-hi a entrar quan es recuperi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Torna a entrar</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>La pantalla de la sala %1 mostra una identitat nova. Recordada: %2. Ara: %3. Oblideu l’antiga i uniu-vos només si confieu en aquesta pantalla.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Oblida i uneix-te</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>T’han tret de la sala d’espera de la reunió.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Has sortit de la sala d’espera, però el servei de reunions no ho ha confirmat.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Esperant que et deixin entrar</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Ets a la sala d’espera de la reunió (hi ha lloc per a %n persona). La reunió començarà aquí tan bon punt et deixin entrar.</numerusform>
            <numerusform>Ets a la sala d’espera de la reunió (hi ha lloc per a %n persones). La reunió començarà aquí tan bon punt et deixin entrar.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Ets a la sala d’espera de la reunió. La reunió començarà aquí tan bon punt et deixin entrar.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Surt</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Esteu presentant</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Sou a la sala</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>La vostra pantalla es mostra a la sala</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Ningú no presenta</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Comparteix</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elements compartits</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadístiques</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Dibuixa a la pantalla</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Controla la pantalla de la sala</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>La pantalla de la sala no t’ha deixat presentar</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>S’espera la resposta de la pantalla de la sala</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>La teva pantalla està en pausa</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Micròfon: activat</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Micròfon: desactivat</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactiva</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Càmera: activada</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Càmera: desactivada</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pissarra</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Llapis</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Retolador</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Punter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Dibuixa a la pantalla</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Eines de dibuix</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Introduïu el PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Introduïu el PIN que mostra la pantalla de la sala.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Uneix-me</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>El PIN és incorrecte. Introduïu el PIN que mostra la pantalla de la sala.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Reprèn</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Deixa de presentar</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>So de l’ordinador: activat</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>So de l’ordinador: desactivat</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactiva</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activa</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Servidor intermediari aplicat: la prova de connexió a través d&apos;ell ha funcionat.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Servidor intermediari no aplicat: indiqueu-ne l&apos;adreça i el port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Servidor intermediari no aplicat: no es pot baixar l&apos;script de configuració.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Servidor intermediari no aplicat: l&apos;script de configuració no és vàlid.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Servidor intermediari no aplicat: demana un nom d&apos;usuari i una contrasenya.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Servidor intermediari no aplicat: ha rebutjat el nom d&apos;usuari i la contrasenya.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Servidor intermediari no aplicat: la prova de connexió a través d&apos;ell ha fallat. Comproveu l&apos;adreça i el port.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Servidor intermediari</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sense servidor intermediari</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>Servidor intermediari HTTP</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Servidor intermediari SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Configuració automàtica (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Servidor intermediari del sistema</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adreça del servidor intermediari</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;usuari</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adreça de l&apos;script de configuració</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Aplica el servidor intermediari</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>S&apos;està provant el servidor intermediari…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>La pantalla de la sala ha rebutjat el control.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>La pantalla de la sala ha acabat el control.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Control aturat.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Control aturat per un problema.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>La pantalla de la sala s&apos;ha desconnectat.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Atura el control</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Control remot de la pantalla de la sala</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>La sala pot controlar aquest ordinador</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>a dalt a l'esquerra</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>a dalt a la dreta</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>a baix a l'esquerra</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>a baix a la dreta</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dreta</translation>
    </message>
    <message>
        <source>top</source>
        <translation>a dalt</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>a baix</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Pantalla %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Pantalla %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Pantalles de sala</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Encara no es recorda cap pantalla de sala.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (identificador de sessió %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Identificador de sessió %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oblida</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Oblida %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartició</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Permet que la pantalla de la sala controli aquest ordinador</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Vídeo fluid (més imatges per segon)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Mida màxima del vídeo</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Pantalles de sala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositius</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Compte de Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sessió iniciada com a %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Inicia la sessió amb Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Tanca la sessió</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Pantalles de sala…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 imatges per segon si la pantalla de la sala ho admet; si no, 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>El vídeo s’envia a %1 imatges per segon: aquesta pantalla de sala no admet vídeo fluid</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>El vídeo s’envia a %1 imatges per segon</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Micròfon, altaveu i càmera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Elements compartits</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Comparteix un fitxer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Fes una captura de pantalla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Encara s'està enviant un altre fitxer. Espera que arribi i després comparteix aquest.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No es pot obrir el fitxer.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>El fitxer és massa gran per compartir-lo.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>No s'ha pogut compartir l'element.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Només es poden compartir adreces web com a enllaços.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (s'està baixant…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reprodueix</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>No es pot obrir aquest enllaç.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Obre la carpeta</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Encara no s'ha compartit res. Comparteix un fitxer o un enllaç amb tothom de la sala.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>S'està enviant %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Adreça web per compartir</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Comparteix l'enllaç</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Trieu què voleu compartir</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Pantalles</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestres</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Comparteix el so de l&apos;ordinador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadístiques</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connexió: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Pantalla compartida: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>no iniciada</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desconnectada</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>s'està connectant</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connectada</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>s'està desconnectant</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>a la reunió</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ha fallat</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>tancada</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconeguda</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Càmera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micròfon</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>So de l'ordinador</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Pantalla reenviada</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Càmera reenviada</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>àudio</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, enviat)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, rebut)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Encara no hi ha dades de la trucada.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>No s&apos;ha pogut baixar l&apos;actualització. Torneu-ho a provar més tard.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>S&apos;està baixant l&apos;actualització…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La versió %1 està disponible.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instal·la l&apos;actualització</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Aquesta és la versió més recent.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>No es pot contactar amb el servei d&apos;actualitzacions. Torneu-ho a provar més tard.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La versió %1 està disponible.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>S&apos;està baixant l&apos;actualització…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>No s&apos;ha pogut baixar l&apos;actualització. Torneu-ho a provar més tard.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>S&apos;ha baixat l&apos;actualització; ara s&apos;inicia l&apos;instal·lador.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualitzacions</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versió %1 (compilació %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Quant a…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca actualitzacions</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Instal·la l&apos;actualització %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Pissarra</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Afegeix una imatge</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Afegeix un document</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporta com a PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exporta com a PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Desat a %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>No s’ha pogut exportar</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>No s’ha pogut afegir la imatge</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Llapis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Pàgina nova</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Torna a carregar la pàgina</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Captura de l’escriptori</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
</TS>
