<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>版本 %1（内部版本 %2）</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>使用以下库构建，各自遵循其许可证：</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>支持：%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1（你，正在演示）</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1（你）</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1（正在演示）</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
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
        <translation>观看直播吗？</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>此会话 ID 属于一场直播。要在浏览器中打开吗？</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>打开直播</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1（默认）</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 已不存在，现在使用 %2。</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>未找到摄像头</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>停止摄像头预览</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>摄像头预览</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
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
        <translation>你被邀请进行演示</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>会议已满。请让演示者腾出一个位置后重试。</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN 码错误。请输入教室显示屏上显示的 PIN 码。</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>你已在另一个窗口中加入此会议。</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>此教室不允许教师登录。</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>教室显示屏尚未就绪。请稍候再试。</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>无法建立连接。请检查网络后重试。</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>无法连接到教室显示屏。请确认你们在同一网络中。</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>没有教室使用此会话 ID。请核对教室显示屏上的号码。</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>此显示屏版本太旧，教师无法登录。</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>此教室由主持人管理，教师现在无法登录。</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>等候室不可用，请稍后再试。</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>教室显示屏未及时响应，请重试。</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>加入失败，请重试。</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>加入教室</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的姓名</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>会话 ID</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>与教室显示屏的通话已中断，你已离开会议。请重新加入。</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>会议室显示屏没有应答。请确认它已开启，然后重试。</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>会议室显示屏没有接听通话。请重试。</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>与会议室显示屏的连接已断开。恢复后请重新加入。</translation>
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
        <translation>会议室显示屏 %1 显示了新的身份。已记住：%2。现在：%3。只有在您信任此显示屏时，才忘记旧身份并加入。</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>忘记并加入</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>你已被移出会议的等候室。</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>你已离开等候室，但会议服务未确认。</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>正在等待准入</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>你在会议的等候室中（可容纳 %n 人）。获准进入后，会议将在此开始。</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>你在会议的等候室中。获准进入后，会议将在此开始。</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>你正在演示</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>你在教室中</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>你的屏幕正在教室中显示</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>没有人在演示</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共享内容</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>在屏幕上绘画</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>控制教室显示屏</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>教室显示屏未允许你演示</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>正在等待教室显示屏的回应</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>你的屏幕已暂停</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>麦克风：已开启</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>麦克风：已关闭</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>摄像头：已开启</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>摄像头：已关闭</translation>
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
        <translation>笔</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>在屏幕上绘画</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>绘图工具</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>输入 PIN 码</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>请输入教室显示屏上显示的 PIN 码。</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 码</translation>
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
        <translation>PIN 码错误。请输入教室显示屏上显示的 PIN 码。</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>停止演示</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>电脑声音：已开启</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>电脑声音：已关闭</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>已应用代理：通过代理的连接测试成功。</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>未应用代理：请填写其地址和端口。</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>未应用代理：无法下载配置脚本。</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>未应用代理：配置脚本无效。</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>未应用代理：它要求提供用户名和密码。</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>未应用代理：它拒绝了用户名和密码。</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>未应用代理：通过代理的连接测试失败。请检查地址和端口。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 代理</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>自动配置 (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>系统代理</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>代理地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>配置脚本地址</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>应用代理</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>正在测试代理…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>教室显示屏拒绝了控制。</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>教室显示屏已结束控制。</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>控制已停止。</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>因出现问题，控制已停止。</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>教室显示屏已断开连接。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>停止控制</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>远程控制会议室显示屏</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>会议室可以控制这台计算机</translation>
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
        <translation>中间</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>屏幕 %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>屏幕 %1 — %2，%3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>教室显示屏</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>尚未记住任何会议室显示屏。</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1（会话 ID %2）</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>会话 ID %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>忘记 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>允许教室显示屏控制这台电脑</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>流畅视频（每秒更多帧）</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>最大视频尺寸</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>教室显示屏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google 帐号</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>已登录：%1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>会议室显示屏…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>教室显示屏支持时为每秒 30 帧，否则为 15 帧</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>视频正以每秒 %1 帧发送：此教室显示屏不支持流畅视频</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>视频正以每秒 %1 帧发送</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>麦克风、扬声器和摄像头…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>共享内容</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>共享文件</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>另一个文件仍在发送中。请等它送达后再共享此文件。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>文件太大，无法共享。</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>无法共享该项目。</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>只能将网址作为链接共享。</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1（正在下载…）</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>无法打开此链接。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>尚未共享任何内容。与会议室中的所有人共享文件或链接。</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>正在发送 %1：%2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>要共享的网址</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>共享链接</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>选择要共享的内容</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>共享电脑声音</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>演示</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>连接：%1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>屏幕共享：%1</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>在会议中</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>电脑声音</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>转发的屏幕</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>转发的摄像头</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1（%2，发送）</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1（%2，接收）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>暂无通话数据。</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>轨道</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>无法下载更新。请稍后再试。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>版本 %1 可用。</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>这是最新版本。</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>无法连接更新服务。请稍后再试。</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>版本 %1 可用。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>无法下载更新。请稍后再试。</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>更新已下载；安装程序正在启动。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>版本 %1（内部版本 %2）</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>安装更新 %1</translation>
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
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>添加文档</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>导出为 PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>无法添加图片</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>新建页面</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>重新加载页面</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>桌面截图</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
