#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace orvel::client {

// Who may send each subject the client acts on, and the check every
// signalling object's dispatcher makes before a handler runs. The message's
// "from" is the sender as the transport vouches for it: over XMPP the uid
// the stanza's server-stamped JID filed (the messenger drops anything else),
// on the direct socket the receiver's word. A message without "from" is
// refused, but for the direct socket's own subscription answer. Qt main
// thread only.
class SenderTable
{
public:
    enum class Sender {
        // The receiver only.
        Receiver,
        // The participant the message is about, or the receiver for it.
        Participant,
        // As Participant, and an active teacher (removing a participant).
        ParticipantOrTeacher,
        // Anyone in the meeting, speaking for itself.
        Member,
    };

    using AddressCheck = std::function<bool(const QString &uid)>;

    // What the meeting knows of an address.
    struct Checks
    {
        AddressCheck isReceiver;
        AddressCheck isMember;
        AddressCheck isActiveTeacher;
    };

    // The rule of a subject; none for a subject the client does not act on.
    static std::optional<Sender> senderOf(const QString &subject);
    // The uid of the participant a message is about.
    static QString participantOf(const QJsonObject &message);
    // Whether the message's sender may send it; a subject outside the table
    // is refused.
    static bool accepts(const QJsonObject &message, const Checks &checks);

    // The meeting this process is in answers the checks; the latest one
    // registered holds until it is cleared. Until then every message is
    // refused.
    static void setMeetingChecks(const void *owner, Checks checks);
    static void clearMeetingChecks(const void *owner);
    static bool acceptedInMeeting(const QJsonObject &message);
};

} // namespace orvel::client
