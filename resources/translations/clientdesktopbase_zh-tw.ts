<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>版本 %1（組建 %2）</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>使用下列程式庫製作，各自依其授權條款：</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>支援：%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>與會者</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1（你，正在簡報）</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1（你）</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1（正在簡報）</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>觀看直播嗎？</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>此工作階段 ID 屬於一場直播。要在瀏覽器中開啟嗎？</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>開啟直播</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1（預設）</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 已不存在，現在使用 %2。</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>無裝置</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>喇叭</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>找不到攝影機</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>停止攝影機預覽</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>攝影機預覽</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>你受邀進行簡報</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>稍後再說</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>會議已滿。請簡報者空出一個位置後再試一次。</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN 碼錯誤。請輸入教室顯示器上顯示的 PIN 碼。</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>你已在另一個視窗中加入此會議。</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>此教室不允許教師登入。</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>教室顯示器尚未就緒。請稍候再試。</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>無法建立連線。請檢查網路後再試一次。</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>無法連線到教室顯示器。請確認你們在同一個網路中。</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>沒有教室使用此工作階段 ID。請核對教室顯示器上的號碼。</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>此顯示器版本太舊，教師無法登入。</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>此教室由主持人管理，教師現在無法登入。</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>等候室無法使用，請稍後再試。</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>教室顯示器未及時回應，請再試一次。</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>加入失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>加入教室</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名稱</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>正在加入…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>與教室顯示器的通話已中斷，你已離開會議。請重新加入。</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>會議室顯示器沒有回應。請確認它已開啟，然後再試一次。</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>會議室顯示器沒有接聽通話。請再試一次。</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>與會議室顯示器的連線已中斷。恢復後請重新加入。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>重新加入</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>會議室顯示器 %1 顯示了新的身分。已記住：%2。現在：%3。只有在您信任此顯示器時，才忘記舊身分並加入。</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>忘記並加入</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>你已被移出會議的等候室。</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>你已離開等候室，但會議服務未確認。</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>正在等候准許進入</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>你在會議的等候室中（可容納 %n 人）。獲准進入後，會議將在此開始。</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>你在會議的等候室中。獲准進入後，會議將在此開始。</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>你正在簡報</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>你在教室中</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>你的螢幕正在教室中顯示</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>沒有人在簡報</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>分享的項目</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計資料</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>在螢幕上繪圖</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>控制教室顯示器</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>教室顯示器未允許你簡報</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>正在等待教室顯示器回應</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>你的畫面已暫停</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>麥克風：已開啟</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>麥克風：已關閉</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>攝影機：已開啟</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>攝影機：已關閉</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>在螢幕上繪圖</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>繪圖工具</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>輸入 PIN 碼</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>請輸入教室顯示器上顯示的 PIN 碼。</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN 碼錯誤。請輸入教室顯示器上顯示的 PIN 碼。</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>停止簡報</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>電腦聲音：已開啟</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>電腦聲音：已關閉</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>已套用代理伺服器：透過它的連線測試成功。</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>未套用代理伺服器：請填寫其位址和連接埠。</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>未套用代理伺服器：無法下載設定指令碼。</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>未套用代理伺服器：設定指令碼無效。</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>未套用代理伺服器：它要求使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>未套用代理伺服器：它拒絕了使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>未套用代理伺服器：透過它的連線測試失敗。請檢查位址和連接埠。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理伺服器</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP 代理伺服器</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 代理伺服器</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>自動設定 (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>系統代理伺服器</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>代理伺服器位址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>設定指令碼位址</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>套用代理伺服器</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>正在測試代理伺服器…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>教室顯示器拒絕了控制。</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>教室顯示器已結束控制。</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>控制已停止。</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>因發生問題，控制已停止。</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>教室顯示器已中斷連線。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>停止控制</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>遠端控制會議室顯示器</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>會議室可以控制這台電腦</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>螢幕 %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>螢幕 %1 — %2，%3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>教室顯示器</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>尚未記住任何會議室顯示器。</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1（工作階段 ID %2）</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>工作階段 ID %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>忘記</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>忘記 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>允許教室顯示器控制這台電腦</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>流暢影片（每秒更多影格）</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>最大影片尺寸</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>教室顯示器</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google 帳戶</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>已登入：%1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登入</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>會議室顯示器…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>教室顯示器支援時為每秒 30 影格，否則為 15 影格</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>影片正以每秒 %1 影格傳送：此教室顯示器不支援流暢影片</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>影片正以每秒 %1 影格傳送</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>麥克風、喇叭和攝影機…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>分享的項目</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>分享檔案</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>擷取螢幕畫面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>另一個檔案仍在傳送中。請等它送達後再分享此檔案。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>無法開啟該檔案。</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>檔案太大，無法分享。</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>無法分享該項目。</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>只能將網址作為連結分享。</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1（正在下載…）</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>無法開啟此連結。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>尚未分享任何內容。與會議室中的所有人分享檔案或連結。</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>正在傳送 %1：%2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>要分享的網址</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>分享連結</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>選擇要分享的內容</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>分享電腦聲音</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>簡報</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計資料</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>連線：%1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>螢幕分享：%1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>正在中斷連線</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>在會議中</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>電腦聲音</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>轉送的螢幕</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>轉送的攝影機</translation>
    </message>
    <message>
        <source>video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1（%2，傳送）</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1（%2，接收）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>尚無通話數據。</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>軌道</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>無法下載更新。請稍後再試。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>正在下載更新…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>已有版本 %1 可用。</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>這是最新版本。</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>無法連線至更新服務。請稍後再試。</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>已有版本 %1 可用。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>正在下載更新…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>無法下載更新。請稍後再試。</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>更新已下載；安裝程式正在啟動。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>版本 %1（組建 %2）</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>關於…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>安裝更新 %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>新增圖片</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>新增文件</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>匯出為 PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>匯出為 PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已儲存至 %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>無法新增圖片</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>新增頁面</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>重新載入頁面</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>桌面螢幕擷取畫面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
