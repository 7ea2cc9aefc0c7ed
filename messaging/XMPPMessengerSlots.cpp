// The incoming half of XMPPMessenger: one slot per IQ class, each turning the
// received IQ into one JSON signalling message. Signalling requests are
// acknowledged before the message leaves.
#include "XMPPMessenger.h"

#include "MediaListIq.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QXmppUtils.h>

namespace orvel {

namespace {

// A template rather than a base-class parameter, so that an IQ class fits as soon as it has
// fromUuid(), toUuid() and sourceUuid(). The addresses written here are those uuids, not the JIDs
// of the stanza; deviceMessage() below uses the JIDs.
template <typename Iq>
QJsonObject signalingMessage(const char *subject, const Iq &iq)
{
    // The subject must be a null-terminated Latin-1 string. QLatin1String only points at it, but
    // building the JSON value copies the text, so the message doesn't depend on the pointer
    // afterwards.
    return {
        {QStringLiteral("subject"), QLatin1String(subject)},
        {QStringLiteral("from"), iq.fromUuid()},
        {QStringLiteral("to"), iq.toUuid()},
        {QStringLiteral("source"), iq.sourceUuid()},
    };
}

// A call message also names its destination and call.
template <typename Iq>
QJsonObject callMessage(const char *subject, const Iq &iq)
{
    // Builds on signalingMessage(), so a key added there reaches call and file messages too. The
    // destination goes out twice, as "to" and as "dest", both from toUuid().
    QJsonObject message = signalingMessage(subject, iq);
    message.insert(QStringLiteral("dest"), iq.toUuid());
    message.insert(QStringLiteral("callId"), iq.callId());
    return message;
}

// The last layer of the chain: four keys from signalingMessage(), "dest" and "callId" from
// callMessage(), and "fileId" here, which makes seven. The IQ class therefore needs callId() and
// fileId() as well as the three uuid accessors.
template <typename Iq>
QJsonObject fileMessage(const char *subject, const Iq &iq)
{
    QJsonObject message = callMessage(subject, iq);
    message.insert(QStringLiteral("fileId"), iq.fileId());
    return message;
}

// Media messages start from their own base: they carry the id of the IQ, which signalling messages
// lack by default, and they have no "source".
template <typename Iq>
QJsonObject mediaMessage(const char *subject, const Iq &iq)
{
    return {
        {QStringLiteral("id"), iq.id()},
        {QStringLiteral("subject"), QLatin1String(subject)},
        {QStringLiteral("from"), iq.fromUuid()},
        {QStringLiteral("to"), iq.toUuid()},
    };
}

// Shared by the media slots that act on a single item; a slot with one more value, such as an
// error code, adds it to the returned object.
template <typename Iq>
QJsonObject mediaIdMessage(const char *subject, const Iq &iq)
{
    QJsonObject message = mediaMessage(subject, iq);
    message.insert(QStringLiteral("mediaId"), iq.mediaId());
    return message;
}

// Takes the plain QXmppIq because only stanza fields are read, so any IQ class can be passed. "to"
// and "from" are full stanza addresses here. Together with "id" they identify the request, which
// matters because the slots using this send no answer themselves.
QJsonObject deviceMessage(const char *subject, const QXmppIq &iq)
{
    return {
        {QStringLiteral("subject"), QLatin1String(subject)},
        {QStringLiteral("type"), QStringLiteral("lumenor")},
        {QStringLiteral("to"), iq.to()},
        {QStringLiteral("from"), iq.from()},
        {QStringLiteral("id"), iq.id()},
    };
}

// The message is taken by value, so the caller's object stays as it was and only the returned one
// has the body. A "body" already present would be replaced. For example, a "mute-mic" message with
// the body {mute: true, uid: "a"} keeps its top-level keys and gains one nested object.
QJsonObject withBody(QJsonObject message, const QJsonObject &body)
{
    message.insert(QStringLiteral("body"), body);
    return message;
}

// Uses the same keys as the node built in onConnectToMeetingIqReceived(), except for
// "kavoraVersion", which only that one has. Keep the two in step, so that a listener can read a
// participant the same way whether it came alone or in a list. "receiver" and "activeDisplay" are
// real values here, while there they are fixed to false.
QJsonObject nodeOf(const xmpp::iq::ClientInfo &record)
{
    return {
        {QStringLiteral("activeDisplay"), record.activeDisplay()},
        {QStringLiteral("uid"), record.uid()},
        {QStringLiteral("receiver"), record.receiver()},
        {QStringLiteral("mutedScreen"), record.mutedScreen()},
        {QStringLiteral("mutedMic"), record.mutedMic()},
        {QStringLiteral("touchback-control"), record.touchbackControl()},
        {QStringLiteral("name"), record.name()},
        {QStringLiteral("deviceType"), record.deviceType()},
        {QStringLiteral("deviceOS"), record.deviceOs()},
        {QStringLiteral("screenLabel"), record.screenLabel()},
        {QStringLiteral("cameraLabel"), record.cameraLabel()},
        {QStringLiteral("audioLabel"), record.audioLabel()},
        {QStringLiteral("rotate"), record.rotate()},
        {QStringLiteral("width"), record.width()},
        {QStringLiteral("height"), record.height()},
        {QStringLiteral("teacher"), record.teacher()},
        {QStringLiteral("connection-status"), record.connectionStatus()},
    };
}

// Describes one selected device for the settings message. The audio and video flags of the device
// are left out, since the caller expresses them by the object it files the entry under.
QJsonObject deviceEntry(const xmpp::iq::DeviceInfoElement::MediaDevice &device)
{
    return {
        {QStringLiteral("id"), device.id},
        {QStringLiteral("name"), device.name},
        {QStringLiteral("type"), device.type},
        {QStringLiteral("selected"), device.selected},
    };
}

} // namespace

// An acknowledgement: an empty IQ of the request's class, type result, same
// id, addresses swapped; echo() copies what a class echoes back.
template <typename Iq>
void XMPPMessenger::acknowledge(const Iq &request, const std::function<void(Iq &)> &echo)
{
    // The answer has the request's own class, so echo() can set that class's fields. The id must
    // be the request's, because XMPP pairs a result with its request by id.
    Iq answer = Iq::forReceipt();
    answer.setId(request.id());
    answer.setTo(request.from());
    answer.setFrom(request.to());
    answer.setType(QXmppIq::Result);
    // Calling an empty std::function throws, hence the test. The echo runs after the addressing is
    // set and before delivery, and it runs synchronously, so a lambda may capture the request by
    // reference.
    if (echo)
        echo(answer);
    deliver(answer);
}

// The point where a finished message becomes the received() signal. The device slots call it
// directly, while the signalling and media slots hand their messages to emitFrom() together with
// the IQ.
void XMPPMessenger::emitMessage(const QJsonObject &message)
{
    emit received(message);
}

// The server stamps "from": only the receiver of the meeting may change the
// participant table or command this device.
bool XMPPMessenger::isFromReceiver(const QXmppStanza &stanza) const
{
    // The test for an empty receiver comes first for a reason: with no receiver known, a stanza
    // without "from" would otherwise compare equal, empty against empty. Both sides are reduced to
    // the bare JID, so the resource after the slash doesn't count, and neither does letter case.
    return !m_receiverJid.isEmpty()
        && QXmppUtils::jidToBareJid(stanza.from()).compare(QXmppUtils::jidToBareJid(m_receiverJid),
                                                           Qt::CaseInsensitive)
        == 0;
}

// --- Signalling family ---

void XMPPMessenger::onConnectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq)
{
    // The acknowledgement precedes the sender check, so even an announcement that is dropped below
    // gets its result.
    acknowledge(iq);
    // A participant may announce itself; only the receiver may name others.
    // An announcement that may not be filed is not passed on either: it
    // would speak for a uid its sender does not hold.
    if (mayFile(iq, iq.sourceUuid(), iq.clientJid())) {
        // Filed before the message is emitted, so the table already knows the participant when a
        // listener reacts. If mayFile() declines but the receiver is the sender, this step is
        // skipped and the message still goes out.
        m_knownClients.insert(iq.sourceUuid(), iq.clientJid());
    } else if (!isFromReceiver(iq)) {
        qWarning() << "Dropped connect from" << iq.from() << "- not the participant it announces";
        return;
    }
    // Describes the newcomer with the keys of nodeOf(). The uid is the source uuid of the IQ, the
    // same value that was checked and filed above. "receiver" and "activeDisplay" are constants,
    // as this slot reads neither from the IQ.
    const QJsonObject node{
        {QStringLiteral("audioLabel"), iq.audioLabel()},
        {QStringLiteral("cameraLabel"), iq.cameraLabel()},
        {QStringLiteral("deviceOS"), iq.deviceOs()},
        {QStringLiteral("deviceType"), iq.deviceType()},
        {QStringLiteral("height"), iq.height()},
        {QStringLiteral("name"), iq.name()},
        {QStringLiteral("rotate"), iq.rotate()},
        {QStringLiteral("kavoraVersion"), iq.kavoraVersion()},
        {QStringLiteral("screenLabel"), iq.screenLabel()},
        {QStringLiteral("uid"), iq.sourceUuid()},
        {QStringLiteral("width"), iq.width()},
        {QStringLiteral("mutedScreen"), iq.mutedScreen()},
        {QStringLiteral("mutedMic"), iq.mutedMic()},
        {QStringLiteral("touchback-control"), iq.touchbackControl()},
        {QStringLiteral("teacher"), iq.teacher()},
        {QStringLiteral("connection-status"), iq.connectionStatus()},
        {QStringLiteral("receiver"), false},
        {QStringLiteral("activeDisplay"), false},
    };
    // Values about the meeting and the login stay at the top level; what describes the participant
    // goes under "body" as "node".
    QJsonObject message = signalingMessage("connect", iq);
    message.insert(QStringLiteral("meetingId"), iq.meetingId());
    message.insert(QStringLiteral("pin"), iq.pin());
    message.insert(QStringLiteral("branding"), iq.branding());
    message.insert(QStringLiteral("token"), iq.teacherToken());
    // The doubled braces build a QJsonObject with one entry: the outer pair is the object, the
    // inner pair its key and value. The other slots with a body use the same form.
    emitFrom(iq, withBody(message, {{QStringLiteral("node"), node}}));
}

