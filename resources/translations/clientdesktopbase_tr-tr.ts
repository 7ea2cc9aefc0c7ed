<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Yayın izlensin mi?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Bu oturum kimliği bir yayına ait. Tarayıcıda açılsın mı?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Yayını aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Google ile oturum aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Sunum yapmaya davet edildiniz</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Sunum yap</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Toplantı dolu. Sunucudan birine yer açmasını isteyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN yanlış. Oda ekranında gösterilen PIN&apos;i girin.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Bu toplantıya başka bir pencereden zaten katıldınız.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Bu oda öğretmenlerin oturum açmasına izin vermiyor.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Oda ekranı hazır değil. Biraz bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Bağlantı kurulamadı. Ağınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Oda ekranına ulaşılamıyor. Aynı ağda olduğunuzu denetleyin.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Bu oturum kimliğine sahip bir oda yok. Oda ekranındaki numarayı denetleyin.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Bu ekran öğretmenlerin oturum açması için çok eski.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Bu odayı bir moderatör yönetiyor; öğretmenler şu anda oturum açamaz.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Bekleme odası kullanılamıyor. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Oda ekranı zamanında yanıt vermedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Katılım başarısız oldu. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Bir odaya katılın</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Oturum kimliği</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Katılınıyor…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Oda ekranıyla arama kesildi ve toplantıdan ayrıldınız. Yeniden katılın.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Oda ekranı yanıt vermedi. Açık olduğunu denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Oda ekranı aramayı kabul etmedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Oda ekranıyla bağlantı kesildi. Geri geldiğinde yeniden katılın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Yeniden katıl</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>%1 oda ekranı yeni bir kimlik gösteriyor. Hatırlanan: %2. Şimdi: %3. Eskisini unutup yalnızca bu ekrana güveniyorsanız katılın.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Unut ve katıl</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>Attendees</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Davet et</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>You are presenting</source>
        <translation>Sunum yapıyorsunuz</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Odadasınız</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Ekranınız odada gösteriliyor</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Kimse sunum yapmıyor</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Paylaşılan öğeler</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Ayrıl</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Ekrana çiz</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Oda ekranını denetle</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Oda ekranı sunum yapmanıza izin vermedi</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Oda ekranının yanıtı bekleniyor</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Ekranınız duraklatıldı</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Mikrofon: açık</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Mikrofon: kapalı</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Kamera: açık</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Kamera: kapalı</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Vurgulayıcı</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Oda ekranında gösterilen PIN&apos;i girin.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>PIN yanlış. Oda ekranında gösterilen PIN&apos;i girin.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Sunumu durdur</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Bilgisayar sesi: açık</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Bilgisayar sesi: kapalı</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Oda ekranı denetimi reddetti.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Oda ekranı denetimi sonlandırdı.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Denetim durduruldu.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Denetim bir sorun nedeniyle durdu.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Oda ekranının bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Denetimi durdur</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Oda ekranları</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Henüz hatırlanan bir oda ekranı yok.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (oturum kimliği %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Oturum kimliği %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Unut</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>%1 öğesini unut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Proxy yok</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>HTTP proxy</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>SOCKS 5 proxy</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Otomatik yapılandırma (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Sistem proxy&apos;si</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy adresi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Yapılandırma betiğinin adresi</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Proxy&apos;yi uygula</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>%1 güncellemesini yükle</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Oda ekranının bu bilgisayarı denetlemesine izin ver</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Akıcı video (saniyede daha çok kare)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>En büyük video boyutu</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Oda ekranları</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Hoparlör</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google hesabı</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 olarak oturum açıldı</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google ile oturum aç</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Oda ekranları…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Paylaşılan öğeler</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Bir dosya paylaş</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>A file is being sent…</source>
        <translation>Bir dosya gönderiliyor…</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Ekran görüntüsü al</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Ne paylaşacağınızı seçin</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Ekranlar</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Pencereler</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Bilgisayar sesini paylaş</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Sunum yap</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Bağlantı: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Ekran paylaşıldı: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
