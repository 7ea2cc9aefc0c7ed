<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Про програму %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Версія %1 (збірка %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Створено з використанням цих бібліотек, кожна за власною ліцензією:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Підтримка: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (ви, показуєте)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (ви)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (показує)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Запросити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Дивитися трансляцію?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Цей ID сеансу належить трансляції. Відкрити її в браузері?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Відкрити трансляцію</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (типовий)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Пристрою %1 більше немає; тепер використовується %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>немає пристрою</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Динамік</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камеру не знайдено</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Зупинити попередній перегляд камери</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Попередній перегляд камери</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Увійти через Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Вас запрошують показати екран</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Зустріч заповнена. Попросіть ведучого звільнити місце та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Неправильний PIN-код. Введіть PIN-код з екрана в кімнаті.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Ви вже берете участь у цій зустрічі з іншого вікна.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Ця кімната не дозволяє вхід учителів.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Екран у кімнаті не готовий. Зачекайте трохи та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Не вдалося встановити з’єднання. Перевірте мережу та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Екран у кімнаті недоступний. Перевірте, що ви в тій самій мережі.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Немає кімнати з таким ID сеансу. Перевірте номер на екрані в кімнаті.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Цей екран застарий для входу вчителів.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Цією кімнатою керує модератор; вчителі зараз не можуть увійти.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Зала очікування недоступна. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Екран у кімнаті не відповів вчасно. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Не вдалося увійти. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Увійти до кімнати</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Вхід…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Зв’язок з екраном у кімнаті перервався, і ви вийшли із зустрічі. Приєднайтеся знову.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Екран кімнати не відповів. Перевірте, що він увімкнений, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Екран кімнати не прийняв виклик. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Зв’язок з екраном кімнати втрачено. Приєднайтеся знову, коли він відновиться.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Приєднатися знову</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Екран кімнати %1 показує нову ідентичність. Збережена: %2. Зараз: %3. Забудьте стару й приєднуйтеся, лише якщо довіряєте цьому екрану.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Забути й приєднатися</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Вас видалили із зали очікування зустрічі.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Ви вийшли із зали очікування, але служба зустрічей цього не підтвердила.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Очікування на допуск</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Ви в залі очікування зустрічі (місце для %n особи). Зустріч почнеться тут, щойно вас впустять.</numerusform>
            <numerusform>Ви в залі очікування зустрічі (місця для %n осіб). Зустріч почнеться тут, щойно вас впустять.</numerusform>
            <numerusform>Ви в залі очікування зустрічі (місць для %n осіб). Зустріч почнеться тут, щойно вас впустять.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Ви в залі очікування зустрічі. Зустріч почнеться тут, щойно вас впустять.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Ви показуєте екран</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Ви в кімнаті</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Ваш екран показано в кімнаті</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Ніхто не показує екран</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Показати екран</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Спільні матеріали</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Малювати на екрані</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Керувати екраном у кімнаті</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Екран у кімнаті не дозволив вам показувати</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Очікування відповіді екрана в кімнаті</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Показ вашого екрана призупинено</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Мікрофон: увімкнено</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Мікрофон: вимкнено</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Камера: увімкнено</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Камера: вимкнено</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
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
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Малювати на екрані</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Інструменти малювання</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Введіть PIN-код</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Введіть PIN-код з екрана в кімнаті.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Неправильний PIN-код. Введіть PIN-код з екрана в кімнаті.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Зупинити показ</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Звук комп’ютера: увімкнено</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Звук комп’ютера: вимкнено</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Увімкнути</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Проксі застосовано: перевірка з&apos;єднання через нього пройшла успішно.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Проксі не застосовано: вкажіть його адресу та порт.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Проксі не застосовано: не вдається завантажити сценарій налаштування.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Проксі не застосовано: сценарій налаштування недійсний.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Проксі не застосовано: він вимагає ім&apos;я користувача та пароль.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Проксі не застосовано: він відхилив ім&apos;я користувача та пароль.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Проксі не застосовано: перевірка з&apos;єднання через нього не вдалася. Перевірте адресу та порт.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Проксі</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без проксі</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP-проксі</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Проксі SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Автоматичне налаштування (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Системний проксі</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Адреса проксі</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Адреса сценарію налаштування</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Застосувати проксі</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Перевірка проксі…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Екран у кімнаті відхилив керування.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Екран у кімнаті завершив керування.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Керування зупинено.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Керування зупинено через помилку.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Екран у кімнаті від’єднався.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Зупинити керування</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Віддалене керування екраном у кімнаті</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Зала може керувати цим комп’ютером</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>ліворуч угорі</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>праворуч угорі</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>ліворуч унизу</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>праворуч унизу</translation>
    </message>
    <message>
        <source>left</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>top</source>
        <translation>угорі</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>унизу</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>у центрі</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Екран %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Екран %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Екрани в кімнатах</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Збережених екранів кімнат ще немає.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (ідентифікатор сеансу %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Ідентифікатор сеансу %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забути</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Забути %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Дозволити екрану в кімнаті керувати цим комп’ютером</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Плавне відео (більше кадрів за секунду)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Найбільший розмір відео</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Екрани в кімнатах</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Обліковий запис Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Ви ввійшли як %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Увійти через Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Екрани кімнат…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 кадрів за секунду, якщо екран у кімнаті це підтримує, інакше 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Відео надсилається з частотою %1 кадрів за секунду: цей екран у кімнаті не підтримує плавне відео</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Відео надсилається з частотою %1 кадрів за секунду</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Мікрофон, динамік і камера…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Спільні матеріали</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Поділитися файлом</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Зробити знімок екрана</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Інший файл ще надсилається. Зачекайте, доки він надійде, а потім поділіться цим.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Не вдається відкрити файл.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Файл завеликий, щоб ним поділитися.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Не вдалося поділитися елементом.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Посиланнями можна ділитися лише на вебадреси.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (завантаження…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Не вдається відкрити це посилання.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Поки нічим не поділилися. Поділіться файлом або посиланням з усіма в кімнаті.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Надсилання %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Вебадреса, якою слід поділитися</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Поділитися посиланням</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Виберіть, що показати</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Екрани</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Вікна</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Передавати звук комп’ютера</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показати</translation>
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
        <translation>З’єднання: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Екран показано: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не розпочато</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>від'єднано</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>з'єднання</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>з'єднано</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>від'єднання</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>на зустрічі</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>збій</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>закрито</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Звук комп'ютера</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Пересланий екран</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Переслана камера</translation>
    </message>
    <message>
        <source>video</source>
        <translation>відео</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>аудіо</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, надсилання)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, отримання)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Даних про дзвінок ще немає.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Доріжки</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Не вдалося завантажити оновлення. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Завантаження оновлення…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Доступна версія %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Встановити оновлення</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Це найновіша версія.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Служба оновлень недоступна. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Доступна версія %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Завантаження оновлення…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Не вдалося завантажити оновлення. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Оновлення завантажено; зараз запускається інсталятор.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Версія %1 (збірка %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Про програму…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Установити оновлення %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Додати документ</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Експортувати в PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Експортувати в PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Збережено в %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Не вдалося експортувати</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Не вдалося додати зображення</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Нова сторінка</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Перезавантажити сторінку</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Знімок робочого столу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