void XMPPMessenger::onConnectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq)
{
    qDebug() << Q_FUNC_INFO;
    // As with "connect", the result is sent before the sender is checked, so a dropped IQ is
    // acknowledged too.
    acknowledge(iq);
    // The meeting's answer to this client's "connect" is the receiver's alone.
    if (!isFromReceiver(iq)) {
        qWarning() << "Dropped connected_to_kavora from" << iq.from() << "- not the receiver";
        return;
    }
    // Stays an empty array when the IQ lists no clients, so "nodes" is present in the message in
    // any case.
    QJsonArray nodes;
    for (const xmpp::iq::ClientInfo &record : iq.clients()) {
        // mayFile() decides only about the table. A record it declines is still appended to the
        // list, so "nodes" has one entry for each client of the IQ, in the same order.
        if (mayFile(iq, record.uid(), record.clientJid()))
            m_knownClients.insert(record.uid(), record.clientJid());
        nodes.append(nodeOf(record));
    }
    // The meeting's settings go at the top level and the participants under "body".
    // onResultCapabilitiesIqReceived() sends a similar but not identical set, so a new setting may
    // have to be added in both places.
    QJsonObject message = signalingMessage("connected_to_kavora", iq);
    message.insert(QStringLiteral("activeCamera"), iq.activeCamera());
    message.insert(QStringLiteral("activeDisplayAllow"), iq.activeDisplayAllow());
    message.insert(QStringLiteral("audioAllow"), iq.audioAllow());
    message.insert(QStringLiteral("cameraAllow"), iq.cameraAllow());
    message.insert(QStringLiteral("fileShareAllow"), iq.fileShareAllow());
    // The key depends on the subject: the same accessor is published as
    // "realTimeMediaStatsEnabled" here and as "realTimeStatsEnabled" in "result-capabilities". A
    // listener that handles both must read both names.
    message.insert(QStringLiteral("realTimeMediaStatsEnabled"), iq.realtimeStatsEnabled());
    message.insert(QStringLiteral("whiteBoardAllow"), iq.whiteboardAllow());
    message.insert(QStringLiteral("loginAsTeacherAllow"), iq.loginAsTeacherAllow());
    message.insert(QStringLiteral("moderatorMode"), iq.moderatorMode());
    message.insert(QStringLiteral("vidrelAllow"), iq.vidrelAllow());
    message.insert(QStringLiteral("broadCastToDisplaysAllow"), iq.broadcastToDisplaysAllow());
    message.insert(QStringLiteral("remoteControlAllow"), iq.remoteControlAllow());
    message.insert(QStringLiteral("maxUsers"), iq.maxUsers());
    message.insert(QStringLiteral("meeting-unique-id"), iq.meetingUniqueId());
    emitFrom(iq, withBody(message, {{QStringLiteral("nodes"), nodes}}));
}

