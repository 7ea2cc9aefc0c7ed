<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Версия %1 (сборка %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Создано с использованием этих библиотек, каждая под своей лицензией:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Поддержка: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (вы, показываете)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (вы)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (показывает)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Пригласить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Смотреть трансляцию?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Этот ID сеанса принадлежит трансляции. Открыть её в браузере?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Открыть трансляцию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Устройство %1 больше не доступно; теперь используется %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>нет устройства</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Динамик</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камера не найдена</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Остановить предпросмотр камеры</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Предпросмотр камеры</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Вас приглашают показать экран</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Встреча заполнена. Попросите ведущего освободить место и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Неверный PIN-код. Введите PIN-код с экрана в комнате.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Вы уже участвуете в этой встрече из другого окна.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Эта комната не разрешает вход учителей.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Экран в комнате не готов. Подождите немного и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Не удалось установить подключение. Проверьте сеть и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Экран в комнате недоступен. Проверьте, что вы в той же сети.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Нет комнаты с таким ID сеанса. Проверьте номер на экране в комнате.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Этот экран слишком старый для входа учителей.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Этой комнатой управляет модератор; учителя сейчас не могут войти.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Зал ожидания недоступен. Попробуйте позже.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Экран в комнате не ответил вовремя. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Не удалось войти. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Войти в комнату</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Вход…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Связь с экраном в комнате прервалась, и вы вышли из встречи. Подключитесь снова.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Экран комнаты не ответил. Проверьте, что он включён, и повторите попытку.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Экран комнаты не принял вызов. Повторите попытку.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Связь с экраном комнаты потеряна. Подключитесь снова, когда она восстановится.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Подключиться снова</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Экран комнаты %1 показывает новую идентичность. Сохранённая: %2. Сейчас: %3. Забудьте старую и подключайтесь, только если доверяете этому экрану.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Забыть и подключиться</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Вас удалили из зала ожидания встречи.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Вы вышли из зала ожидания, но служба встреч этого не подтвердила.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Ожидание допуска</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Вы в зале ожидания встречи (место для %n человека). Встреча начнётся здесь, как только вас впустят.</numerusform>
            <numerusform>Вы в зале ожидания встречи (места для %n человек). Встреча начнётся здесь, как только вас впустят.</numerusform>
            <numerusform>Вы в зале ожидания встречи (мест для %n человек). Встреча начнётся здесь, как только вас впустят.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Вы в зале ожидания встречи. Встреча начнётся здесь, как только вас впустят.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Вы показываете экран</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Вы в комнате</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Ваш экран показан в комнате</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Никто не показывает экран</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Показать экран</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Общие материалы</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Рисовать на экране</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Управлять экраном в комнате</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Экран в комнате не разрешил вам показывать</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Ожидание ответа экрана в комнате</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Показ вашего экрана приостановлен</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Микрофон: включён</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Микрофон: выключен</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Камера: включена</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Камера: выключена</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Рисовать на экране</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Инструменты рисования</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Введите PIN-код с экрана в комнате.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Неверный PIN-код. Введите PIN-код с экрана в комнате.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Звук компьютера: включён</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Звук компьютера: выключен</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Прокси применён: проверка соединения через него прошла успешно.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Прокси не применён: укажите его адрес и порт.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Прокси не применён: не удаётся загрузить сценарий настройки.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Прокси не применён: сценарий настройки недействителен.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Прокси не применён: он запрашивает имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Прокси не применён: он отклонил имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Прокси не применён: проверка соединения через него не удалась. Проверьте адрес и порт.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP-прокси</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Прокси SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Автоматическая настройка (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Системный прокси</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Адрес прокси</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Адрес сценария настройки</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Применить прокси</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Проверка прокси…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Экран в комнате отклонил управление.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Экран в комнате завершил управление.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Управление остановлено.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Управление остановлено из-за ошибки.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Экран в комнате отключился.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Остановить управление</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Удалённое управление экраном в комнате</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Зал может управлять этим компьютером</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>слева вверху</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>справа вверху</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>слева внизу</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>справа внизу</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>top</source>
        <translation>вверху</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>внизу</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>в центре</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Экран %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Экран %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Экраны в комнатах</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Сохранённых экранов комнат пока нет.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (идентификатор сеанса %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Идентификатор сеанса %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забыть</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Забыть %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Разрешить экрану в комнате управлять этим компьютером</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Плавное видео (больше кадров в секунду)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Наибольший размер видео</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Экраны в комнатах</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Аккаунт Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Вы вошли как %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Экраны комнат…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 кадров в секунду, если экран в комнате это поддерживает, иначе 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Видео передаётся с частотой %1 кадров в секунду: этот экран в комнате не поддерживает плавное видео</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Видео передаётся с частотой %1 кадров в секунду</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Микрофон, динамик и камера…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Общие материалы</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Поделиться файлом</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Сделать снимок экрана</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Другой файл ещё отправляется. Дождитесь его доставки, затем поделитесь этим.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Файл слишком большой, чтобы им поделиться.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Не удалось поделиться элементом.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Ссылками можно делиться только на веб-адреса.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (загрузка…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Не удаётся открыть эту ссылку.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Пока ничем не поделились. Поделитесь файлом или ссылкой со всеми в комнате.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Отправка %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Веб-адрес, которым нужно поделиться</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Поделиться ссылкой</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Выберите, что показать</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Экраны</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Передавать звук компьютера</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Подключение: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Экран показан: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не начато</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>отключено</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>подключение</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключено</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>отключение</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>на встрече</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>сбой</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>закрыто</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Звук компьютера</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Пересылаемый экран</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Пересылаемая камера</translation>
    </message>
    <message>
        <source>video</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>аудио</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, отправка)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, приём)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Данных о звонке пока нет.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Дорожки</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Не удалось загрузить обновление. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Загрузка обновления…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Доступна версия %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Это последняя версия.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Служба обновлений недоступна. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Доступна версия %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Загрузка обновления…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Не удалось загрузить обновление. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Обновление загружено; сейчас запускается установщик.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Версия %1 (сборка %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Установить обновление %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Добавить документ</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Экспорт в PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Не удалось выполнить экспорт</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Не удалось добавить изображение</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Перезагрузить страницу</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Снимок рабочего стола</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
