// The outgoing half of XMPPMessenger: one action per message subject, each
// building the matching IQ from the JSON message and routing it.
#include "XMPPMessenger.h"

#include "AcceptCallIq.h"
#include "AcceptFileIq.h"
#include "ActiveDisplayCameraStatusIq.h"
#include "AddDeviceConfirmationIqResult.h"
#include "AddDeviceRequestIqResult.h"
#include "AddMediaIq.h"
#include "AirplayRotateIq.h"
#include "BackMediaIq.h"
#include "BecomeActiveDisplayIq.h"
#include "BeginRemoteControlIq.h"
#include "CallUpIq.h"
#include "CameraActivatedIq.h"
#include "CancelDownloadIq.h"
#include "CancelMediaIq.h"
#include "CancelReceiveFileIq.h"
#include "CancelSendFileIq.h"
#include "ClearDrawingsIq.h"
#include "ClientInfoIq.h"
#include "ConnectToMeetingIq.h"
#include "ConnectedToMeetingIq.h"
#include "ConnectionRefusedIq.h"
#include "DisconnectFromMeetingIq.h"
#include "DownloadMediaIq.h"
#include "EnableFileSharingIq.h"
#include "EndRemoteControlIq.h"
#include "ForwardMediaIq.h"
#include "GetCapabilitiesIq.h"
#include "GetDeviceInfoRequestIq.h"
#include "HangUpIq.h"
#include "MediaAddedIq.h"
#include "MediaErrorIq.h"
#include "MediaListIq.h"
#include "MediaStreamLabelIq.h"
#include "MuteMediaIq.h"
#include "MuteMicIq.h"
#include "MuteScreenIq.h"
#include "PauseMediaIq.h"
#include "PlayMediaIq.h"
#include "PresentationIq.h"
#include "PresentationModeIq.h"
#include "RejectFileIq.h"
#include "RemoveMediaIq.h"
#include "SendFileIq.h"
#include "SetConnectionStatusIq.h"
#include "SetDeviceInfoIqError.h"
#include "SetDeviceInfoRequestIq.h"
#include "SetScreenSizeIq.h"
#include "SetTeacherIq.h"
#include "ShareFileCancelIq.h"
#include "ShareFileDownloadedIq.h"
#include "ShareFileIq.h"
#include "ShareFileResponseIq.h"
#include "ShowActiveDisplayIq.h"
#include "StopMediaIq.h"
#include "TrackUuidIq.h"
#include "UpdateIqError.h"
#include "UpdateIqResult.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace orvel {

namespace {

// The conversions of message values: a missing or mistyped value reads as
// its default.
QString text(const QJsonObject &object, const char *key)
{
    // A number is not converted: a callId of 7 without quotes reads as an empty string, just like
    // a missing key.
    return object.value(QLatin1String(key)).toString();
}

bool flag(const QJsonObject &object, const char *key)
{
    // True for the JSON value true alone. The number 1 and the string "true" both read as false,
    // and so does a missing key.
    return object.value(QLatin1String(key)) == QJsonValue(true);
}

// A whole number, else 0 (90.5 reads as 0).
int integer(const QJsonObject &object, const char *key)
{
    // Strings are not parsed, so "90" in quotes reads as 0 as well, and a result of 0 can mean
    // either a real zero or an unusable value.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    return std::trunc(number) == number ? int(number) : 0;
}

// A number truncated toward zero (1919.6 reads as 1919).
int size(const QJsonObject &object, const char *key)
{
    // Used for widths and heights, which may arrive as fractions after scaling; the integer
    // conversion above would turn those into 0.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? int(std::trunc(value.toDouble())) : 0;
}

// A missing key or a value of another type gives an empty object, so lookups can be chained
// without checks and end in the defaults of the conversions.
QJsonObject child(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toObject();
}

// Some messages carry their payload under "body" and others at the top level; each action has to
// read from the level its subject uses.
QJsonObject body(const QJsonObject &message)
{
    return child(message, "body");
}

// Reads one participant from JSON, for a single client's announcement as well as for the list of a
// whole meeting. The JID is deliberately not read from the JSON: the callers set it from what they
// know themselves. Sizes are truncated, while rotate, teacher and connection-status must be whole
// numbers or they become 0.
xmpp::iq::ClientInfo participantRecord(const QJsonObject &node)
{
    xmpp::iq::ClientInfo record;
    record.setUid(text(node, "uid"));
    record.setName(text(node, "name"));
    record.setWidth(size(node, "width"));
    record.setHeight(size(node, "height"));
    record.setDeviceType(text(node, "deviceType"));
    record.setDeviceOs(text(node, "deviceOS"));
    record.setReceiver(flag(node, "receiver"));
    record.setActiveDisplay(flag(node, "activeDisplay"));
    record.setScreenLabel(text(node, "screenLabel"));
    record.setCameraLabel(text(node, "cameraLabel"));
    record.setAudioLabel(text(node, "audioLabel"));
    record.setRotate(integer(node, "rotate"));
    record.setMutedScreen(flag(node, "mutedScreen"));
    record.setMutedMic(flag(node, "mutedMic"));
    record.setTouchbackControl(flag(node, "touchback-control"));
    record.setTeacher(integer(node, "teacher"));
    record.setConnectionStatus(integer(node, "connection-status"));
    return record;
}

// Whether a device counts as audio or video is decided by the list it was found in, through the
// audio argument, and not by its own "type", which is copied unchanged.
QSharedPointer<xmpp::iq::DeviceInfoElement::MediaDevice> mediaDevice(const QJsonValue &value, bool audio)
{
    const QJsonObject object = value.toObject();
    auto device = QSharedPointer<xmpp::iq::DeviceInfoElement::MediaDevice>::create();
    device->audio = audio;
    device->video = !audio;
    device->type = text(object, "type");
    device->id = text(object, "id");
    device->name = text(object, "name");
    device->selected = flag(object, "selected");
    return device;
}

} // namespace