void XMPPMessenger::onConnectToKavoraNotificationIqReceived(const xmpp::iq::ConnectToKavoraNotificationIq &)
{
}

void XMPPMessenger::onConnectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq)
{
    acknowledge(iq);
    // The reason is nested under "body", not placed beside the subject.
    emitFrom(iq, withBody(signalingMessage("connection-refused", iq), {{QStringLiteral("reason"), iq.reason()}}));
}

void XMPPMessenger::onDisconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, signalingMessage("disconnect", iq));
}

void XMPPMessenger::onResultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq)
{
    // No acknowledgement is sent from this slot. The message carries the IQ id instead, by which
    // XMPP matches a response to its request.
    QJsonObject message = signalingMessage("result-capabilities", iq);
    message.insert(QStringLiteral("id"), iq.id());
    message.insert(QStringLiteral("activeDisplayAllow"), iq.activeDisplayAllow());
    message.insert(QStringLiteral("audioAllow"), iq.audioAllow());
    message.insert(QStringLiteral("cameraAllow"), iq.cameraAllow());
    message.insert(QStringLiteral("fileShareAllow"), iq.fileShareAllow());
    message.insert(QStringLiteral("realTimeStatsEnabled"), iq.realtimeStatsEnabled());
    message.insert(QStringLiteral("whiteBoardAllow"), iq.whiteboardAllow());
    message.insert(QStringLiteral("loginAsTeacherAllow"), iq.loginAsTeacherAllow());
    message.insert(QStringLiteral("moderatorMode"), iq.moderatorMode());
    // "lobbyMode" and "pinEnabled" are published here but not with "connected_to_kavora". In
    // return, this message has no participant list and no "body".
    message.insert(QStringLiteral("lobbyMode"), iq.lobbyMode());
    message.insert(QStringLiteral("pinEnabled"), iq.pinEnabled());
    message.insert(QStringLiteral("vidrelAllow"), iq.vidrelAllow());
    message.insert(QStringLiteral("remoteControlAllow"), iq.remoteControlAllow());
    message.insert(QStringLiteral("maxUsers"), iq.maxUsers());
    emitFrom(iq, message);
}

