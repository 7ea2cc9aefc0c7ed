/*
 * Decides whether a received message may reach a handler, by looking up its subject in a fixed
 * table and testing its "from" against the rule found there. The tests of who is the receiver, a
 * member or an active teacher come as callbacks, either passed to accepts directly or kept in a
 * process-wide list of registered meetings. acceptedInMeeting uses the last entry of that list, so
 * a meeting has to register before its messages pass and clear its entry when it ends. Doubtful
 * cases end in refusal: an unknown subject, an empty address or a missing callback.
 */
#include "SenderTable.h"

#include "ProtocolKeywords.h"

#include <QHash>
#include <QList>
#include <QPair>

namespace orvel::client {

namespace {

namespace keywords = xmpp::iq::keywords;
namespace envelope = xmpp::iq::keywords::envelope;
namespace subject = xmpp::iq::keywords::subject;
namespace mediaSubject = xmpp::iq::keywords::mediaSubject;

using Sender = SenderTable::Sender;

// Every subject a handler of the client acts on.
const QHash<QString, Sender> &table()
{
    // Built once, on the first call, and only read afterwards. A subject left out of it is refused
    // by accepts even for the receiver, so a new handler needs a row here too.
    static const QHash<QString, Sender> senders{
        // The meeting's answers and the receiver's decisions.
        {keywords::localSubscription::localSubscription, Sender::Receiver},
        {subject::connectedToKavora, Sender::Receiver},
        {subject::connectionRefused, Sender::Receiver},
        {keywords::capabilities::resultCapabilities, Sender::Receiver},
        {keywords::presentation::presentation, Sender::Receiver},
        {subject::presentationMode, Sender::Receiver},
        {subject::beginRemoteControlResponse, Sender::Receiver},
        {subject::endRemoteControlResponse, Sender::Receiver},
        {subject::remoteControlFinished, Sender::Receiver},
        {subject::activeDisplay, Sender::Receiver},
        {subject::activeDisplayUpdate, Sender::Receiver},
        {subject::activeDisplayResponse, Sender::Receiver},
        {subject::setTeacher, Sender::Receiver},
        {subject::setConnectionStatus, Sender::Receiver},
        {mediaSubject::mediaList, Sender::Receiver},
        {mediaSubject::mediaAdded, Sender::Receiver},
        {mediaSubject::mediaError, Sender::Receiver},
        // A participant's own state.
        {subject::connect, Sender::Participant},
        {subject::muteScreen, Sender::Participant},
        {subject::muteMic, Sender::Participant},
        {subject::screenSize, Sender::Participant},
        {subject::activeCamera, Sender::Participant},
        {subject::statusCameraAd, Sender::Participant},
        {subject::disconnect, Sender::ParticipantOrTeacher},
        // Between members: calls, file transfers, drawings, shared items.
        {subject::drawingCleared, Sender::Member},
        {subject::negotiating, Sender::Member},
        {subject::mediaStreamLabel, Sender::Member},
        {subject::callUp, Sender::Member},
        {subject::hangUp, Sender::Member},
        {subject::acceptCall, Sender::Member},
        {subject::trackUuid, Sender::Member},
        {subject::sendFile, Sender::Member},
        {subject::acceptFile, Sender::Member},
        {subject::rejectFile, Sender::Member},
        {subject::cancelSendFile, Sender::Member},
        {subject::cancelReceiveFile, Sender::Member},
        {mediaSubject::addMedia, Sender::Member},
        {mediaSubject::muteMedia, Sender::Member},
        {mediaSubject::stepBackMedia, Sender::Member},
        {mediaSubject::stepForwardMedia, Sender::Member},
        {mediaSubject::cancelDownload, Sender::Member},
        {mediaSubject::cancelMedia, Sender::Member},
        {mediaSubject::downloadMedia, Sender::Member},
        {mediaSubject::pauseMedia, Sender::Member},
        {mediaSubject::playMedia, Sender::Member},
        {mediaSubject::removeMedia, Sender::Member},
        {mediaSubject::stopMedia, Sender::Member},
    };
    return senders;
}

// An empty uid or an unset callback counts as "no". The order matters, because calling an empty
// std::function throws.
bool holds(const SenderTable::AddressCheck &check, const QString &uid)
{
    return !uid.isEmpty() && check && check(uid);
}

// A missing key or a value that is not a string gives an empty string, which the callers treat as
// "not named".
QString text(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

// The registered meetings, latest last.
QList<QPair<const void *, SenderTable::Checks>> &meetings()
{
    // Keyed by the owner's pointer, which is only compared and never dereferenced.
    static QList<QPair<const void *, SenderTable::Checks>> registered;
    return registered;
}

} // namespace

std::optional<SenderTable::Sender> SenderTable::senderOf(const QString &messageSubject)
{
    // Both iterators must come from the same hash; table() returns a reference to one static
    // object, so they do.
    const auto found = table().constFind(messageSubject);
    if (found == table().constEnd())
        return std::nullopt;
    return found.value();
}

// Where the participant is named depends on the subject: "connect" carries it in the node inside
// the body, the two mute messages directly in the body. The other subjects, and those three when
// that uid is empty, fall back to the top-level source.
QString SenderTable::participantOf(const QJsonObject &message)
{
    const QJsonObject body = message.value(envelope::body).toObject();
    const QString messageSubject = text(message, envelope::subject);
    QString uid;
    if (messageSubject == subject::connect)
        uid = text(body.value(envelope::node).toObject(), envelope::uid);
    else if (messageSubject == subject::muteScreen || messageSubject == subject::muteMic)
        uid = text(body, envelope::uid);
    return uid.isEmpty() ? text(message, envelope::source) : uid;
}

bool SenderTable::accepts(const QJsonObject &message, const Checks &checks)
{
    const QString messageSubject = text(message, envelope::subject);
    // The subject is checked before the sender, so even the receiver cannot get an unlisted
    // subject through.
    const std::optional<Sender> rule = senderOf(messageSubject);
    if (!rule)
        return false;
    const QString from = text(message, envelope::from);
    // The receiver passes under every rule, which is why the Receiver case below can simply
    // refuse.
    if (holds(checks.isReceiver, from))
        return true;
    // The direct socket's answer to its own subscription names no sender:
    // it can only be the socket's peer. Whatever it relays names one.
    if (from.isEmpty())
        return messageSubject == keywords::localSubscription::localSubscription;
    switch (*rule) {
    case Sender::Receiver:
        return false;
    case Sender::Participant:
        // from is not empty here, so a message that names no participant cannot match by comparing
        // two empty strings.
        return from == participantOf(message);
    case Sender::ParticipantOrTeacher:
        // For example, teacher T removing P sends from T and source P: the comparison fails, and
        // the message passes only if isActiveTeacher accepts T.
        return from == participantOf(message) || holds(checks.isActiveTeacher, from);
    case Sender::Member: {
        // A member speaks for itself: call messages are routed to a call by
        // their "source", which must then be the sender. A stream label
        // names its owner in "from" alone (the session checks it) and may
        // travel on the receiver's call.
        const QString source = text(message, envelope::source);
        // Membership is required in each case, the stream label included; the label is only
        // excused from matching its source.
        return holds(checks.isMember, from)
            && (source.isEmpty() || source == from || messageSubject == subject::mediaStreamLabel);
    }
    }
    return false;
}

// Clearing first keeps one entry per owner and moves a repeated registration to the end, where it
// becomes the current one.
void SenderTable::setMeetingChecks(const void *owner, Checks checks)
{
    clearMeetingChecks(owner);
    meetings().append({owner, std::move(checks)});
}

void SenderTable::clearMeetingChecks(const void *owner)
{
    auto &registered = meetings();
    // Runs backwards so that removing an entry does not shift the ones still to be visited.
    for (int i = registered.size() - 1; i >= 0; --i) {
        if (registered.at(i).first == owner)
            registered.removeAt(i);
    }
}

bool SenderTable::acceptedInMeeting(const QJsonObject &message)
{
    // The emptiness test must come first, as constLast needs a non-empty list. With A and then B
    // registered B answers; once B is cleared, A answers again.
    const auto &registered = meetings();
    return !registered.isEmpty() && accepts(message, registered.constLast().second);
}

} // namespace orvel::client
