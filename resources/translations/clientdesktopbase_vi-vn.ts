<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Giới thiệu về %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Phiên bản %1 (bản dựng %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Được xây dựng bằng các thư viện sau, mỗi thư viện theo giấy phép riêng:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Hỗ trợ: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Người tham dự</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (bạn, đang trình bày)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (bạn)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (đang trình bày)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Mời</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Xem buổi phát?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Mã phiên này thuộc về một buổi phát. Mở trong trình duyệt?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Mở buổi phát</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (mặc định)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 không còn nữa; hiện đang dùng %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>không có thiết bị</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Loa</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Không tìm thấy camera</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Dừng xem trước camera</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Xem trước camera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Đăng nhập bằng Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Bạn được mời trình bày</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Trình bày</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Cuộc họp đã đầy. Hãy nhờ người trình bày để một người rời đi rồi thử lại.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Mã PIN sai. Hãy nhập mã PIN hiển thị trên màn hình phòng.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Bạn đã ở trong cuộc họp này từ một cửa sổ khác.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Phòng này không cho phép giáo viên đăng nhập.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Màn hình phòng chưa sẵn sàng. Hãy chờ một lát rồi thử lại.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Không thể thiết lập kết nối. Hãy kiểm tra mạng rồi thử lại.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Không thể kết nối với màn hình phòng. Hãy kiểm tra bạn có cùng mạng không.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Không có phòng nào có mã phiên này. Hãy kiểm tra số trên màn hình phòng.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Màn hình này quá cũ để giáo viên đăng nhập.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Người điều phối đang quản lý phòng này; giáo viên chưa thể đăng nhập lúc này.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Phòng chờ không khả dụng. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Màn hình phòng không trả lời kịp. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Không tham gia được. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Tham gia một phòng</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Mã phiên</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Đang tham gia…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Cuộc gọi với màn hình phòng đã bị gián đoạn và bạn đã rời cuộc họp. Hãy tham gia lại.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Màn hình phòng không trả lời. Hãy kiểm tra màn hình đã bật rồi thử lại.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Màn hình phòng không nhận cuộc gọi. Hãy thử lại.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Đã mất kết nối với màn hình phòng. Hãy tham gia lại khi kết nối trở lại.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Tham gia lại</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Màn hình phòng %1 hiển thị một danh tính mới. Đã ghi nhớ: %2. Hiện tại: %3. Chỉ quên danh tính cũ và tham gia nếu bạn tin tưởng màn hình này.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Quên và tham gia</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Bạn đã bị đưa ra khỏi phòng chờ của cuộc họp.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Bạn đã rời phòng chờ, nhưng dịch vụ cuộc họp không xác nhận việc này.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Đang chờ được cho vào</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Bạn đang ở phòng chờ của cuộc họp (đủ chỗ cho %n người). Cuộc họp sẽ bắt đầu tại đây ngay khi bạn được cho vào.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Bạn đang ở phòng chờ của cuộc họp. Cuộc họp sẽ bắt đầu tại đây ngay khi bạn được cho vào.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Rời phòng</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Bạn đang trình bày</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Bạn đang ở trong phòng</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Màn hình của bạn đang hiển thị trong phòng</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Không ai đang trình bày</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Mục đã chia sẻ</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Rời phòng</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Vẽ trên màn hình</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Điều khiển màn hình phòng</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Màn hình phòng không cho phép bạn trình bày</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Đang chờ màn hình phòng trả lời</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Màn hình của bạn đang tạm dừng</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Micrô: bật</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Micrô: tắt</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Camera: bật</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Camera: tắt</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Bút đánh dấu</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Vẽ trên màn hình</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Công cụ vẽ</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Nhập mã PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Hãy nhập mã PIN hiển thị trên màn hình phòng.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Mã PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Mã PIN sai. Hãy nhập mã PIN hiển thị trên màn hình phòng.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Dừng trình bày</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Âm thanh máy tính: bật</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Âm thanh máy tính: tắt</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Bật</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Đã áp dụng proxy: kiểm tra kết nối qua proxy đã thành công.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Chưa áp dụng proxy: hãy điền địa chỉ và cổng của proxy.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Chưa áp dụng proxy: không tải được tập lệnh cấu hình.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Chưa áp dụng proxy: tập lệnh cấu hình không hợp lệ.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Chưa áp dụng proxy: proxy yêu cầu tên người dùng và mật khẩu.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Chưa áp dụng proxy: proxy đã từ chối tên người dùng và mật khẩu.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Chưa áp dụng proxy: kiểm tra kết nối qua proxy không thành công. Hãy kiểm tra địa chỉ và cổng.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Không dùng proxy</translation>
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
        <translation>Cấu hình tự động (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Proxy hệ thống</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Địa chỉ tập lệnh cấu hình</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Áp dụng proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Đang kiểm tra proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Màn hình phòng đã từ chối điều khiển.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Màn hình phòng đã kết thúc điều khiển.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Đã dừng điều khiển.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Đã dừng điều khiển do có sự cố.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Màn hình phòng đã ngắt kết nối.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Dừng điều khiển</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Điều khiển từ xa màn hình phòng họp</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Phòng có thể điều khiển máy tính này</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>trên cùng bên trái</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>trên cùng bên phải</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>dưới cùng bên trái</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>dưới cùng bên phải</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bên trái</translation>
    </message>
    <message>
        <source>right</source>
        <translation>bên phải</translation>
    </message>
    <message>
        <source>top</source>
        <translation>trên cùng</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>dưới cùng</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>ở giữa</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Màn hình %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Màn hình %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Màn hình phòng</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Chưa ghi nhớ màn hình phòng nào.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (mã phiên %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Mã phiên %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Quên</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Quên %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Cho phép màn hình phòng điều khiển máy tính này</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Video mượt (nhiều khung hình mỗi giây hơn)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Kích thước video lớn nhất</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Màn hình phòng</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Tài khoản Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Đã đăng nhập với %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Đăng nhập bằng Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Màn hình phòng…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 khung hình mỗi giây nếu màn hình phòng hỗ trợ, nếu không thì 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Video đang được gửi với %1 khung hình mỗi giây: màn hình phòng này không hỗ trợ video mượt</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Video đang được gửi với %1 khung hình mỗi giây</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Micrô, loa và camera…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Mục đã chia sẻ</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Chia sẻ tệp</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Một tệp khác vẫn đang được gửi. Hãy đợi đến khi tệp đó đến nơi rồi chia sẻ tệp này.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Không thể mở tệp.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Tệp quá lớn để chia sẻ.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Không thể chia sẻ mục này.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Chỉ có thể chia sẻ địa chỉ web dưới dạng liên kết.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (đang tải xuống…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Không thể mở liên kết này.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Chưa có gì được chia sẻ. Hãy chia sẻ một tệp hoặc liên kết với mọi người trong phòng.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Đang gửi %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Địa chỉ web cần chia sẻ</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Chia sẻ liên kết</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Chọn nội dung để chia sẻ</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Chia sẻ âm thanh máy tính</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Trình bày</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Kết nối: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Đã chia sẻ màn hình: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>chưa bắt đầu</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>đã ngắt kết nối</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>đang kết nối</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>đã kết nối</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>đang ngắt kết nối</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>trong cuộc họp</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>thất bại</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>đã đóng</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>không rõ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Âm thanh máy tính</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Màn hình chuyển tiếp</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Camera chuyển tiếp</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>âm thanh</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, gửi đi)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, nhận về)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Chưa có số liệu từ cuộc gọi.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Các luồng</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Không tải được bản cập nhật. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Đang tải bản cập nhật…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Đã có phiên bản %1.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Cài đặt bản cập nhật</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Đây là phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Không thể kết nối dịch vụ cập nhật. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Đã có phiên bản %1.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Đang tải bản cập nhật…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Không tải được bản cập nhật. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Đã tải bản cập nhật; trình cài đặt đang khởi động.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Phiên bản %1 (bản dựng %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Giới thiệu…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Cài đặt bản cập nhật %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Thêm hình ảnh</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Thêm tài liệu</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Xuất dưới dạng PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Xuất dưới dạng PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Đã lưu vào %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Xuất không thành công</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Không thể thêm hình ảnh</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Trang mới</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Tải lại trang</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Ảnh chụp màn hình nền</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
</TS>