void XMPPMessenger::onSetScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq)
{
    acknowledge(iq);
    // Width and height are top-level keys here, whereas a participant's node holds the same two
    // names one level deeper.
    QJsonObject message = signalingMessage("screen-size", iq);
    message.insert(QStringLiteral("width"), iq.width());
    message.insert(QStringLiteral("height"), iq.height());
    emitFrom(iq, message);
}

void XMPPMessenger::onSetTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq)
{
    qDebug() << Q_FUNC_INFO << iq;
    acknowledge(iq);
    // The participant concerned is given by "target", separately from the sender in "from".
    // "teacher" has the same name as in a participant's node, so a listener can carry the value
    // over unchanged.
    QJsonObject message = signalingMessage("set-teacher", iq);
    message.insert(QStringLiteral("target"), iq.target());
    message.insert(QStringLiteral("teacher"), iq.teacher());
    emitFrom(iq, message);
}

void XMPPMessenger::onSetConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq)
{
    qDebug() << Q_FUNC_INFO << iq;
    acknowledge(iq);
    // Built like "set-teacher": "target" says who is meant, and "connection-status" is spelled
    // with a hyphen, as in the nodes.
    QJsonObject message = signalingMessage("set-connection-status", iq);
    message.insert(QStringLiteral("target"), iq.target());
    message.insert(QStringLiteral("connection-status"), iq.connectionStatus());
    emitFrom(iq, message);
}

void XMPPMessenger::onBecomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq)
{
    acknowledge(iq);
    QJsonObject message = signalingMessage("active-display", iq);
    message.insert(QStringLiteral("target"), iq.target());
    emitFrom(iq, message);
}

void XMPPMessenger::onBecomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq)
{
    acknowledge(iq);
    // The target stays at the top level while the outcome goes into the body as "success".
    QJsonObject message = signalingMessage("active-display-response", iq);
    message.insert(QStringLiteral("target"), iq.target());
    emitFrom(iq, withBody(message, {{QStringLiteral("success"), iq.value()}}));
}

void XMPPMessenger::onShowActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq)
{
    acknowledge(iq);
    // The flag is published as "view" at the top level; the two camera slots below put theirs into
    // the body as "onoff".
    QJsonObject message = signalingMessage("view-active-display", iq);
    message.insert(QStringLiteral("view"), iq.value());
    emitFrom(iq, message);
}

