/*
 * Routes meeting-level messages from the signalling base class to Qt signals. Both constructors
 * fill a table that ties each message subject to one signal, and a message handled under that
 * subject is emitted whole, without being interpreted. The sender checks and the verdict on a
 * message's sender are delegated to the base class.
 */
#include "MeetingSignaling.h"

#include "ProtocolKeywords.h"

#include <QDebug>

namespace orvel::client {

namespace {

namespace envelope = xmpp::iq::keywords::envelope;
namespace subject = xmpp::iq::keywords::subject;

} // namespace

MeetingSignaling::MeetingSignaling(QObject *parent)
    : Signaling(parent)
{
    // Called in a constructor, the virtual resolves to this class's own version; an override in a
    // further subclass would not run here.
    registerHandlers();
}

MeetingSignaling::MeetingSignaling(ClientMessenger *messenger, QObject *parent)
    : Signaling(messenger, parent)
{
    registerHandlers();
}

MeetingSignaling::~MeetingSignaling() = default;

void MeetingSignaling::setSenderChecks(AddressCheck isReceiver, AddressCheck isActiveTeacher)
{
    // The second of the three checks is passed empty; only the first and third are supplied here.
    SignalingInterface::setSenderChecks({std::move(isReceiver), {}, std::move(isActiveTeacher)});
}

bool MeetingSignaling::acceptedFrom(const QJsonObject &message) const
{
    return senderAccepted(message);
}

void MeetingSignaling::registerHandlers()
{
    // The signal is captured by value as a member pointer, so the stored handler stays usable
    // after this method returns.
    const auto handle = [this](const QString &messageSubject, Signal signal) {
        registerHandler(messageSubject, [this, signal](const QJsonObject &message) { Q_EMIT(this->*signal)(message); });
    };
    handle(subject::connect, &MeetingSignaling::userConnected);
    handle(subject::disconnect, &MeetingSignaling::userDisconnected);
    // Two subjects share this signal, so a slot must read the message itself to tell them apart.
    handle(subject::activeDisplay, &MeetingSignaling::presenterChanged);
    handle(subject::activeDisplayUpdate, &MeetingSignaling::presenterChanged);
    handle(subject::activeDisplayResponse, &MeetingSignaling::presenterResponse);
    handle(subject::muteScreen, &MeetingSignaling::muteScreenChanged);
    handle(subject::muteMic, &MeetingSignaling::muteMicChanged);
    handle(subject::screenSize, &MeetingSignaling::screenSizeChanged);
    handle(subject::statusCameraAd, &MeetingSignaling::presenterCameraChanged);
    handle(subject::activeCamera, &MeetingSignaling::activeCameraChanged);
    handle(subject::setTeacher, &MeetingSignaling::setTeacherChanged);
    handle(subject::setConnectionStatus, &MeetingSignaling::setConnectionStatusMessageReceived);
}

} // namespace orvel::client
