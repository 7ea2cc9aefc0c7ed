<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versão %1 (compilação %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Feito com estas bibliotecas, cada uma sob a sua própria licença:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Suporte: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (você, a apresentar)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (você)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (a apresentar)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Ver a transmissão?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Este ID de sessão pertence a uma transmissão. Abri-la no navegador?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Abrir a transmissão</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predefinido)</translation>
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
        <translation>%1 já não está disponível; agora é utilizado %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>nenhum dispositivo</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altifalante</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nenhuma câmara encontrada</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Parar a pré-visualização da câmara</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Pré-visualização da câmara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sessão com o Google</translation>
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
        <translation>Foi convidado a apresentar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>A reunião está cheia. Peça ao apresentador que liberte um lugar e tente novamente.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>O PIN está errado. Introduza o PIN mostrado no ecrã da sala.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Já está nesta reunião noutra janela.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Esta sala não aceita que os professores iniciem sessão.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>O ecrã da sala não está pronto. Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Não foi possível estabelecer a ligação. Verifique a rede e tente novamente.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Não é possível contactar o ecrã da sala. Verifique se está na mesma rede.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Nenhuma sala tem este ID de sessão. Verifique o número no ecrã da sala.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Este ecrã de sala é demasiado antigo para os professores iniciarem sessão.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Um moderador gere esta sala; os professores não podem iniciar sessão agora.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>A sala de espera não está disponível. Tente mais tarde.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>O ecrã da sala não respondeu a tempo. Tente novamente.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Não foi possível entrar. Tente novamente.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Entrar numa sala</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID de sessão</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>A entrar…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>A chamada com o ecrã da sala foi interrompida e saiu da reunião. Entre novamente.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>O ecrã da sala não respondeu. Verifique se está ligado e tente novamente.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>O ecrã da sala não aceitou a chamada. Tente novamente.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>A ligação ao ecrã da sala perdeu-se. Volte a entrar quando for restabelecida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Voltar a entrar</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>O ecrã da sala %1 apresenta uma nova identidade. Memorizada: %2. Agora: %3. Esqueça a antiga e entre apenas se confiar neste ecrã.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Esquecer e entrar</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Foi retirado da sala de espera da reunião.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Saiu da sala de espera, mas o serviço de reuniões não o confirmou.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>A aguardar autorização para entrar</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Está na sala de espera da reunião (lugar para %n pessoa). A reunião começa aqui assim que for autorizado a entrar.</numerusform>
            <numerusform>Está na sala de espera da reunião (lugar para %n pessoas). A reunião começa aqui assim que for autorizado a entrar.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Está na sala de espera da reunião. A reunião começa aqui assim que for autorizado a entrar.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Está a apresentar</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Está na sala</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>O seu ecrã é mostrado na sala</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Ninguém está a apresentar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Itens partilhados</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Desenhar no ecrã</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Controlar o ecrã da sala</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>O ecrã da sala não o deixou apresentar</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>A aguardar a resposta do ecrã da sala</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>O seu ecrã está em pausa</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Microfone: ligado</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Microfone: desligado</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Câmara: ligada</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Câmara: desligada</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Desenhar no ecrã</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Ferramentas de desenho</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Introduza o PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Introduza o PIN mostrado no ecrã da sala.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>O PIN está errado. Introduza o PIN mostrado no ecrã da sala.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Parar de apresentar</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Som do computador: ligado</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Som do computador: desligado</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ligar</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy aplicado: o teste de ligação através dele foi bem-sucedido.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy não aplicado: preencha o endereço e a porta.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy não aplicado: não é possível transferir o script de configuração.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy não aplicado: o script de configuração não é válido.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy não aplicado: pede um nome de utilizador e uma palavra-passe.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy não aplicado: recusou o nome de utilizador e a palavra-passe.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy não aplicado: o teste de ligação através dele falhou. Verifique o endereço e a porta.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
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
        <translation>Configuração automática (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Proxy do sistema</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Endereço do proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Endereço do script de configuração</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Aplicar proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>A testar o proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>O ecrã da sala recusou o controlo.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>O ecrã da sala terminou o controlo.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Controlo parado.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Controlo parado devido a um problema.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>O ecrã da sala foi desligado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Parar o controlo</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Controlo remoto do ecrã da sala</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>A sala pode controlar este computador</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>em cima à esquerda</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>em cima à direita</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>em baixo à esquerda</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>em baixo à direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>top</source>
        <translation>em cima</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>em baixo</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Ecrã %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Ecrã %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Ecrãs de sala</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Ainda não há nenhum ecrã de sala memorizado.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (ID da sessão %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>ID da sessão %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Esquecer %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partilha</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Permitir que o ecrã da sala controle este computador</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Vídeo fluido (mais imagens por segundo)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Tamanho máximo do vídeo</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Ecrãs de sala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Conta Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sessão iniciada como %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sessão com o Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Ecrãs de sala…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 imagens por segundo quando o ecrã da sala o suporta; caso contrário, 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>O vídeo é enviado a %1 imagens por segundo: este ecrã de sala não suporta vídeo fluido</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>O vídeo é enviado a %1 imagens por segundo</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Microfone, altifalante e câmara…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Itens partilhados</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partilhar um ficheiro</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Fazer uma captura de ecrã</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Outro ficheiro ainda está a ser enviado. Aguarde até que chegue e depois partilhe este.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Não é possível abrir o ficheiro.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>O ficheiro é demasiado grande para partilhar.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Não foi possível partilhar o item.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Só é possível partilhar endereços web como ligações.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (a transferir…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Não é possível abrir esta ligação.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Ainda não foi partilhado nada. Partilhe um ficheiro ou uma ligação com todos na sala.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>A enviar %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Endereço web a partilhar</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Partilhar ligação</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Escolha o que partilhar</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Ecrãs</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Partilhar o som do computador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Ligação: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Ecrã partilhado: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>não iniciada</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desligada</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>a ligar</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ligada</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>a desligar</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>na reunião</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fechada</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Som do computador</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Ecrã reencaminhado</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Câmara reencaminhada</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>áudio</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, enviado)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, recebido)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Ainda não há dados da chamada.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Não foi possível transferir a atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>A transferir a atualização…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>A versão %1 está disponível.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Esta é a versão mais recente.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Não é possível contactar o serviço de atualizações. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>A versão %1 está disponível.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>A transferir a atualização…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Não foi possível transferir a atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>A atualização foi transferida; o instalador inicia agora.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versão %1 (compilação %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Instalar a atualização %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Adicionar documento</translation>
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
        <translation>Guardado em %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>A exportação falhou</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Não foi possível adicionar a imagem</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nova página</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Recarregar página</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Captura do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