void XMPPMessenger::onActiveDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, withBody(signalingMessage("status-camera-ad", iq), {{QStringLiteral("onoff"), iq.value()}}));
}

void XMPPMessenger::onCameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, withBody(signalingMessage("active-camera", iq), {{QStringLiteral("onoff"), iq.value()}}));
}

void XMPPMessenger::onMuteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq)
{
    acknowledge(iq);
    // The "uid" in the body repeats the top-level "source", so the body alone tells whose screen
    // state is meant.
    emitFrom(iq, withBody(signalingMessage("mute-screen", iq),
                         {{QStringLiteral("mute"), iq.value()}, {QStringLiteral("uid"), iq.sourceUuid()}}));
}

void XMPPMessenger::onMuteMicIqReceived(const xmpp::iq::MuteMicIq &iq)
{
    acknowledge(iq);
    // Same shape as "mute-screen"; only the subject tells the two apart.
    emitFrom(iq, withBody(signalingMessage("mute-mic", iq),
                         {{QStringLiteral("mute"), iq.value()}, {QStringLiteral("uid"), iq.sourceUuid()}}));
}

void XMPPMessenger::onBeginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq)
{
    // Sent on without an acknowledgement. The id in the message lets a listener match this outcome
    // to the request it made, and "success" holds the result.
    QJsonObject message = signalingMessage("begin-remote-control-response", iq);
    message.insert(QStringLiteral("id"), iq.id());
    emitFrom(iq, withBody(message, {{QStringLiteral("success"), iq.value()}}));
}

void XMPPMessenger::onEndRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq)
{
    // Handled like the response to the beginning of remote control: no acknowledgement, the id at
    // the top level, the outcome in the body.
    QJsonObject message = signalingMessage("end-remote-control-response", iq);
    message.insert(QStringLiteral("id"), iq.id());
    emitFrom(iq, withBody(message, {{QStringLiteral("success"), iq.value()}}));
}

void XMPPMessenger::onRemoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq)
{
    // Unlike the two responses above, this one is acknowledged, and its id is passed on as well.
    acknowledge(iq);
    QJsonObject message = signalingMessage("remote-control-finished", iq);
    message.insert(QStringLiteral("id"), iq.id());
    emitFrom(iq, withBody(message, {{QStringLiteral("reason"), iq.reason()}}));
}

void XMPPMessenger::onAirplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, withBody(signalingMessage("airplay-rotate", iq), {{QStringLiteral("angle"), iq.angle()}}));
}

void XMPPMessenger::onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq)
{
    acknowledge(iq);
    // One IQ class yields two subjects. The flag itself is not in the message, so the subject is
    // all a listener has to go by: true gives "enable-file-sharing", false gives
    // "disable-file-sharing".
    emitFrom(iq, signalingMessage(iq.value() ? "enable-file-sharing" : "disable-file-sharing", iq));
}

void XMPPMessenger::onShareFileIqReceived(const xmpp::iq::ShareFileIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, withBody(signalingMessage("share_File", iq), {{QStringLiteral("filename"), iq.filename()}}));
}

void XMPPMessenger::onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq)
{
    acknowledge(iq);
    // The answer is again expressed by the subject alone: an accepted offer becomes
    // "request_File", a declined one "file_Refused". The mixed case belongs to the strings
    // listeners compare against, so it can't be tidied up on this side only.
    emitFrom(iq, withBody(signalingMessage(iq.accepted() ? "request_File" : "file_Refused", iq),
                         {{QStringLiteral("filename"), iq.filename()}}));
}

void XMPPMessenger::onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, withBody(signalingMessage("file_downloaded", iq), {{QStringLiteral("filename"), iq.filename()}}));
}

void XMPPMessenger::onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, signalingMessage("share-file-cancel", iq));
}

void XMPPMessenger::onClearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq)
{
    acknowledge(iq);
    // "target" is inside the body for this subject, while "set-teacher" and "active-display" have
    // it at the top level.
    emitFrom(iq, withBody(signalingMessage("drawing_cleared", iq), {{QStringLiteral("target"), iq.target()}}));
}

void XMPPMessenger::onMediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq)
{
    acknowledge(iq);
    QJsonObject message = signalingMessage("mediastream-label", iq);
    message.insert(QStringLiteral("stream"), iq.stream());
    message.insert(QStringLiteral("label"), iq.label());
    emitFrom(iq, message);
}

