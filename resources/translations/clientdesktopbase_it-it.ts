<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versione %1 (build %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Realizzato con queste librerie, ciascuna con la propria licenza:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Assistenza: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (tu, stai presentando)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (sta presentando)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Guardare la trasmissione?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Questo ID sessione appartiene a una trasmissione. Aprirla nel browser?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Apri la trasmissione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predefinito)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 non è più disponibile; ora si usa %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>nessun dispositivo</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nessuna fotocamera trovata</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Interrompi l&apos;anteprima della fotocamera</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Anteprima della fotocamera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Sei invitato a presentare</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>La riunione è al completo. Chiedi al relatore di liberare un posto e riprova.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Il PIN è errato. Inserisci il PIN mostrato sullo schermo della stanza.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Sei già in questa riunione da un&apos;altra finestra.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Questa stanza non consente l&apos;accesso dei docenti.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Lo schermo della stanza non è pronto. Attendi un momento e riprova.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Impossibile stabilire la connessione. Controlla la rete e riprova.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Lo schermo della stanza non è raggiungibile. Verifica di essere sulla stessa rete.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Nessuna stanza ha questo ID sessione. Controlla il numero sullo schermo della stanza.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Questo schermo della stanza è troppo vecchio per l&apos;accesso dei docenti.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Un moderatore gestisce questa stanza; i docenti non possono accedere ora.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>La sala d&apos;attesa non è disponibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Lo schermo della stanza non ha risposto in tempo. Riprova.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Accesso non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Entra in una stanza</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>La chiamata con lo schermo della stanza si è interrotta e hai lasciato la riunione. Partecipa di nuovo.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Lo schermo della sala non ha risposto. Verifica che sia acceso, poi riprova.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Lo schermo della sala non ha accettato la chiamata. Riprova.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>La connessione allo schermo della sala è stata persa. Rientra quando torna disponibile.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Rientra</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Lo schermo della sala %1 mostra una nuova identità. Memorizzata: %2. Ora: %3. Dimentica la vecchia e partecipa solo se ti fidi di questo schermo.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Dimentica e partecipa</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Sei stato tolto dalla sala d&apos;attesa della riunione.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Hai lasciato la sala d&apos;attesa, ma il servizio riunioni non l&apos;ha confermato.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>In attesa di essere ammesso</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Sei nella sala d&apos;attesa della riunione (posto per %n persona). La riunione inizierà qui non appena verrai ammesso.</numerusform>
            <numerusform>Sei nella sala d&apos;attesa della riunione (posto per %n persone). La riunione inizierà qui non appena verrai ammesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Sei nella sala d&apos;attesa della riunione. La riunione inizierà qui non appena verrai ammesso.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Stai presentando</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Sei nella stanza</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Il tuo schermo è mostrato nella stanza</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nessuno sta presentando</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementi condivisi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Disegna sullo schermo</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Controlla lo schermo della stanza</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Lo schermo della stanza non ti ha permesso di presentare</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>In attesa della risposta dello schermo della stanza</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Il tuo schermo è in pausa</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Microfono: attivo</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Microfono: disattivato</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Fotocamera: attiva</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Fotocamera: disattivata</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Evidenziatore</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Disegna sullo schermo</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Strumenti di disegno</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Inserisci il PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Inserisci il PIN mostrato sullo schermo della stanza.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Il PIN è errato. Inserisci il PIN mostrato sullo schermo della stanza.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Interrompi la presentazione</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Audio del computer: attivo</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Audio del computer: disattivato</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy applicato: il test di connessione attraverso di esso è riuscito.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy non applicato: inserisci indirizzo e porta.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy non applicato: impossibile scaricare lo script di configurazione.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy non applicato: lo script di configurazione non è valido.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy non applicato: richiede nome utente e password.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy non applicato: ha rifiutato nome utente e password.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy non applicato: il test di connessione attraverso di esso non è riuscito. Controlla indirizzo e porta.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Proxy SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Configurazione automatica (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Proxy di sistema</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Indirizzo del proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Indirizzo dello script di configurazione</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Applica proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Verifica del proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Lo schermo della stanza ha rifiutato il controllo.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Lo schermo della stanza ha terminato il controllo.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Controllo interrotto.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Controllo interrotto a causa di un problema.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Lo schermo della stanza si è disconnesso.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Interrompi il controllo</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Controllo remoto dello schermo della sala</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>La sala può controllare questo computer</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>top</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Schermo %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Schermo %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Schermi delle stanze</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Nessuno schermo della sala è ancora memorizzato.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (ID sessione %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>ID sessione %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Dimentica</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Dimentica %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Consenti allo schermo della stanza di controllare questo computer</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Video fluido (più fotogrammi al secondo)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Dimensione video massima</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Schermi delle stanze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Account Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Accesso eseguito come %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Schermi delle sale…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 fotogrammi al secondo se lo schermo della stanza lo supporta, altrimenti 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Il video viene inviato a %1 fotogrammi al secondo: questo schermo della stanza non supporta il video fluido</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Il video viene inviato a %1 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Microfono, altoparlante e fotocamera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Elementi condivisi</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Condividi un file</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Cattura lo schermo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Un altro file è ancora in invio. Attendi che sia arrivato, poi condividi questo.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Il file è troppo grande per essere condiviso.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Impossibile condividere l'elemento.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Solo gli indirizzi web possono essere condivisi come link.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (download in corso…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Impossibile aprire questo link.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Non è ancora stato condiviso nulla. Condividi un file o un link con tutti nella sala.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Invio di %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Indirizzo web da condividere</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Condividi link</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Scegli cosa condividere</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Condividi l&apos;audio del computer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connessione: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Schermo condiviso: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non avviata</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>disconnessa</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>connessione in corso</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connessa</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>disconnessione in corso</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>nella riunione</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscita</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>chiusa</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Audio del computer</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Schermo inoltrato</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Fotocamera inoltrata</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, inviato)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, ricevuto)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Ancora nessun dato dalla chiamata.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Impossibile scaricare l&apos;aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Download dell&apos;aggiornamento…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>È disponibile la versione %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Questa è la versione più recente.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Il servizio di aggiornamento non è raggiungibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>È disponibile la versione %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Download dell&apos;aggiornamento…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Impossibile scaricare l&apos;aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>L&apos;aggiornamento è stato scaricato; il programma di installazione si avvia ora.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versione %1 (build %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Installa l&apos;aggiornamento %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Aggiungi documento</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Esporta come PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Esporta come PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Impossibile aggiungere l’immagine</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Ricarica pagina</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Istantanea del desktop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
