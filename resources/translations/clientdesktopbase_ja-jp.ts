<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>バージョン %1 (ビルド %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>以下のライブラリを使用しています (それぞれ独自のライセンスに基づきます):</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>サポート: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (あなた、発表中)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (あなた)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (発表中)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>配信を見ますか?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>このセッション ID は配信のものです。ブラウザーで開きますか?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>配信を開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (既定)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 が見つからなくなったため、%2 を使用しています。</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>カメラのプレビューを停止</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>カメラのプレビュー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Google でサインイン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>発表に招待されました</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>発表</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>会議が満員です。発表者に空きを作ってもらってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN が違います。部屋のディスプレイに表示された PIN を入力してください。</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>別のウィンドウからすでにこの会議に参加しています。</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>この部屋では教員としてサインインできません。</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>部屋のディスプレイの準備ができていません。少し待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>接続できませんでした。ネットワークを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>部屋のディスプレイに接続できません。同じネットワークにいるか確認してください。</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>このセッション ID の部屋はありません。部屋のディスプレイの番号を確認してください。</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>このディスプレイは古いため、教員としてサインインできません。</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>この部屋はモデレーターが管理しています。今は教員としてサインインできません。</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>待合室は利用できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>部屋のディスプレイが時間内に応答しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>参加できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>部屋に参加</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>参加中…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>部屋のディスプレイとの通話が切断されたため、会議から退出しました。もう一度参加してください。</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>会議室のディスプレイが応答しませんでした。電源が入っていることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>会議室のディスプレイが通話を受けませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>会議室のディスプレイとの接続が失われました。復旧したら再参加してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>再参加</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>会議室のディスプレイ %1 が新しい ID を示しています。記憶済み: %2。現在: %3。このディスプレイを信頼できる場合にのみ、古い ID を削除して参加してください。</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>削除して参加</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>会議の待合室から外されました。</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>待合室から退出しましたが、会議サービスから確認がありませんでした。</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>入室の許可を待っています</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>会議の待合室にいます (定員 %n 人)。入室が許可されると、ここで会議が始まります。</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>会議の待合室にいます。入室が許可されると、ここで会議が始まります。</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>発表中です</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>部屋に参加しています</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>あなたの画面が部屋に表示されています</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>発表している人はいません</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共有アイテム</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>画面に書き込む</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>部屋のディスプレイを操作</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>部屋のディスプレイが発表を許可しませんでした</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>部屋のディスプレイの応答を待っています</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>画面は一時停止中です</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>マイク: オン</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>マイク: オフ</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>カメラ: オン</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>カメラ: オフ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>画面に書き込む</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>描画ツール</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>PIN を入力</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>部屋のディスプレイに表示された PIN を入力してください。</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN が違います。部屋のディスプレイに表示された PIN を入力してください。</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>発表を停止</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>コンピューターの音声: オン</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>コンピューターの音声: オフ</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>プロキシを適用しました: プロキシ経由の接続テストに成功しました。</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>プロキシは適用されていません: アドレスとポートを入力してください。</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>プロキシは適用されていません: 設定スクリプトをダウンロードできません。</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>プロキシは適用されていません: 設定スクリプトが正しくありません。</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>プロキシは適用されていません: ユーザー名とパスワードが必要です。</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>プロキシは適用されていません: ユーザー名とパスワードが拒否されました。</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>プロキシは適用されていません: プロキシ経由の接続テストに失敗しました。アドレスとポートを確認してください。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP プロキシ</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 プロキシ</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>自動構成 (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>システムのプロキシ</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>プロキシのアドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>構成スクリプトのアドレス</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>プロキシを適用</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>プロキシをテストしています…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>部屋のディスプレイが操作を拒否しました。</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>部屋のディスプレイが操作を終了しました。</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>操作を停止しました。</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>問題が発生したため操作を停止しました。</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>部屋のディスプレイとの接続が切れました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>操作を停止</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>会議室ディスプレイのリモート操作</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>会議室がこのコンピューターを操作できます</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>画面 %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>画面 %1 — %2、%3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>部屋のディスプレイ</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>記憶されている会議室のディスプレイはまだありません。</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (セッション ID %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>セッション ID %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>部屋のディスプレイにこのコンピューターの操作を許可する</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>なめらかな映像 (1 秒あたりのフレーム数を増やす)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>最大の映像サイズ</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>部屋のディスプレイ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google アカウント</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 としてサインイン中</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google でサインイン</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>会議室のディスプレイ…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>部屋のディスプレイが対応していれば 1 秒あたり 30 フレーム、それ以外は 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>映像は 1 秒あたり %1 フレームで送信されています: この部屋のディスプレイはなめらかな映像に対応していません</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>映像は 1 秒あたり %1 フレームで送信されています</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>マイク、スピーカー、カメラ…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>共有アイテム</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>ファイルを共有</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>スクリーンショットを撮る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>別のファイルを送信中です。届くまで待ってから、このファイルを共有してください。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>ファイルが大きすぎて共有できません。</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>項目を共有できませんでした。</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>リンクとして共有できるのはWebアドレスだけです。</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (ダウンロード中…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>このリンクは開けません。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>まだ何も共有されていません。ファイルやリンクを部屋の全員と共有しましょう。</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>%1 を送信中: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>共有するWebアドレス</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>リンクを共有</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>共有する内容を選択</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>コンピューターの音声を共有</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>発表</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>接続: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>画面共有: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>切断中</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>会議中</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>コンピューターの音声</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>転送された画面</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>転送されたカメラ</translation>
    </message>
    <message>
        <source>video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1（%2、送信）</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1（%2、受信）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>通話の数値はまだありません。</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>更新をダウンロードできませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>更新をダウンロードしています…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>バージョン %1 を利用できます。</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>更新をインストール</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>これは最新バージョンです。</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>更新サービスに接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>バージョン %1 を利用できます。</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>更新をダウンロードしています…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>更新をダウンロードできませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>更新をダウンロードしました。インストーラーを起動します。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>バージョン %1 (ビルド %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>バージョン情報…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>アップデート %1 をインストール</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>ドキュメントを追加</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF としてエクスポート</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>PNG としてエクスポート</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>画像を追加できませんでした</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>新しいページ</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>ページを再読み込み</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>デスクトップのスクリーンショット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