void XMPPMessenger::onPresentationIqReceived(const xmpp::iq::PresentationIq &iq)
{
    // The template argument is spelled out because the compiler can't deduce the class from a
    // lambda where a std::function is expected. Calls without an echo don't need it.
    acknowledge<xmpp::iq::PresentationIq>(iq, [&](xmpp::iq::PresentationIq &answer) {
        answer.setMessage(iq.message());
        answer.setPresentationId(iq.presentationId());
        answer.setQuality(iq.quality());
        answer.setShareAudio(iq.shareAudio());
    });
    // The body has the same four values that were echoed to the sender, so both ends work from
    // identical data.
    emitFrom(iq, withBody(signalingMessage("presentation", iq),
                         {{QStringLiteral("message"), iq.message()},
                          {QStringLiteral("presentationId"), iq.presentationId()},
                          {QStringLiteral("quality"), iq.quality()},
                          {QStringLiteral("share-audio"), iq.shareAudio()}}));
}

void XMPPMessenger::onPresentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq)
{
    // Echoes the flag in the result; the message then publishes the same flag as "success".
    acknowledge<xmpp::iq::PresentationModeIq>(
        iq, [&](xmpp::iq::PresentationModeIq &answer) { answer.setValue(iq.value()); });
    emitFrom(iq, withBody(signalingMessage("presentation-mode", iq), {{QStringLiteral("success"), iq.value()}}));
}

void XMPPMessenger::onCallUpIqReceived(const xmpp::iq::CallUpIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, callMessage("call-up", iq));
}

void XMPPMessenger::onAcceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq)
{
    acknowledge(iq);
    // The call slots differ only in their subject; "callId" is what ties call-up, accept-call and
    // hang-up of one call together.
    emitFrom(iq, callMessage("accept-call", iq));
}

void XMPPMessenger::onHangUpIqReceived(const xmpp::iq::HangUpIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, callMessage("hang-up", iq));
}

void XMPPMessenger::onTrackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq)
{
    // Only the track id is echoed. The uuid and the media stream id reach the listener through the
    // message but are not part of the result.
    acknowledge<xmpp::iq::TrackUuidIq>(iq, [&](xmpp::iq::TrackUuidIq &answer) { answer.setTrackId(iq.trackId()); });
    QJsonObject message = callMessage("track-uuid", iq);
    message.insert(QStringLiteral("trackId"), iq.trackId());
    message.insert(QStringLiteral("uuid"), iq.uuid());
    message.insert(QStringLiteral("mediaStreamId"), iq.mediaStreamId());
    emitFrom(iq, message);
}

void XMPPMessenger::onWebrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq)
{
    acknowledge(iq);
    // The payload is one string in the IQ whose meaning depends on the negotiation type, so the
    // type decides under which key it is published. It goes out as "candidate" for a candidate and
    // as "sdp" for an offer or an answer. Any other type is still passed on with its "type", but
    // without a payload.
    QJsonObject message = callMessage("negotiating", iq);
    const QString type = iq.negotiationType();
    message.insert(QStringLiteral("type"), type);
    if (type == QLatin1String("candidate")) {
        // For a candidate, "id" is the SDP media id and "label" the index of the media line. Don't
        // confuse this "id" with the IQ id that the remote control and media messages carry under
        // the same key.
        message.insert(QStringLiteral("id"), iq.sdpMid());
        message.insert(QStringLiteral("label"), iq.sdpMLineIndex());
        message.insert(QStringLiteral("candidate"), iq.payload());
    } else if (type == QLatin1String("offer") || type == QLatin1String("answer")) {
        message.insert(QStringLiteral("sdp"), iq.payload());
    }
    emitFrom(iq, message);
}

void XMPPMessenger::onSendFileIqReceived(const xmpp::iq::SendFileIq &iq)
{
    acknowledge(iq);
    // The five file slots share fileMessage() and differ by subject. Cancelling has two subjects,
    // one for the sending and one for the receiving side, both with the same keys.
    emitFrom(iq, fileMessage("send-file", iq));
}

void XMPPMessenger::onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, fileMessage("accept-file", iq));
}

void XMPPMessenger::onRejectFileIqReceived(const xmpp::iq::RejectFileIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, fileMessage("reject-file", iq));
}

void XMPPMessenger::onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, fileMessage("cancel-send-file", iq));
}

void XMPPMessenger::onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq)
{
    acknowledge(iq);
    emitFrom(iq, fileMessage("cancel-receive-file", iq));
}

// --- Media family (the XMPP client acknowledged the commands already) ---