// --- Shared steps ---

template <typename Iq>
bool XMPPMessenger::routeSignaling(Iq &iq, const QJsonObject &message, const QString &source)
{
    // Last step of a signalling action. The uuids name the participants in the meeting, while the
    // JID is what XMPP routes by; sendSignalingIqTo adds the latter. With the key "from", the
    // source uuid equals the from uuid; with "source", the message states it separately.
    iq.setFrom(ownJid());
    iq.setFromUuid(text(message, "from"));
    iq.setToUuid(text(message, "to"));
    iq.setSourceUuid(message.value(source).toString());
    // Starts as true and is changed only by a failed delivery, so an IQ that sendSignalingIqTo
    // decides not to send still counts as success.
    bool sent = true;
    sendSignalingIqTo(text(message, "to"), iq,
                      [&](const xmpp::iq::KavoraSignalingIq &stanza) { sent = deliver(stanza) && sent; });
    return sent;
}

namespace {
// The items an outgoing media message is read into belong to nobody once
// their stanzas are written.
template <typename Iq>
void releaseReadMedia(Iq &)
{
}

// A non-template overload is preferred over the empty template for its exact type, so this IQ is
// cleaned up while the others are left alone. These overloads have to stand before routeMedia:
// they would not be found from there if they were declared later, and the empty template would be
// chosen without any complaint from the compiler.
void releaseReadMedia(xmpp::iq::AddMediaIq &iq)
{
    delete iq.media().data();
}

void releaseReadMedia(xmpp::iq::MediaListIq &iq)
{
    // A list owns as many items as it has entries, so each one is freed and not just the first.
    for (const orvel::media::MediaPtr &media : iq.mediaList())
        delete media.data();
}
} // namespace

// Common path of the media actions. Unlike signalingAction it does not call targetKnown, so an
// unknown uid leads to no stanza, no warning and a true result.
template <typename Iq>
bool XMPPMessenger::routeMedia(const QJsonValue &value)
{
    // The concrete IQ type reads its own fields, which is why the media actions consist of nothing
    // but the choice of a type.
    Iq iq = Iq::fromJson(value.toObject());
    iq.setFrom(ownJid());
    // The fallback address: sendMediaIqTo replaces it when the participant has a usable JID, and
    // leaves it when that JID is empty or the own one.
    iq.setTo(m_receiverJid);
    bool sent = true;
    // The delivery stands on the left of the && on purpose. In a broadcast to three clients where
    // the first delivery fails, the other two are still attempted and the result is false; with
    // the operands swapped, the first failure would stop the rest.
    sendMediaIqTo(iq.toUuid(), iq, [&](const xmpp::iq::MediaIq &stanza) { sent = deliver(stanza) && sent; });
    // Only after the last copy is out, since each of them is written from the same items.
    releaseReadMedia(iq);
    return sent;
}

namespace {
// Names of the message keys from which routeSignaling takes the source uuid. Each action picks the
// one that fits its subject, so a wrong choice here does not fail but sends a wrong or empty
// source.
const QString kSource = QStringLiteral("source");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
} // namespace

// The common order of a signalling action: the target check, the IQ with
// the common addressing, the payload that fill() sets, the routing.
template <typename Iq, typename Fill>
bool XMPPMessenger::signalingAction(const char *method, const QJsonValue &value, const QString &source, Fill fill)
{
    // The target is checked before the IQ is built, so fill() never runs for a message that will
    // not be sent. The IQ type must be default constructible and derive from the common signalling
    // IQ. fill() should set the payload only, because routeSignaling writes the addressing
    // afterwards and would overwrite it.
    const QJsonObject message = value.toObject();
    if (!targetKnown(method, message))
        return false;
    Iq iq;
    fill(iq, message);
    return routeSignaling(iq, message, source);
}

