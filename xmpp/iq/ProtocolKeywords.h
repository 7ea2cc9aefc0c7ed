/*
 * Holds text constants and no logic: code that builds or reads a JSON message takes a key, subject
 * or value from here in place of a literal, so a mistyped name fails to compile. The nested
 * namespaces separate roles, and one identifier can carry different text in two of them, so check
 * the group before using it. The variables are inline, so all source files that include the header
 * share one object per constant. Renaming a constant stays within the program, while changing its
 * text changes the messages themselves.
 */
#pragma once

#include <QString>

// The vocabulary of the JSON signalling messages: subjects, keys and the
// enumerated values that travel in them. A text that serves several roles has
// one constant per role; readers compare by text, so equal constants are
// interchangeable. The IQ classes spell their element and attribute names
// themselves and do not use these.

namespace xmpp::iq::keywords {

// Addressing and envelope: who a message is from, for and about, and its ids.
namespace envelope {
// C++ names cannot hold a hyphen, so the identifier drops it and the text keeps it. No fixed rule
// leads from one to the other: trackId below has no hyphen in its text.
inline const QString adminReceiver = QStringLiteral("admin-receiver");
inline const QString uid = QStringLiteral("uid");
inline const QString id = QStringLiteral("id");
inline const QString trackId = QStringLiteral("trackId");
inline const QString subject = QStringLiteral("subject");
// The same text also names the kind of a negotiation, a media device and a proxy in later groups,
// so a reader must know which object it is in before interpreting the value.
inline const QString type = QStringLiteral("type");
inline const QString callId = QStringLiteral("callId");
inline const QString uuid = QStringLiteral("uuid");
inline const QString mediaStreamId = QStringLiteral("mediaStreamId");
inline const QString meetingId = QStringLiteral("meetingId");
// Equal to meetingId above, so both name the same slot in a JSON object: writing one after the
// other leaves a single entry with the later value.
inline const QString connectMeetingId = QStringLiteral("meetingId");
inline const QString channel = QStringLiteral("channel");
inline const QString pin = QStringLiteral("pin");
inline const QString body = QStringLiteral("body");
inline const QString node = QStringLiteral("node");
// Differs from node by one letter, and a lookup with one does not find the other.
inline const QString nodes = QStringLiteral("nodes");
inline const QString branding = QStringLiteral("branding");
inline const QString name = QStringLiteral("name");
inline const QString reason = QStringLiteral("reason");
// from and source are different texts, as are to, dest and target, so none of them can stand in
// for another.
inline const QString from = QStringLiteral("from");
inline const QString source = QStringLiteral("source");
inline const QString to = QStringLiteral("to");
inline const QString dest = QStringLiteral("dest");
inline const QString target = QStringLiteral("target");
} // namespace envelope

// Participant node keys and per-message state.
namespace node {
inline const QString width = QStringLiteral("width");
inline const QString height = QStringLiteral("height");
inline const QString audioLabel = QStringLiteral("audioLabel");
inline const QString cameraLabel = QStringLiteral("cameraLabel");
inline const QString screenLabel = QStringLiteral("screenLabel");
inline const QString onoff = QStringLiteral("onoff");
// This text is a prefix of mutedMic, mutedScreen and the media group's muted, so compare whole
// strings and not beginnings.
inline const QString mute = QStringLiteral("mute");
inline const QString activate = QStringLiteral("activate");
inline const QString inform = QStringLiteral("inform");
// A camel-case key; subject::activeDisplay has the text active-display. Taking the constant from
// the wrong group still compiles, but the comparison is then false.
inline const QString activeDisplay = QStringLiteral("activeDisplay");
inline const QString mutedMic = QStringLiteral("mutedMic");
// Hyphenated, like teacher-credentials and connection-status below; the other keys of this group
// have no hyphen.
inline const QString touchbackControl = QStringLiteral("touchback-control");
inline const QString mutedScreen = QStringLiteral("mutedScreen");
inline const QString token = QStringLiteral("token");
inline const QString teacherCredentials = QStringLiteral("teacher-credentials");
inline const QString teacher = QStringLiteral("teacher");
inline const QString connectionStatus = QStringLiteral("connection-status");
inline const QString presentation = QStringLiteral("presentation");
inline const QString viewingActiveDisplay = QStringLiteral("viewingActiveDisplay");
inline const QString kavoraVersion = QStringLiteral("kavoraVersion");
inline const QString deviceType = QStringLiteral("deviceType");
// Both final letters are capitals. String comparison is case sensitive, so deviceOs would be
// another key.
inline const QString deviceOS = QStringLiteral("deviceOS");
inline const QString receiver = QStringLiteral("receiver");
inline const QString view = QStringLiteral("view");
inline const QString rotate = QStringLiteral("rotate");
// This is the node key. The first message of a direct connection uses
// localSubscription::localSubscription, whose text is local-subscription.
inline const QString localSubscription = QStringLiteral("localSubscription");
inline const QString state = QStringLiteral("state");
// All lower case, unlike fileId and fileSize in later groups.
inline const QString filename = QStringLiteral("filename");
inline const QString angle = QStringLiteral("angle");
inline const QString stream = QStringLiteral("stream");
inline const QString sender = QStringLiteral("sender");
inline const QString flavour = QStringLiteral("flavour");
inline const QString localConnection = QStringLiteral("localConnection");
inline const QString webSocket = QStringLiteral("webSocket");
} // namespace node

// File transfer over a call.
namespace fileTransfer {
// The five actions here also exist in the subject group under the same identifiers, but hyphenated
// there: this one is sendFile, while subject::sendFile is send-file. A text from one set does not
// match the other.
inline const QString sendFile = QStringLiteral("sendFile");
inline const QString acceptFile = QStringLiteral("acceptFile");
inline const QString rejectFile = QStringLiteral("rejectFile");
inline const QString cancelSendFile = QStringLiteral("cancelSendFile");
inline const QString cancelReceiveFile = QStringLiteral("cancelReceiveFile");
inline const QString fileId = QStringLiteral("fileId");
} // namespace fileTransfer

// Presentation messages.
namespace presentation {
inline const QString success = QStringLiteral("success");
inline const QString message = QStringLiteral("message");
// PresentationIq has attributes with the texts message, presentationId, quality and share-audio,
// written there as separate literals, so a change here leaves the XML form as it was.
inline const QString presentationId = QStringLiteral("presentationId");
inline const QString presentation = QStringLiteral("presentation");
inline const QString quality = QStringLiteral("quality");
inline const QString shareAudio = QStringLiteral("share-audio");
// A key of its own beside quality; a value stored under one is not found under the other.
inline const QString videoQuality = QStringLiteral("video-quality");
} // namespace presentation

// The capabilities question and answer.
namespace capabilities {
// The question and its answer differ in the prefix, get- against result-, so the answer's text
// cannot be formed by adding an ending as it can for the device commands.
inline const QString getCapabilities = QStringLiteral("get-capabilities");
inline const QString resultCapabilities = QStringLiteral("result-capabilities");
inline const QString pinEnabled = QStringLiteral("pinEnabled");
inline const QString maxUsers = QStringLiteral("maxUsers");
// The permission group has realTimeMediaStatsEnabled, with Media in the middle. They are two keys,
// and a lookup with one misses the other.
inline const QString realTimeStatsEnabled = QStringLiteral("realTimeStatsEnabled");
} // namespace capabilities

// Device kinds.
namespace deviceKind {
inline const QString desktop = QStringLiteral("desktop");
inline const QString mobile = QStringLiteral("mobile");
} // namespace deviceKind

// The "to" value that addresses every participant.
namespace address {
inline const QString all = QStringLiteral("all");
} // namespace address

// The first message of a direct connection and the states of its answer.
namespace localSubscription {
inline const QString localSubscription = QStringLiteral("local-subscription");
// The refusals use underscores where the subject above has a hyphen, so wrong-credentials would
// match none of them.
inline const QString wrongCredentials = QStringLiteral("wrong_credentials");
inline const QString wrongMeetingId = QStringLiteral("wrong_meeting_id");
inline const QString wrongFlavour = QStringLiteral("wrong_flavour");
inline const QString ok = QStringLiteral("ok");
} // namespace localSubscription

// Message subjects ("candidate", "offer" and "answer" are the negotiation types).
namespace subject {
// Compare subjects as whole texts: connect is also the beginning of connected_to_kavora and
// connection-refused, and a prefix test would take those for this one.
inline const QString connect = QStringLiteral("connect");
inline const QString disconnect = QStringLiteral("disconnect");
inline const QString negotiating = QStringLiteral("negotiating");
inline const QString candidate = QStringLiteral("candidate");
inline const QString offer = QStringLiteral("offer");
inline const QString answer = QStringLiteral("answer");
inline const QString callUp = QStringLiteral("call-up");
inline const QString acceptCall = QStringLiteral("accept-call");
inline const QString hangUp = QStringLiteral("hang-up");
inline const QString trackUuid = QStringLiteral("track-uuid");
inline const QString presence = QStringLiteral("presence");
inline const QString dump = QStringLiteral("dump");
inline const QString dumped = QStringLiteral("dumped");
inline const QString setTeacher = QStringLiteral("set-teacher");
// The bare connection-status, without set-, is a key in the node group and not a subject.
inline const QString setConnectionStatus = QStringLiteral("set-connection-status");
inline const QString clientInfo = QStringLiteral("client-info");
inline const QString activeDisplay = QStringLiteral("active-display");
// The response's subject is the request's text plus -response: active-display becomes
// active-display-response. The begin and end subjects of remote control follow the same pattern,
// while remote-control-finished has no such partner here.
inline const QString activeDisplayResponse = QStringLiteral("active-display-response");
inline const QString beginRemoteControl = QStringLiteral("begin-remote-control");
inline const QString beginRemoteControlResponse = QStringLiteral("begin-remote-control-response");
inline const QString endRemoteControl = QStringLiteral("end-remote-control");
inline const QString endRemoteControlResponse = QStringLiteral("end-remote-control-response");
inline const QString remoteControlFinished = QStringLiteral("remote-control-finished");
// This subject, active-display-change and view-active-display are each distinct from
// active-display, so a handler for one does not cover the others.
inline const QString activeDisplayUpdate = QStringLiteral("active-display-update");
inline const QString viewActiveDisplay = QStringLiteral("view-active-display");
inline const QString activeDisplayChange = QStringLiteral("active-display-change");
// This subject and the next join their words with underscores among hyphenated neighbours.
// Changing them to hyphens would stop them from matching a peer that uses the underscored form.
inline const QString connectedToKavora = QStringLiteral("connected_to_kavora");
inline const QString drawingCleared = QStringLiteral("drawing_cleared");
inline const QString muteScreen = QStringLiteral("mute-screen");
inline const QString muteMic = QStringLiteral("mute-mic");
inline const QString activeCamera = QStringLiteral("active-camera");
inline const QString statusCameraAd = QStringLiteral("status-camera-ad");
// Letter case varies across these four: share_File, request_File and file_Refused hold a capital,
// file_downloaded does not. Use the constants, since a comparison with share_file fails.
inline const QString shareFile = QStringLiteral("share_File");
inline const QString requestFile = QStringLiteral("request_File");
inline const QString fileRefused = QStringLiteral("file_Refused");
inline const QString fileDownloaded = QStringLiteral("file_downloaded");
inline const QString ping = QStringLiteral("ping");
inline const QString pong = QStringLiteral("pong");
inline const QString pingError = QStringLiteral("ping-error");
inline const QString pongError = QStringLiteral("pong-error");
// Here mediastream is one lower-case word, while the envelope key is mediaStreamId with a capital
// S.
inline const QString mediaStreamLabel = QStringLiteral("mediastream-label");
inline const QString screenSize = QStringLiteral("screen-size");
inline const QString enableFileSharing = QStringLiteral("enable-file-sharing");
inline const QString disableFileSharing = QStringLiteral("disable-file-sharing");
inline const QString airplayRotate = QStringLiteral("airplay-rotate");
inline const QString connectionRefused = QStringLiteral("connection-refused");
// Cancelling has three subjects in this group: share-file-cancel, cancel-send-file and
// cancel-receive-file. They are separate texts, and the word order differs between the first and
// the other two.
inline const QString shareFileCancel = QStringLiteral("share-file-cancel");
inline const QString sendFile = QStringLiteral("send-file");
inline const QString acceptFile = QStringLiteral("accept-file");
// RejectFileIq has the same text as its element name but keeps its own literal, so the JSON and
// XML spellings change independently.
inline const QString rejectFile = QStringLiteral("reject-file");
inline const QString cancelSendFile = QStringLiteral("cancel-send-file");
inline const QString cancelReceiveFile = QStringLiteral("cancel-receive-file");
// The element name of PresentationModeIq is the same text, again a separate literal, so changing
// this one alters the JSON side alone.
inline const QString presentationMode = QStringLiteral("presentation-mode");
} // namespace subject

// Values of "message" in the presentation messages.
namespace presentationAction {
// PresentationIq::setMessage() stores whatever text it is given, so this list is not enforced
// there.
inline const QString invite = QStringLiteral("invite");
inline const QString accept = QStringLiteral("accept");
inline const QString reject = QStringLiteral("reject");
inline const QString kick = QStringLiteral("kick");
inline const QString leave = QStringLiteral("leave");
} // namespace presentationAction

// Quality levels.
namespace quality {
// The levels are plain texts without a built-in order: sorting the strings gives high, low,
// medium. Code that ranks them needs its own mapping to numbers.
inline const QString high = QStringLiteral("high");
inline const QString medium = QStringLiteral("medium");
inline const QString low = QStringLiteral("low");
} // namespace quality

// Disconnect notices.
namespace disconnectNotice {
// Neither notice equals subject::disconnect, so code that waits for that text alone does not
// notice these two.
inline const QString clientDisconnect = QStringLiteral("client-disconnect");
inline const QString receiverDisconnect = QStringLiteral("receiver-disconnect");
} // namespace disconnectNotice

// Keys of "negotiating".
namespace negotiation {
inline const QString label = QStringLiteral("label");
inline const QString sdp = QStringLiteral("sdp");
// A JSON object can hold type once. If a negotiation and the device-command marker were written at
// the same level, offer would replace lumenor, or the reverse, depending on which came last.
inline const QString type = QStringLiteral("type");
} // namespace negotiation

// Meeting permissions of the acceptance and the capabilities answer.
namespace permission {
// The permission key is activeCamera, while the subject with the same identifier has the text
// active-camera.
inline const QString activeCamera = QStringLiteral("activeCamera");
inline const QString activeDisplayAllow = QStringLiteral("activeDisplayAllow");
inline const QString audioAllow = QStringLiteral("audioAllow");
inline const QString cameraAllow = QStringLiteral("cameraAllow");
inline const QString fileShareAllow = QStringLiteral("fileShareAllow");
inline const QString realTimeMediaStatsEnabled = QStringLiteral("realTimeMediaStatsEnabled");
// Inner capitals are part of the key: whiteBoardAllow has a capital B and broadCastToDisplaysAllow
// a capital C. A lookup with whiteboardAllow finds nothing.
inline const QString whiteBoardAllow = QStringLiteral("whiteBoardAllow");
inline const QString loginAsTeacherAllow = QStringLiteral("loginAsTeacherAllow");
inline const QString moderatorMode = QStringLiteral("moderatorMode");
inline const QString vidrelAllow = QStringLiteral("vidrelAllow");
inline const QString remoteControlAllow = QStringLiteral("remoteControlAllow");
inline const QString lobbyMode = QStringLiteral("lobbyMode");
inline const QString broadCastToDisplaysAllow = QStringLiteral("broadCastToDisplaysAllow");
// The only hyphenated key in this group. ReceiverJidIq has an attribute with this text too,
// declared there on its own.
inline const QString meetingUniqueId = QStringLiteral("meeting-unique-id");
} // namespace permission

// Lobby subjects.
namespace lobby {
// The words change places between the two subjects, join-lobby and lobby-joined, so the second is
// not the first with an ending added.
inline const QString joinLobby = QStringLiteral("join-lobby");
inline const QString lobbyJoined = QStringLiteral("lobby-joined");
} // namespace lobby

// Media-sharing subjects.
namespace mediaSubject {
// media::mediaList has the same text. A message can carry it once as the value of its subject and
// once as a key without a clash, because one is a value and the other a name.
inline const QString mediaList = QStringLiteral("mediaList");
inline const QString addMedia = QStringLiteral("addMedia");
inline const QString stepBackMedia = QStringLiteral("stepBackMedia");
inline const QString cancelDownload = QStringLiteral("cancelDownload");
inline const QString cancelMedia = QStringLiteral("cancelMedia");
inline const QString downloadMedia = QStringLiteral("downloadMedia");
inline const QString stepForwardMedia = QStringLiteral("stepForwardMedia");
inline const QString mediaAdded = QStringLiteral("mediaAdded");
inline const QString mediaError = QStringLiteral("mediaError");
inline const QString muteMedia = QStringLiteral("muteMedia");
inline const QString pauseMedia = QStringLiteral("pauseMedia");
inline const QString playMedia = QStringLiteral("playMedia");
inline const QString removeMedia = QStringLiteral("removeMedia");
inline const QString stopMedia = QStringLiteral("stopMedia");
} // namespace mediaSubject

// Keys of the media messages and of a shared item.
namespace media {
inline const QString media = QStringLiteral("media");
// id and mediaId are separate keys, as are owner and ownerId below; finding nothing under the
// short form does not lead to the long one.
inline const QString id = QStringLiteral("id");
inline const QString status = QStringLiteral("status");
inline const QString owner = QStringLiteral("owner");
inline const QString ownerId = QStringLiteral("ownerId");
inline const QString sequence = QStringLiteral("sequence");
inline const QString url = QStringLiteral("url");
inline const QString fileSize = QStringLiteral("fileSize");
inline const QString muted = QStringLiteral("muted");
inline const QString mediaId = QStringLiteral("mediaId");
inline const QString errorCode = QStringLiteral("errorCode");
inline const QString mediaList = QStringLiteral("mediaList");
} // namespace media

// Device commands, each followed by its result and error subjects, and their keys.
namespace deviceCommand {
// The answers add Result or Error to the command's text: addDeviceRequest gives
// addDeviceRequestResult and addDeviceRequestError. The command is therefore a prefix of both
// answers, and only a comparison of the whole text tells them apart.
inline const QString addDeviceRequest = QStringLiteral("addDeviceRequest");
inline const QString addDeviceRequestResult = QStringLiteral("addDeviceRequestResult");
inline const QString addDeviceRequestError = QStringLiteral("addDeviceRequestError");
inline const QString code = QStringLiteral("code");
inline const QString timeout = QStringLiteral("timeout");
inline const QString name = QStringLiteral("name");
inline const QString platform = QStringLiteral("platform");
inline const QString addDeviceConfirmation = QStringLiteral("addDeviceConfirmation");
inline const QString addDeviceConfirmationResult = QStringLiteral("addDeviceConfirmationResult");
inline const QString addDeviceConfirmationError = QStringLiteral("addDeviceConfirmationError");
inline const QString accountName = QStringLiteral("accountName");
inline const QString userName = QStringLiteral("userName");
// The JSON subject is rebootCommand, while the XML element of RebootIq is reboot, so neither text
// recognises the other form.
inline const QString rebootCommand = QStringLiteral("rebootCommand");
inline const QString rebootCommandResult = QStringLiteral("rebootCommandResult");
inline const QString rebootCommandError = QStringLiteral("rebootCommandError");
// The reboot and update keys are equal in pairs: inmediate and when serve both commands, so the
// keys alone do not tell which command is meant. Keep the text letter for letter, as a peer has to
// match it.
inline const QString rebootInmediate = QStringLiteral("inmediate");
inline const QString rebootWhen = QStringLiteral("when");
// The three update subjects begin with a capital U, unlike the other commands of this group, so
// the identifier is not a copy of the text.
inline const QString updateCommand = QStringLiteral("UpdateCommand");
inline const QString updateCommandResult = QStringLiteral("UpdateCommandResult");
inline const QString updateCommandError = QStringLiteral("UpdateCommandError");
inline const QString updateInmediate = QStringLiteral("inmediate");
inline const QString updateWhen = QStringLiteral("when");
inline const QString getDeviceInfo = QStringLiteral("getDeviceInfo");
inline const QString getDeviceInfoResult = QStringLiteral("getDeviceInfoResult");
inline const QString getDeviceInfoError = QStringLiteral("getDeviceInfoError");
// A separate key from config further down; a value stored under one is not found under the other.
inline const QString configuration = QStringLiteral("configuration");
inline const QString setDeviceInfo = QStringLiteral("setDeviceInfo");
inline const QString setDeviceInfoResult = QStringLiteral("setDeviceInfoResult");
inline const QString setDeviceInfoError = QStringLiteral("setDeviceInfoError");
inline const QString error = QStringLiteral("error");
inline const QString config = QStringLiteral("config");
inline const QString reason = QStringLiteral("reason");
} // namespace deviceCommand

// Keys of a device's configuration: settings, media devices, network and proxy.
namespace deviceInfo {
inline const QString background = QStringLiteral("background");
inline const QString cloudConnections = QStringLiteral("cloudConnections");
inline const QString fileSharing = QStringLiteral("fileSharing");
inline const QString airPlay = QStringLiteral("airPlay");
inline const QString pin = QStringLiteral("pin");
inline const QString lockSettings = QStringLiteral("lockSettings");
inline const QString lockSettingsCode = QStringLiteral("lockSettingsCode");
inline const QString shareInternet = QStringLiteral("shareInternet");
inline const QString deviceName = QStringLiteral("deviceName");
// Plural, and so a different key from deviceCommand::error.
inline const QString errors = QStringLiteral("errors");
inline const QString mediaDevices = QStringLiteral("mediaDevices");
inline const QString audio = QStringLiteral("audio");
// The audio prefix is in the identifier only; the text is name, the same as for videoName. The
// prefix lets both constants live in one namespace, and in a message only the place of the key
// tells audio from video.
inline const QString audioName = QStringLiteral("name");
inline const QString audioId = QStringLiteral("id");
inline const QString audioInput = QStringLiteral("input");
// The audio keys include an output, while the video keys have an input only.
inline const QString audioOutput = QStringLiteral("output");
inline const QString audioType = QStringLiteral("type");
inline const QString audioSelected = QStringLiteral("selected");
inline const QString video = QStringLiteral("video");
inline const QString videoName = QStringLiteral("name");
inline const QString videoInput = QStringLiteral("input");
inline const QString videoType = QStringLiteral("type");
inline const QString videoId = QStringLiteral("id");
inline const QString videoSelected = QStringLiteral("selected");
inline const QString network = QStringLiteral("network");
inline const QString wired = QStringLiteral("wired");
// The network keys leave their prefix out of the text, so wiredAddress and wifiAddress are both
// address. In one flat object the second would replace the first, so the two connections need an
// object each.
inline const QString wiredDynamic = QStringLiteral("dynamic");
inline const QString wiredAddress = QStringLiteral("address");
inline const QString wiredGateway = QStringLiteral("gateway");
inline const QString wiredNetmask = QStringLiteral("netmask");
inline const QString wiredDns1 = QStringLiteral("dns1");
inline const QString wiredDns2 = QStringLiteral("dns2");
inline const QString wifi = QStringLiteral("wifi");
inline const QString wifiAccessPoint = QStringLiteral("accessPoint");
inline const QString wifiAddress = QStringLiteral("address");
inline const QString wifiMac = QStringLiteral("mac");
inline const QString wifiBand = QStringLiteral("band");
inline const QString wifiNetmask = QStringLiteral("netmask");
inline const QString wifiChannel = QStringLiteral("channel");
// Equal to proxyPassword, so a network password and a proxy password are told apart only by the
// object that holds them.
inline const QString wifiPassword = QStringLiteral("password");
inline const QString proxy = QStringLiteral("proxy");
// This constant is the key, and the namespace proxyType after this group holds its values:
// deviceInfo::proxyType is the text type, and proxyType::http is a value to store under it.
inline const QString proxyType = QStringLiteral("type");
inline const QString proxyHost = QStringLiteral("host");
inline const QString proxyPort = QStringLiteral("port");
inline const QString proxyUser = QStringLiteral("user");
inline const QString proxyPassword = QStringLiteral("password");
inline const QString proxyPacUrl = QStringLiteral("pacUrl");
} // namespace deviceInfo

// Values of the proxy "type".
namespace proxyType {
inline const QString noProxy = QStringLiteral("NO_PROXY");
inline const QString http = QStringLiteral("HTTP");
inline const QString socks5 = QStringLiteral("SOCKS5");
inline const QString system = QStringLiteral("SYSTEM");
inline const QString pac = QStringLiteral("PAC");
// Equal to noProxy, so a table keyed by these six constants ends up with five entries, and the
// text NONE is not among them.
inline const QString none = QStringLiteral("NO_PROXY");
} // namespace proxyType

// The "type" of every device-command message.
namespace marker {
// The same value marks each device command, so it identifies the family but not the command; that
// has to come from another field.
inline const QString lumenor = QStringLiteral("lumenor");
} // namespace marker

} // namespace xmpp::iq::keywords