void XMPPMessenger::onMediaListIqReceived(const xmpp::iq::MediaListIq &iq)
{
    // No acknowledge() in this slot or the other media slots: a second result for the same id
    // would follow the one already sent. "mediaList" is both the subject and the key of the list.
    QJsonObject message = mediaMessage("mediaList", iq);
    message.insert(QStringLiteral("mediaList"), xmpp::iq::mediaListToJson(iq.mediaList()));
    emitFrom(iq, message);
}

void XMPPMessenger::onAddMediaIqReceived(const xmpp::iq::AddMediaIq &iq)
{
    QJsonObject message = mediaMessage("addMedia", iq);
    // The element may come without a descriptor: the message then has no "media".
    if (const orvel::media::MediaPtr media = iq.media())
        message.insert(QStringLiteral("media"), media->toJson());
    emitFrom(iq, message);
}

void XMPPMessenger::onBackMediaIqReceived(const xmpp::iq::BackMediaIq &iq)
{
    // The subject is not derived from the class name: going back is "stepBackMedia" and going
    // forward is "stepForwardMedia". Listeners depend on these strings.
    emitFrom(iq, mediaIdMessage("stepBackMedia", iq));
}

void XMPPMessenger::onCancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq)
{
    emitFrom(iq, mediaIdMessage("cancelDownload", iq));
}

void XMPPMessenger::onCancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq)
{
    emitFrom(iq, mediaIdMessage("cancelMedia", iq));
}

void XMPPMessenger::onDownloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq)
{
    emitFrom(iq, mediaIdMessage("downloadMedia", iq));
}

void XMPPMessenger::onForwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq)
{
    emitFrom(iq, mediaIdMessage("stepForwardMedia", iq));
}

void XMPPMessenger::onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq)
{
    emitFrom(iq, mediaIdMessage("mediaAdded", iq));
}

void XMPPMessenger::onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq)
{
    // Adds the code to the common media keys, so "mediaId" still tells which item failed.
    QJsonObject message = mediaIdMessage("mediaError", iq);
    message.insert(QStringLiteral("errorCode"), iq.errorCode());
    emitFrom(iq, message);
}

void XMPPMessenger::onMuteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq)
{
    // Carries the wanted state as a flag, so one subject serves for muting and for unmuting.
    QJsonObject message = mediaIdMessage("muteMedia", iq);
    message.insert(QStringLiteral("muted"), iq.mute());
    emitFrom(iq, message);
}

void XMPPMessenger::onPauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq)
{
    emitFrom(iq, mediaIdMessage("pauseMedia", iq));
}

void XMPPMessenger::onPlayMediaIqReceived(const xmpp::iq::PlayMediaIq &iq)
{
    emitFrom(iq, mediaIdMessage("playMedia", iq));
}

void XMPPMessenger::onRemoveMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq)
{
    emitFrom(iq, mediaIdMessage("removeMedia", iq));
}

void XMPPMessenger::onStopMediaIqReceived(const xmpp::iq::StopMediaIq &iq)
{
    emitFrom(iq, mediaIdMessage("stopMedia", iq));
}

// --- Device commands (answered later through the device result actions) ---

void XMPPMessenger::onAddDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq)
{
    // Emits only; no result leaves from here. The id and the addresses from deviceMessage() are
    // what a later answer needs to refer to this request.
    QJsonObject message = deviceMessage("addDeviceRequest", iq);
    message.insert(QStringLiteral("code"), iq.code());
    message.insert(QStringLiteral("timeout"), iq.timeout());
    emitMessage(message);
}

void XMPPMessenger::onAddDeviceConfirmationIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq)
{
    QJsonObject message = deviceMessage("addDeviceConfirmation", iq);
    message.insert(QStringLiteral("accountName"), iq.accountName());
    message.insert(QStringLiteral("userName"), iq.userName());
    emitMessage(message);
}

void XMPPMessenger::onRebootIqReceived(const xmpp::iq::RebootIq &iq)
{
    // Checked before anything is built. A command from another sender produces a warning in the
    // log, but neither a message nor an answer.
    if (!isFromReceiver(iq)) {
        qWarning() << "Ignoring a reboot command from" << iq.from();
        return;
    }
    QJsonObject message = deviceMessage("rebootCommand", iq);
    message.insert(QStringLiteral("inmediate"), iq.immediate());
    // Converted to double explicitly, the number type of JSON. Whole numbers stay exact up to
    // 2^53, that is 9007199254740992.
    message.insert(QStringLiteral("when"), double(iq.when()));
    emitMessage(message);
}

