<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>Attendees</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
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
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Instalar la actualización %1</translation>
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
        <source>Camera</source>
        <translation>Cámara</translation>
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
        <source>A file is being sent…</source>
        <translation>Enviando un archivo…</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Hacer una captura de pantalla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
</context>
</TS>
