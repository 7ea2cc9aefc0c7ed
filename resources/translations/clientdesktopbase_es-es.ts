<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versión %1 (compilación %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Hecho con estas bibliotecas, cada una bajo su propia licencia:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Soporte: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (tú, presentando)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (presentando)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>¿Ver la emisión?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Este ID de sesión pertenece a una emisión. ¿Abrirla en el navegador?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Abrir la emisión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminado)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 ya no está; ahora se usa %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>ningún dispositivo</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>No se ha encontrado ninguna cámara</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Detener la vista previa de la cámara</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Vista previa de la cámara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Le han invitado a presentar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>La reunión está llena. Pida al presentador que deje salir a alguien e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>El PIN es incorrecto. Introduzca el PIN que muestra la pantalla de la sala.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Ya está en esta reunión desde otra ventana.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Esta sala no admite que los profesores inicien sesión.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>La pantalla de la sala no está lista. Espere un momento e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>No se pudo establecer la conexión. Compruebe su red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>No se puede acceder a la pantalla de la sala. Compruebe que está en la misma red.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Ninguna sala tiene este ID de sesión. Compruebe el número en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Esta pantalla de sala es demasiado antigua para que los profesores inicien sesión.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Un moderador dirige esta sala; los profesores no pueden iniciar sesión ahora.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>La sala de espera no está disponible. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>La pantalla de la sala no respondió a tiempo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>No se pudo unir. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Unirse a una sala</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Uniéndose…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>La llamada con la pantalla de la sala se ha interrumpido y has salido de la reunión. Vuelve a unirte.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>La pantalla de la sala no ha respondido. Compruebe que esté encendida y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>La pantalla de la sala no ha aceptado la llamada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Se ha perdido la conexión con la pantalla de la sala. Vuelva a unirse cuando se recupere.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Volver a unirse</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>La pantalla de la sala %1 muestra una identidad nueva. Recordada: %2. Ahora: %3. Olvide la antigua y únase solo si confía en esta pantalla.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Olvidar y unirse</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Te han sacado de la sala de espera de la reunión.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Has salido de la sala de espera, pero el servicio de reuniones no lo ha confirmado.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Esperando a que te dejen entrar</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Estás en la sala de espera de la reunión (hay sitio para %n persona). La reunión empezará aquí en cuanto te dejen entrar.</numerusform>
            <numerusform>Estás en la sala de espera de la reunión (hay sitio para %n personas). La reunión empezará aquí en cuanto te dejen entrar.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Estás en la sala de espera de la reunión. La reunión empezará aquí en cuanto te dejen entrar.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Está presentando</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Está en la sala</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Su pantalla se muestra en la sala</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Nadie está presentando</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Dibujar en la pantalla</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Controlar la pantalla de la sala</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>La pantalla de la sala no te ha dejado presentar</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Esperando la respuesta de la pantalla de la sala</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Tu pantalla está en pausa</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Micrófono: activado</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Micrófono: desactivado</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Cámara: activada</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Cámara: desactivada</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Dibujar en la pantalla</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Herramientas de dibujo</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Introduzca el PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Introduzca el PIN que muestra la pantalla de la sala.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>El PIN es incorrecto. Introduzca el PIN que muestra la pantalla de la sala.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Dejar de presentar</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Sonido del ordenador: activado</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Sonido del ordenador: desactivado</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy aplicado: la prueba de conexión a través de él ha funcionado.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy no aplicado: indique su dirección y su puerto.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy no aplicado: no se puede descargar el script de configuración.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy no aplicado: el script de configuración no es válido.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy no aplicado: pide un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy no aplicado: ha rechazado el nombre de usuario y la contraseña.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy no aplicado: la prueba de conexión a través de él ha fallado. Compruebe la dirección y el puerto.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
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
        <translation>Configuración automática (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Proxy del sistema</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Dirección del proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Dirección del script de configuración</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Aplicar proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Probando el proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>La pantalla de la sala rechazó el control.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>La pantalla de la sala terminó el control.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Control detenido.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Control detenido por un problema.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>La pantalla de la sala se desconectó.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Detener el control</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Control remoto de la pantalla de la sala</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>La sala puede controlar este equipo</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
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
        <translation>Pantallas de sala</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Todavía no se recuerda ninguna pantalla de sala.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (id. de sesión %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Id. de sesión %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Olvidar %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Permitir que la pantalla de la sala controle este ordenador</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Vídeo fluido (más imágenes por segundo)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Tamaño máximo de vídeo</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Pantallas de sala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Cuenta de Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Pantallas de sala…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 imágenes por segundo si la pantalla de la sala lo admite; si no, 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>El vídeo se envía a %1 imágenes por segundo: esta pantalla de sala no admite vídeo fluido</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>El vídeo se envía a %1 imágenes por segundo</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Micrófono, altavoz y cámara…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Compartir un archivo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Hacer una captura de pantalla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Todavía se está enviando otro archivo. Espera a que llegue y luego comparte este.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>El archivo es demasiado grande para compartirlo.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>No se ha podido compartir el elemento.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Solo se pueden compartir direcciones web como enlaces.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (descargando…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>No se puede abrir este enlace.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Todavía no se ha compartido nada. Comparte un archivo o un enlace con todos los de la sala.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Enviando %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Dirección web para compartir</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Compartir enlace</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Elija qué compartir</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Compartir el sonido del ordenador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentar</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Conexión: %1</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>sin iniciar</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desconectada</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>conectando</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectada</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>desconectando</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>en la reunión</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ha fallado</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Sonido del ordenador</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Pantalla reenviada</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Cámara reenviada</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, enviado)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, recibido)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Todavía no hay datos de la llamada.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>No se ha podido descargar la actualización. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La versión %1 está disponible.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Esta es la versión más reciente.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>No se puede contactar con el servicio de actualizaciones. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La versión %1 está disponible.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>No se ha podido descargar la actualización. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Se ha descargado la actualización; ahora se inicia el instalador.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versión %1 (compilación %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Instalar la actualización %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Añadir documento</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exportar como PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>No se pudo exportar</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>No se pudo añadir la imagen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Página nueva</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Volver a cargar la página</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Captura del escritorio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