bool XMPPMessenger::callUp(const QJsonValue &value)
{
    // Q_FUNC_INFO is expanded here and not in the template, so a warning about an unknown target
    // names this action.
    return signalingAction<xmpp::iq::CallUpIq>(Q_FUNC_INFO, value, kSource, [](auto &iq, const QJsonObject &message) {
        iq.setCallId(text(message, "callId"));
    });
}

bool XMPPMessenger::hangUp(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::HangUpIq>(Q_FUNC_INFO, value, kSource, [](auto &iq, const QJsonObject &message) {
        iq.setCallId(text(message, "callId"));
    });
}

bool XMPPMessenger::acceptCall(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::AcceptCallIq>(
        Q_FUNC_INFO, value, kSource,
        [](auto &iq, const QJsonObject &message) { iq.setCallId(text(message, "callId")); });
}

bool XMPPMessenger::trackUuid(const QJsonValue &value)
{
    // The track id and the uuid travel together, which lets the peer assign an incoming media
    // track to a participant.
    return signalingAction<xmpp::iq::TrackUuidIq>(Q_FUNC_INFO, value, kSource,
                                                  [](auto &iq, const QJsonObject &message) {
                                                      iq.setCallId(text(message, "callId"));
                                                      iq.setTrackId(text(message, "trackId"));
                                                      iq.setUuid(text(message, "uuid"));
                                                      iq.setMediaStreamId(text(message, "mediaStreamId"));
                                                  });
}

bool XMPPMessenger::sendFile(const QJsonValue &value)
{
    // The file actions below carry the same pair of ids, so an answer or a cancellation can be
    // matched with the offer it belongs to; the kind of step lies in the IQ type alone.
    return signalingAction<xmpp::iq::SendFileIq>(Q_FUNC_INFO, value, kSource, [](auto &iq, const QJsonObject &message) {
        iq.setCallId(text(message, "callId"));
        iq.setFileId(text(message, "fileId"));
    });
}

bool XMPPMessenger::acceptFile(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::AcceptFileIq>(Q_FUNC_INFO, value, kSource,
                                                   [](auto &iq, const QJsonObject &message) {
                                                       iq.setCallId(text(message, "callId"));
                                                       iq.setFileId(text(message, "fileId"));
                                                   });
}

bool XMPPMessenger::rejectFile(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::RejectFileIq>(Q_FUNC_INFO, value, kSource,
                                                   [](auto &iq, const QJsonObject &message) {
                                                       iq.setCallId(text(message, "callId"));
                                                       iq.setFileId(text(message, "fileId"));
                                                   });
}

bool XMPPMessenger::cancelSendFile(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::CancelSendFileIq>(Q_FUNC_INFO, value, kSource,
                                                       [](auto &iq, const QJsonObject &message) {
                                                           iq.setCallId(text(message, "callId"));
                                                           iq.setFileId(text(message, "fileId"));
                                                       });
}

bool XMPPMessenger::cancelReceiveFile(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::CancelReceiveFileIq>(Q_FUNC_INFO, value, kSource,
                                                          [](auto &iq, const QJsonObject &message) {
                                                              iq.setCallId(text(message, "callId"));
                                                              iq.setFileId(text(message, "fileId"));
                                                          });
}

bool XMPPMessenger::disconnectFromMeeting(const QJsonValue &value)
{
    // No payload: the type of the IQ together with its addressing is the whole message, so fill()
    // is empty.
    return signalingAction<xmpp::iq::DisconnectFromMeetingIq>(Q_FUNC_INFO, value, kSource,
                                                              [](auto &, const QJsonObject &) {});
}

bool XMPPMessenger::shareFileCancel(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::ShareFileCancelIq>(Q_FUNC_INFO, value, kSource,
                                                        [](auto &, const QJsonObject &) {});
}

bool XMPPMessenger::showActiveDisplay(const QJsonValue &value)
{
    // Here "view" is read from the top level of the message, whereas the on and off switches of
    // camera and microphone come from its body.
    return signalingAction<xmpp::iq::ShowActiveDisplayIq>(
        Q_FUNC_INFO, value, kSource, [](auto &iq, const QJsonObject &message) { iq.setValue(flag(message, "view")); });
}

bool XMPPMessenger::cameraActivated(const QJsonValue &value)
{
    // A missing or mistyped "onoff" is sent as false and thus reports the camera as off.
    return signalingAction<xmpp::iq::CameraActivatedIq>(
        Q_FUNC_INFO, value, kSource,
        [](auto &iq, const QJsonObject &message) { iq.setValue(flag(body(message), "onoff")); });
}