void XMPPMessenger::onUpdateIqReceived(const xmpp::iq::UpdateIq &iq)
{
    if (!isFromReceiver(iq)) {
        qWarning() << "Ignoring an update command from" << iq.from();
        return;
    }
    // The subject starts with a capital letter, unlike "rebootCommand", and string comparison is
    // case-sensitive. The two keys added below are the same as for a reboot.
    QJsonObject message = deviceMessage("UpdateCommand", iq);
    message.insert(QStringLiteral("inmediate"), iq.immediate());
    message.insert(QStringLiteral("when"), double(iq.when()));
    emitMessage(message);
}

void XMPPMessenger::onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq)
{
    emitMessage(deviceMessage("getDeviceInfo", iq));
}

void XMPPMessenger::onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq)
{
    qDebug() << "!!!." << "XMPPMessenger::onSetDeviceInfoRequestIqReceived";
    if (!isFromReceiver(iq)) {
        qWarning() << "Ignoring a device settings command from" << iq.from();
        return;
    }
    // Collects only the settings flagged as changed, so a missing key means "leave as it is" and
    // not "clear". If only the pin changed, config is {"pin": ...} and nothing else.
    QJsonObject config;
    if (iq.backgroundImageChanged())
        config.insert(QStringLiteral("background"), iq.backgroundImage());
    if (iq.cloudConnectionsChanged())
        config.insert(QStringLiteral("cloudConnections"), iq.cloudConnections());
    if (iq.airplayChanged())
        config.insert(QStringLiteral("airPlay"), iq.airplay());
    if (iq.pinChanged())
        config.insert(QStringLiteral("pin"), iq.pin());
    // The code accompanies the lock only when it is being switched on. Switching it off sends
    // "lockSettings" as false with no "lockSettingsCode".
    if (iq.lockSettingsChanged()) {
        config.insert(QStringLiteral("lockSettings"), iq.lockSettings());
        if (iq.lockSettings())
            config.insert(QStringLiteral("lockSettingsCode"), iq.lockSettingsCode());
    }
    if (iq.mediaDevicesChanged()) {
        QJsonObject audio;
        QJsonObject video;
        for (const auto &device : iq.mediaDevices()) {
            // The null test has to come first, since the entries are pointers. Devices that are
            // not selected are skipped, so the message names the choice and not the whole
            // inventory.
            if (!device || !device->selected)
                continue;
            // Audio is tested before video, so an input flagged as both is filed under audio only.
            // There is one place per direction: with two selected audio inputs A and B in that
            // order, B replaces A. A selected device that matches none of the three cases is left
            // out.
            if (device->audio && device->type == QLatin1String("input"))
                audio.insert(QStringLiteral("input"), deviceEntry(*device));
            else if (device->audio && device->type == QLatin1String("output"))
                audio.insert(QStringLiteral("output"), deviceEntry(*device));
            else if (device->video && device->type == QLatin1String("input"))
                video.insert(QStringLiteral("input"), deviceEntry(*device));
        }
        QJsonObject devices;
        // Empty groups are omitted. If no device was filed at all, "mediaDevices" is missing from
        // config even though the IQ marked the devices as changed.
        if (!audio.isEmpty())
            devices.insert(QStringLiteral("audio"), audio);
        if (!video.isEmpty())
            devices.insert(QStringLiteral("video"), video);
        if (!devices.isEmpty())
            config.insert(QStringLiteral("mediaDevices"), devices);
    }
    // One flag covers the whole proxy, so its six fields are sent together, whichever of them
    // differs.
    if (iq.proxyChanged()) {
        config.insert(QStringLiteral("proxy"), QJsonObject{
                                                   {QStringLiteral("type"), iq.proxyType()},
                                                   {QStringLiteral("host"), iq.proxyHost()},
                                                   {QStringLiteral("port"), iq.proxyPort()},
                                                   {QStringLiteral("user"), iq.proxyUser()},
                                                   {QStringLiteral("password"), iq.proxyPassword()},
                                                   {QStringLiteral("pacUrl"), iq.proxyPacUrl()},
                                               });
    }
    // Sent even if nothing was flagged; config is then an empty object, and the listener still
    // receives the request with its id.
    QJsonObject message = deviceMessage("setDeviceInfo", iq);
    message.insert(QStringLiteral("config"), config);
    emitMessage(message);
}

} // namespace orvel
