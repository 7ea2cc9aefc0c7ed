// Feeds the call messages a participant or the receiver can send to a
// session's call signalling, as the messenger hands them over (the input's
// lines are frames, see FuzzedMessages.h). Beyond not
// failing, it holds the signalling to two promises:
// - only a message from the session's far end to this client reaches the
//   engine, and it reaches it once;
// - what the engine sends back about the same call is addressed from this
//   client to the far end and, read by the far end's signalling, gives the
//   engine there exactly what this one was given.
#include "FuzzedMessages.h"

#include "CWRTCSignalingImp.h"
#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "SenderTable.h"
#include "WebRTCSignaling.h"

#include <QJsonObject>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

using CastwellFuzz::require;
using orvel::CWRTCSignalingImp;
using orvel::WebRTCSignaling;

namespace {

const QString localUid = QStringLiteral("c1-local");
const QString remoteUid = QStringLiteral("admin-receiver");

// One signal the engine side was given: its name and arguments.
struct Emission
{
    QString name;
    QVariantList arguments;

    bool operator==(const Emission &other) const { return name == other.name && arguments == other.arguments; }
};

// Records what the engine side and the session hear from one signalling.
class EngineEar
{
public:
    explicit EngineEar(WebRTCSignaling &signaling)
    {
        CWRTCSignalingImp *engine = signaling.signalingImp();
        using E = CWRTCSignalingImp;
        QObject::connect(engine, &E::iceReceived, [this](QUuid call, int label, QString mid, QString ice) {
            hear("ice", {call, label, mid, ice});
        });
        QObject::connect(engine, &E::sdpReceived,
                         [this](QUuid call, QString type, QString sdp) { hear("sdp", {call, type, sdp}); });
        QObject::connect(engine, &E::callUpReceived, [this](QUuid call) { hear("call-up", {call}); });
        QObject::connect(engine, &E::hangUpReceived, [this](QUuid call) { hear("hang-up", {call}); });
        QObject::connect(engine, &E::acceptCallReceived, [this](QUuid call) { hear("accept-call", {call}); });
        QObject::connect(engine, &E::trackUuidReceived, [this](QUuid call, QString id, QString uuid, QString stream) {
            hear("track-uuid", {call, id, uuid, stream});
        });
        const auto file = [this](const char *name) {
            return [this, name](QUuid call, QUuid fileId) { hear(name, {call, fileId}); };
        };
        QObject::connect(engine, &E::sendFileReceived, file("send-file"));
        QObject::connect(engine, &E::acceptFileReceived, file("accept-file"));
        QObject::connect(engine, &E::rejectFileReceived, file("reject-file"));
        QObject::connect(engine, &E::cancelSendFileReceived, file("cancel-send-file"));
        QObject::connect(engine, &E::cancelReceiveFileReceived, file("cancel-receive-file"));
        QObject::connect(&signaling, &WebRTCSignaling::mediaStreamLabel,
                         [this](QJsonObject message) { hear("mediastream-label", {message}); });
    }

    QList<Emission> take() { return std::exchange(m_heard, {}); }

private:
    void hear(const char *name, QVariantList arguments)
    {
        m_heard.append(Emission{QString::fromLatin1(name), std::move(arguments)});
    }