bool XMPPMessenger::mediaStreamLabel(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::MediaStreamLabelIq>(Q_FUNC_INFO, value, kSource,
                                                         [](auto &iq, const QJsonObject &message) {
                                                             // The message key for the label is "id", not
                                                             // "label".
                                                             iq.setStream(text(message, "stream"));
                                                             iq.setLabel(text(message, "id"));
                                                         });
}

bool XMPPMessenger::setScreenSize(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::SetScreenSizeIq>(Q_FUNC_INFO, value, kSource,
                                                      [](auto &iq, const QJsonObject &message) {
                                                          // Fractions are cut off, so 1919.6 by 1079.5 is sent
                                                          // as 1919 by 1079.
                                                          iq.setWidth(size(message, "width"));
                                                          iq.setHeight(size(message, "height"));
                                                      });
}

bool XMPPMessenger::setTeacher(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::SetTeacherIq>(Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
        // The target is the participant whose state changes, which need not be the one the message
        // is sent to. The state is a number: a JSON true would read as 0.
        iq.setTarget(text(message, "target"));
        iq.setTeacher(integer(message, "teacher"));
    });
}

bool XMPPMessenger::setConnectionStatus(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::SetConnectionStatusIq>(
        Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
            // Same shape as setTeacher: the target names whose status it is, while "to" decides
            // who is told.
            iq.setTarget(text(message, "target"));
            iq.setConnectionStatus(integer(message, "connection-status"));
        });
}

bool XMPPMessenger::beginRemoteControl(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::BeginRemoteControlIq>(Q_FUNC_INFO, value, kFrom,
                                                           [](auto &, const QJsonObject &) {});
}

bool XMPPMessenger::endRemoteControl(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::EndRemoteControlIq>(Q_FUNC_INFO, value, kFrom, [](auto &, const QJsonObject &) {});
}

bool XMPPMessenger::clearDrawings(const QJsonValue &value)
{
    // The target sits in the body here, unlike in setTeacher, where it is at the top level.
    return signalingAction<xmpp::iq::ClearDrawingsIq>(
        Q_FUNC_INFO, value, kFrom,
        [](auto &iq, const QJsonObject &message) { iq.setTarget(text(body(message), "target")); });
}

bool XMPPMessenger::muteScreen(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::MuteScreenIq>(Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
        // False is a real command here and means unmute, so a message without a proper boolean
        // "mute" acts as unmute too.
        iq.setValue(flag(body(message), "mute"));
    });
}

bool XMPPMessenger::muteMic(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::MuteMicIq>(Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
        iq.setValue(flag(body(message), "mute"));
    });
}

bool XMPPMessenger::activeDisplayCameraStatus(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::ActiveDisplayCameraStatusIq>(
        Q_FUNC_INFO, value, kFrom,
        [](auto &iq, const QJsonObject &message) { iq.setValue(flag(body(message), "onoff")); });
}

bool XMPPMessenger::shareFile(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::ShareFileIq>(Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
        iq.setFilename(text(body(message), "filename"));
    });
}

bool XMPPMessenger::shareFileDownloaded(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::ShareFileDownloadedIq>(
        Q_FUNC_INFO, value, kFrom,
        [](auto &iq, const QJsonObject &message) { iq.setFilename(text(body(message), "filename")); });
}

bool XMPPMessenger::shareFileResponse(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::ShareFileResponseIq>(
        Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
            iq.setFilename(text(body(message), "filename"));
            // One action serves two subjects: "request_File" is sent as accepted, "file_Refused"
            // as not accepted. The subject is the only thing that tells them apart, since both
            // carry the same file name.
            iq.setAccepted(text(message, "subject") == QLatin1String("request_File"));
        });
}

bool XMPPMessenger::enableFileSharing(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::EnableFileSharingIq>(
        Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
            // The value comes from the subject and not from a field: "disable-file-sharing"
            // arrives at the same action and is sent as false.
            iq.setValue(text(message, "subject") == QLatin1String("enable-file-sharing"));
        });
}

bool XMPPMessenger::airplayRotate(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::AirplayRotateIq>(
        Q_FUNC_INFO, value, kFrom,
        [](auto &iq, const QJsonObject &message) { iq.setAngle(integer(body(message), "angle")); });
}

bool XMPPMessenger::presentationMode(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::PresentationModeIq>(
        Q_FUNC_INFO, value, kFrom,
        [](auto &iq, const QJsonObject &message) { iq.setValue(flag(body(message), "success")); });
}

bool XMPPMessenger::connectionRefused(const QJsonValue &value)
{
    // The source uuid is taken from "to" in this case, so the refusal carries the refused
    // participant both as its addressee and as its source. A reason that is not a whole number is
    // sent as 0.
    return signalingAction<xmpp::iq::ConnectionRefusedIq>(
        Q_FUNC_INFO, value, kTo,
        [](auto &iq, const QJsonObject &message) { iq.setReason(integer(body(message), "reason")); });
}

