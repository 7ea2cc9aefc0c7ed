<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Sürüm %1 (derleme %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Her biri kendi lisansı altında olan şu kitaplıklarla yapılmıştır:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Destek: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (siz, sunuyorsunuz)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (siz)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (sunuyor)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Davet et</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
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
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (varsayılan)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 artık yok; şimdi %2 kullanılıyor.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>aygıt yok</translation>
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
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kamera bulunamadı</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Kamera önizlemesini durdur</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kamera önizlemesi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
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
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Toplantının bekleme odasından çıkarıldınız.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Bekleme odasından ayrıldınız, ancak toplantı hizmeti bunu onaylamadı.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>İçeri alınmayı bekliyorsunuz</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Toplantının bekleme odasındasınız (%n kişilik yer var). İçeri alınır alınmaz toplantı burada başlayacak.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Toplantının bekleme odasındasınız. İçeri alınır alınmaz toplantı burada başlayacak.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Ayrıl</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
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
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz tahta</translation>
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
    <message>
        <source>Draw on screen</source>
        <translation>Ekrana çiz</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Çizim araçları</translation>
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
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy uygulandı: onun üzerinden bağlantı testi başarılı oldu.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy uygulanmadı: adresini ve bağlantı noktasını girin.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy uygulanmadı: yapılandırma betiği indirilemiyor.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy uygulanmadı: yapılandırma betiği geçerli değil.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy uygulanmadı: kullanıcı adı ve parola istiyor.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy uygulanmadı: kullanıcı adını ve parolayı reddetti.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy uygulanmadı: onun üzerinden bağlantı testi başarısız oldu. Adresi ve bağlantı noktasını denetleyin.</translation>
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
        <source>Testing the proxy…</source>
        <translation>Proxy test ediliyor…</translation>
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
    <message>
        <source>Remote control of the room display</source>
        <translation>Oda ekranının uzaktan kontrolü</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Oda bu bilgisayarı kontrol edebilir</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>sol üst</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>sağ üst</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>sol alt</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>sağ alt</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>top</source>
        <translation>üst</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Ekran %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Ekran %1 — %2, %3×%4</translation>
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
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>Oda ekranı destekliyorsa saniyede 30 kare, aksi hâlde 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video saniyede %1 kareyle gönderiliyor: bu oda ekranı akıcı videoyu desteklemiyor</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video saniyede %1 kareyle gönderiliyor</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Mikrofon, hoparlör ve kamera…</translation>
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
        <source>Take a screen shot</source>
        <translation>Ekran görüntüsü al</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Başka bir dosya hâlâ gönderiliyor. Ulaşmasını bekleyin, sonra bunu paylaşın.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Dosya açılamıyor.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Dosya paylaşmak için çok büyük.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Öğe paylaşılamadı.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Bağlantı olarak yalnızca web adresleri paylaşılabilir.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (indiriliyor…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Bu bağlantı açılamıyor.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Henüz hiçbir şey paylaşılmadı. Odadaki herkesle bir dosya veya bağlantı paylaşın.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>%1 gönderiliyor: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Paylaşılacak web adresi</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Bağlantıyı paylaş</translation>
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
    <message>
        <source>not started</source>
        <translation>başlatılmadı</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>bağlantı kesildi</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>bağlanıyor</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>bağlandı</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>bağlantı kesiliyor</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>toplantıda</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>kapatıldı</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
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
        <source>Computer sound</source>
        <translation>Bilgisayar sesi</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>İletilen ekran</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>İletilen kamera</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>ses</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, gönderilen)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, alınan)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Görüşmeden henüz veri yok.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>İzler</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Güncelleme indirilemedi. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Güncelleme indiriliyor…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>%1 sürümü kullanılabilir.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Güncellemeyi yükle</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Bu en yeni sürüm.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Güncelleme hizmetine ulaşılamıyor. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>%1 sürümü kullanılabilir.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Güncelleme indiriliyor…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Güncelleme indirilemedi. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Güncelleme indirildi; yükleyicisi şimdi başlıyor.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Sürüm %1 (derleme %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Hakkında…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>%1 güncellemesini yükle</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz tahta</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Belge ekle</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>PNG olarak dışa aktar</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 konumuna kaydedildi</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Dışa aktarma başarısız oldu</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Resim eklenemedi</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Yeni sayfa</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Sayfayı yeniden yükle</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Masaüstü ekran görüntüsü</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