    QList<Emission> m_heard;
};

// The message as the engine's answer in kind: the send operation that writes
// the call message the emission was read from. Nothing for the label
// announcement, which the engine does not send.
std::optional<std::function<void(CWRTCSignalingImp &)>> answerFor(const Emission &heard)
{
    const QVariantList &a = heard.arguments;
    const QUuid call = a.value(0).toUuid();
    if (heard.name == QLatin1String("ice"))
        return [=](CWRTCSignalingImp &e) { e.sendIce(call, a[1].toInt(), a[2].toString(), a[3].toString()); };
    if (heard.name == QLatin1String("sdp"))
        return [=](CWRTCSignalingImp &e) { e.sendSdp(call, a[1].toString(), a[2].toString()); };
    if (heard.name == QLatin1String("call-up"))
        return [=](CWRTCSignalingImp &e) { e.sendCallUp(call); };
    if (heard.name == QLatin1String("hang-up"))
        return [=](CWRTCSignalingImp &e) { e.sendHangUp(call); };
    if (heard.name == QLatin1String("accept-call"))
        return [=](CWRTCSignalingImp &e) { e.sendAcceptCall(call); };
    if (heard.name == QLatin1String("track-uuid"))
        return [=](CWRTCSignalingImp &e) {
            e.sendTrackUuid(call, a[1].toString(), a[2].toString(), a[3].toString());
        };
    const QUuid fileId = a.value(1).toUuid();
    if (heard.name == QLatin1String("send-file"))
        return [=](CWRTCSignalingImp &e) { e.sendSendFile(call, fileId); };
    if (heard.name == QLatin1String("accept-file"))
        return [=](CWRTCSignalingImp &e) { e.sendAcceptFile(call, fileId); };
    if (heard.name == QLatin1String("reject-file"))
        return [=](CWRTCSignalingImp &e) { e.sendRejectFile(call, fileId); };
    if (heard.name == QLatin1String("cancel-send-file"))
        return [=](CWRTCSignalingImp &e) { e.sendCancelSendFile(call, fileId); };
    if (heard.name == QLatin1String("cancel-receive-file"))
        return [=](CWRTCSignalingImp &e) { e.sendCancelReceiveFile(call, fileId); };
    return std::nullopt;
}

// Whether the message comes from the far end to this client: "source" the
// far end, and "dest" this client ("to" when a message has no "dest").
bool addressedToMe(const QJsonObject &message)
{
    const QString source = message.value(QLatin1String("source")).toString();
    const QJsonValue dest = message.contains(QLatin1String("dest")) ? message.value(QLatin1String("dest"))
                                                                    : message.value(QLatin1String("to"));
    return source == remoteUid && dest.toString() == localUid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The meeting: the receiver, this client and one participant.
    static CastwellTest::MeetingSenders senders{{remoteUid}, {localUid, QStringLiteral("p1")}};
    CastwellTest::FakeMessenger messenger;
    WebRTCSignaling signaling(localUid, remoteUid, &messenger);
    EngineEar engine(signaling);
    // The far end's signalling, reading what this client sends.
    WebRTCSignaling farEnd(remoteUid, localUid, static_cast<orvel::ClientMessenger *>(nullptr));
    EngineEar farEngine(farEnd);

    for (const QJsonObject &message : CastwellFuzz::messagesOf(data, size)) {
        messenger.deliver(message);
        const QList<Emission> heard = engine.take();
        require(heard.size() <= 1, "one message reaches the engine at most once");
        if (heard.isEmpty())
            continue;
        require(orvel::client::SenderTable::acceptedInMeeting(message),
                "a message its sender may not send reaches nothing");
        require(addressedToMe(message), "only messages from the far end to this client reach the engine");

        const auto answer = answerFor(heard.constFirst());
        if (!answer)
            continue;
        messenger.clear();
        (*answer)(*signaling.signalingImp());
        require(messenger.sent().size() == 1, "the engine's answer is sent as one message");
        const QJsonObject sent = messenger.sent().constFirst();
        require(sent.value(QLatin1String("from")).toString() == localUid
                    && sent.value(QLatin1String("source")).toString() == localUid
                    && sent.value(QLatin1String("to")).toString() == remoteUid
                    && sent.value(QLatin1String("dest")).toString() == remoteUid,
                "an answer goes from this client to the far end");
        farEnd.onMessageReceived(sent);
        require(farEngine.take() == heard, "the far end reads the answer as this client read the message");
    }
    CastwellFuzz::releaseDeferred();
    return 0;
}