bool XMPPMessenger::becomeActiveDisplay(const QJsonValue &value)
{
    return signalingAction<xmpp::iq::BecomeActiveDisplayIq>(
        Q_FUNC_INFO, value, kFrom, [](auto &iq, const QJsonObject &message) {
            // A change that deactivates names no target.
            const bool change = text(message, "subject") == QLatin1String("active-display-change");
            // Three subjects arrive here. The first two always carry their target;
            // "active-display-change" carries it only when "activate" is true. With "activate"
            // false or missing, the target in the message is ignored and the IQ goes out without
            // one, which is how the peer recognizes the deactivation.
            if (!change || flag(message, "activate"))
                iq.setTarget(text(message, "target"));
        });
}

bool XMPPMessenger::presentation(const QJsonValue &value)
{
    // Follows the same order as signalingAction but is written out, because that template
    // default-constructs its IQ and this one is built with arguments.
    const QJsonObject message = value.toObject();
    if (!targetKnown(Q_FUNC_INFO, message))
        return false;
    xmpp::iq::PresentationIq iq({}, {}, {}, true);
    const QJsonObject content = body(message);
    iq.setMessage(text(content, "message"));
    iq.setPresentationId(text(content, "presentationId"));
    iq.setQuality(text(content, "quality"));
    // Set regardless of the message, so a value for it in the JSON has no effect.
    iq.setShareAudio(true);
    return routeSignaling(iq, message, kFrom);
}

bool XMPPMessenger::webrtcNegotiation(const QJsonValue &value)
{
    const QJsonObject message = value.toObject();
    if (!targetKnown(Q_FUNC_INFO, message))
        return false;
    const QString type = text(message, "type");
    // The type decides which fields are read: a candidate has its own three, while an offer and an
    // answer share the "sdp" field. Anything else is refused before an IQ is built, because the
    // peer could not interpret the payload.
    const bool candidate = type == QLatin1String("candidate");
    if (!candidate && type != QLatin1String("offer") && type != QLatin1String("answer")) {
        qWarning() << Q_FUNC_INFO << "No negociation type recognized:" << type;
        return false;
    }
    xmpp::iq::WebrtcNegotiationIq iq;
    iq.setCallId(text(message, "callId"));
    // Passed on unchanged, since the payload field holds either a candidate line or a session
    // description and the receiving side needs the type to know which.
    iq.setNegotiationType(type);
    if (candidate) {
        iq.setSdpMid(text(message, "id"));
        // A missing or unusable label reads as 0, which is a valid index and means the first media
        // section.
        iq.setSdpMLineIndex(integer(message, "label"));
        iq.setPayload(text(message, "candidate"));
    } else {
        iq.setPayload(text(message, "sdp"));
    }
    return routeSignaling(iq, message, kSource);
}

bool XMPPMessenger::connectToMeeting(const QJsonValue &value)
{
    qDebug() << Q_FUNC_INFO;
    const QJsonObject message = value.toObject();
    if (!targetKnown(Q_FUNC_INFO, message))
        return false;
    // Device and participant data come from the node in the body, while the meeting id, the pin
    // and the branding are read from the top level.
    const QJsonObject node = child(body(message), "node");
    xmpp::iq::ConnectToMeetingIq iq;
    // The own JID is part of the payload so that the other side can file it under the uid and
    // address this client later.
    iq.setClientJid(ownJid());
    iq.setKavoraVersion(text(node, "kavoraVersion"));
    iq.setBranding(text(message, "branding"));
    iq.setName(text(node, "name"));
    iq.setDeviceType(text(node, "deviceType"));
    iq.setDeviceOs(text(node, "deviceOS"));
    iq.setScreenLabel(text(node, "screenLabel"));
    iq.setCameraLabel(text(node, "cameraLabel"));
    iq.setAudioLabel(text(node, "audioLabel"));
    iq.setMeetingId(text(message, "meetingId"));
    iq.setPin(text(message, "pin"));
    iq.setRotate(integer(node, "rotate"));
    iq.setWidth(size(node, "width"));
    iq.setHeight(size(node, "height"));
    iq.setMutedScreen(flag(node, "mutedScreen"));
    iq.setMutedMic(flag(node, "mutedMic"));
    iq.setTouchbackControl(flag(node, "touchback-control"));
    iq.setTeacher(integer(node, "teacher"));
    iq.setConnectionStatus(integer(node, "connection-status"));
    // The account token is for the receiver: a uid some other JID filed
    // gets the announcement without it.
    const QString token = text(child(node, "teacher-credentials"), "token");
    // The warning is logged only if there was a token to hold back, and it does not contain the
    // token. The join itself continues in either case.
    if (goesToReceiver(text(message, "to")))
        iq.setTeacherToken(token);
    else if (!token.isEmpty())
        qWarning() << Q_FUNC_INFO << "Not sending the teacher token: the addressee is not the receiver";
    // Remembered before the IQ goes out, so that the uid is already in place when an answer
    // arrives. It stays set even if the delivery fails; the next attempt overwrites it.
    m_ownUid = text(message, "source");
    return routeSignaling(iq, message, kSource);
}

// Accepts the subject without sending anything. The table entry is still needed: without it send()
// would return false and the caller would take the message for a failed one.
bool XMPPMessenger::clientDisconnectFromMeeting(const QJsonValue &)
{
    return true;
}

bool XMPPMessenger::sendClientInfo(const QJsonValue &value)
{
    const QJsonObject message = value.toObject();
    if (!targetKnown(Q_FUNC_INFO, message))
        return false;
    // The body itself is the participant here; there is no "node" level as in connectToMeeting.
    xmpp::iq::ClientInfo record = participantRecord(body(message));
    // Always the JID of this client, whatever the message says, as it announces its own data.
    record.setClientJid(ownJid());
    xmpp::iq::ClientInfoIq iq;
    iq.setClientInfo(record);
    return routeSignaling(iq, message, kSource);
}

bool XMPPMessenger::connectedToMeeting(const QJsonValue &value)
{
    qDebug() << Q_FUNC_INFO;
    const QJsonObject message = value.toObject();
    if (!targetKnown(Q_FUNC_INFO, message))
        return false;
    xmpp::iq::ConnectedToMeetingIq iq;
    // The permissions are read from the top level and default to false, so one that is left out of
    // the message is sent as not allowed.
    iq.setActiveDisplayAllow(flag(message, "activeDisplayAllow"));
    iq.setAudioAllow(flag(message, "audioAllow"));
    iq.setCameraAllow(flag(message, "cameraAllow"));
    iq.setFileShareAllow(flag(message, "fileShareAllow"));
    iq.setActiveCamera(flag(message, "activeCamera"));
    iq.setRealtimeStatsEnabled(flag(message, "realTimeMediaStatsEnabled"));
    iq.setWhiteboardAllow(flag(message, "whiteBoardAllow"));
    iq.setLoginAsTeacherAllow(flag(message, "loginAsTeacherAllow"));
    iq.setModeratorMode(flag(message, "moderatorMode"));
    iq.setMaxUsers(integer(message, "maxUsers"));
    const QString own = ownJid();
    // Each node becomes a client record in the order of the list. For example, the receiver's node
    // gets the own JID, a participant already filed gets the stored JID, and one never seen before
    // gets an empty JID. A missing list gives an IQ without clients.
    for (const QJsonValue &nodeValue : body(message).value(QLatin1String("nodes")).toArray()) {
        xmpp::iq::ClientInfo record = participantRecord(nodeValue.toObject());
        if (record.receiver()) {
            record.setClientJid(own);
        } else {
            // Files an unseen uid without a JID, so that later messages to it pass the target
            // check. The test comes first because a plain insert would wipe out a JID that is
            // already stored.
            if (!m_knownClients.contains(record.uid()))
                m_knownClients.insert(record.uid(), QString());
            record.setClientJid(m_knownClients.value(record.uid()));
        }
        iq.addClient(record);
    }
    return routeSignaling(iq, message, kFrom);
}

bool XMPPMessenger::getCapabilities(const QJsonValue &value)
{
    // Bypasses targetKnown and routeSignaling and goes straight to the receiver's JID, so it works
    // before any participant has been filed. The receiver's JID has to be set by then. The "to" of
    // the message travels along as a uuid but does not influence the routing.
    const QJsonObject message = value.toObject();
    const QString own = ownJid();
    xmpp::iq::GetCapabilitiesIq iq;
    // The type is set here explicitly, as this IQ takes none of the shared steps.
    iq.setType(QXmppIq::Set);
    iq.setTo(m_receiverJid);
    iq.setFrom(own);
    iq.setClientJid(own);
    iq.setToUuid(text(message, "to"));
    // The JID stands in for the uid at this point, which gives the receiver an address for its
    // answer.
    iq.setFromUuid(own);
    iq.setSourceUuid(text(message, "source"));
    iq.setKavoraVersion(text(message, "kavoraVersion"));
    iq.setBranding(text(message, "branding"));
    iq.setName(text(message, "name"));
    iq.setDeviceType(text(message, "deviceType"));
    iq.setDeviceOs(text(message, "deviceOS"));
    return deliver(iq);
}

// --- Media family ---

bool XMPPMessenger::mediaList(const QJsonValue &message)
{
    // This IQ type has its own releaseReadMedia overload, as has the one in addMedia; a further
    // media IQ that reads items from JSON would need one as well.
    return routeMedia<xmpp::iq::MediaListIq>(message);
}

bool XMPPMessenger::addMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::AddMediaIq>(message);
}

bool XMPPMessenger::backMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::BackMediaIq>(message);
}

bool XMPPMessenger::cancelDownload(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::CancelDownloadIq>(message);
}

bool XMPPMessenger::cancelMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::CancelMediaIq>(message);
}

bool XMPPMessenger::downloadMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::DownloadMediaIq>(message);
}

bool XMPPMessenger::forwardMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::ForwardMediaIq>(message);
}

bool XMPPMessenger::mediaAdded(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::MediaAddedIq>(message);
}

bool XMPPMessenger::mediaError(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::MediaErrorIq>(message);
}

bool XMPPMessenger::muteMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::MuteMediaIq>(message);
}

bool XMPPMessenger::pauseMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::PauseMediaIq>(message);
}

bool XMPPMessenger::playMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::PlayMediaIq>(message);
}

bool XMPPMessenger::removeMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::RemoveMediaIq>(message);
}

bool XMPPMessenger::stopMedia(const QJsonValue &message)
{
    return routeMedia<xmpp::iq::StopMediaIq>(message);
}

// --- Device answers: addressed with the JIDs and id of the command ---

namespace {

void addressAnswer(QXmppIq &answer, const QJsonObject &message, QXmppIq::Type type)
{
    // An answer must repeat the id of the request, because that is how the requester matches the
    // two in XMPP. The "to" and "from" are copied without being swapped, so the message has to
    // name them from the point of view of the answer, with the requester under "to".
    answer.setId(text(message, "id"));
    answer.setTo(text(message, "to"));
    answer.setFrom(text(message, "from"));
    answer.setType(type);
}

} // namespace

bool XMPPMessenger::sendAddDeviceRequestResult(const QJsonValue &value)
{
    const QJsonObject message = value.toObject();
    xmpp::iq::AddDeviceRequestIqResult answer;
    addressAnswer(answer, message, QXmppIq::Result);
    answer.setName(text(message, "name"));
    // The message key is "platform".
    answer.setReceiverPlatform(text(message, "platform"));
    return deliver(answer);
}

bool XMPPMessenger::sendAddDeviceConfirmationResult(const QJsonValue &value)
{
    xmpp::iq::AddDeviceConfirmationIqResult answer;
    // The answer is a bare confirmation: apart from the addressing nothing of the message is
    // copied.
    addressAnswer(answer, value.toObject(), QXmppIq::Result);
    return deliver(answer);
}

bool XMPPMessenger::sendGetDeviceInfoResult(const QJsonValue &value)
{
    const QJsonObject message = value.toObject();
    const QJsonObject configuration = child(message, "configuration");
    // The answer uses the class of the request; its Result type is what marks it as the answer.
    xmpp::iq::GetDeviceInfoRequestIq answer;
    addressAnswer(answer, message, QXmppIq::Result);
    answer.setDeviceName(text(configuration, "deviceName"));
    answer.setCloudConnections(flag(configuration, "cloudConnections"));
    answer.setFileSharing(flag(configuration, "fileSharing"));
    answer.setPin(flag(configuration, "pin"));
    answer.setAirplay(flag(configuration, "airPlay"));
    answer.setLockSettings(flag(configuration, "lockSettings"));
    answer.setLockSettingsCode(text(configuration, "lockSettingsCode"));
    answer.setBackgroundImage(text(configuration, "background"));

    const QJsonObject proxy = child(configuration, "proxy");
    const QString proxyType = text(proxy, "type");
    // The type is always sent, and it decides which further fields are filled in. An unlisted
    // type, or one in other case such as "http", goes out alone with no host or credentials.
    answer.setProxyType(proxyType);
    if (proxyType == QLatin1String("HTTP") || proxyType == QLatin1String("SOCKS5")) {
        answer.setProxyHost(text(proxy, "host"));
        // The port must be a JSON number: 8080 is kept, while "8080" in quotes is sent as 0.
        answer.setProxyPort(integer(proxy, "port"));
        answer.setProxyUser(text(proxy, "user"));
        answer.setProxyPassword(text(proxy, "password"));
    } else if (proxyType == QLatin1String("SYSTEM")) {
        // Host and port are left out here, so values for them in the message are not passed on.
        answer.setProxyUser(text(proxy, "user"));
        answer.setProxyPassword(text(proxy, "password"));
    } else if (proxyType == QLatin1String("PAC")) {
        answer.setProxyUser(text(proxy, "user"));
        answer.setProxyPassword(text(proxy, "password"));
        // The script's address takes the place of host and port.
        answer.setProxyPacUrl(text(proxy, "pacUrl"));
    }

    const QJsonObject devices = child(configuration, "mediaDevices");
    // The devices go into one flat list in a fixed order: audio inputs, audio outputs, video
    // inputs. Missing lists count as empty. Inputs and outputs are both flagged as audio, so
    // beyond that the "type" from the message is what describes them.
    const QJsonObject audio = child(devices, "audio");
    for (const QJsonValue &device : audio.value(QLatin1String("input")).toArray())
        answer.addMediaDevice(mediaDevice(device, true));
    for (const QJsonValue &device : audio.value(QLatin1String("output")).toArray())
        answer.addMediaDevice(mediaDevice(device, true));
    for (const QJsonValue &device : child(devices, "video").value(QLatin1String("input")).toArray())
        answer.addMediaDevice(mediaDevice(device, false));
    return deliver(answer);
}

bool XMPPMessenger::sendSetDeviceInfoResult(const QJsonValue &value)
{
    // Says only that the settings were accepted; the new values are not repeated in the answer.
    xmpp::iq::SetDeviceInfoRequestIq answer;
    addressAnswer(answer, value.toObject(), QXmppIq::Result);
    return deliver(answer);
}

bool XMPPMessenger::sendSetDeviceInfoError(const QJsonValue &value)
{
    const QJsonObject message = value.toObject();
    // Holds one entry per settings section that failed, each with its own reason.
    const QJsonObject failed = child(message, "error");
    xmpp::iq::SetDeviceInfoIqError answer;
    addressAnswer(answer, message, QXmppIq::Error);
    using Setter = void (xmpp::iq::SetDeviceInfoIqError::*)(bool);
    using ReasonSetter = void (xmpp::iq::SetDeviceInfoIqError::*)(const QString &);
    struct Section
    {
        // A row ties the section's name in the JSON to the two setters for it, so one loop can
        // handle all sections that have the same shape. A further section of that shape needs only
        // a new row.
        const char *key;
        Setter failed;
        ReasonSetter reason;
    };
    const Section sections[] = {
        {"background", &xmpp::iq::SetDeviceInfoIqError::setBackgroundImageError,
         &xmpp::iq::SetDeviceInfoIqError::setBackgroundImageErrorReason},
        {"cloudConnections", &xmpp::iq::SetDeviceInfoIqError::setCloudConnectionsError,
         &xmpp::iq::SetDeviceInfoIqError::setCloudConnectionsErrorReason},
        {"airPlay", &xmpp::iq::SetDeviceInfoIqError::setAirplayError,
         &xmpp::iq::SetDeviceInfoIqError::setAirplayErrorReason},
        {"pin", &xmpp::iq::SetDeviceInfoIqError::setPinError, &xmpp::iq::SetDeviceInfoIqError::setPinErrorReason},
        {"lockSettings", &xmpp::iq::SetDeviceInfoIqError::setLockSettingsError,
         &xmpp::iq::SetDeviceInfoIqError::setLockSettingsErrorReason},
        {"proxy", &xmpp::iq::SetDeviceInfoIqError::setProxyError, &xmpp::iq::SetDeviceInfoIqError::setProxyErrorReason},
        {"mediaDevices", &xmpp::iq::SetDeviceInfoIqError::setMediaDevicesError,
         &xmpp::iq::SetDeviceInfoIqError::setMediaDevicesErrorReason},
    };
    for (const Section &section : sections) {
        // The presence of the key is what marks a failure. An entry without a readable reason is
        // still reported as failed, with an empty reason, and sections that are not named stay
        // untouched.
        if (!failed.contains(QLatin1String(section.key)))
            continue;
        (answer.*section.failed)(true);
        (answer.*section.reason)(text(child(failed, section.key), "reason"));
    }
    // Kept out of the table because its reason lies one level deeper, under "wifi", and its
    // setters have another name than the JSON key. A network entry without "wifi" is still
    // flagged, with an empty reason.
    if (failed.contains(QLatin1String("network"))) {
        answer.setNetInterfacesError(true);
        answer.setNetInterfacesErrorReason(text(child(child(failed, "network"), "wifi"), "reason"));
    }
    return deliver(answer);
}

bool XMPPMessenger::sendUpdateCommandResult(const QJsonValue &value)
{
    // Success and failure of an update are two different IQ classes, and the addressing is all
    // that is copied into either.
    xmpp::iq::UpdateIqResult answer;
    addressAnswer(answer, value.toObject(), QXmppIq::Result);
    return deliver(answer);
}

bool XMPPMessenger::sendUpdateCommandError(const QJsonValue &value)
{
    xmpp::iq::UpdateIqError answer;
    // The Error type has to be set as well; the class alone would not make the stanza an XMPP
    // error for the requester.
    addressAnswer(answer, value.toObject(), QXmppIq::Error);
    return deliver(answer);
}

bool XMPPMessenger::joinLobby(const QJsonValue &value)
{
    const QJsonObject message = value.toObject();
    // No IQ is built here and deliver() is not called: the client carries out the request itself.
    // The pointer is used without a test because send() has already checked the client and its
    // connection before it picks an action.
    return m_client->joinLobby(text(message, "meetingId"), text(message, "branding"), text(message, "name"));
}

} // namespace orvel
