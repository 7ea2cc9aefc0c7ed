#include "MeetingSignaling.h"

#include "ProtocolKeywords.h"

#include <QDebug>

namespace orvel::client {

namespace {

namespace envelope = xmpp::iq::keywords::envelope;
namespace subject = xmpp::iq::keywords::subject;

bool fromReceiverOnly(const QString &messageSubject)
{
    return messageSubject == subject::activeDisplay || messageSubject == subject::activeDisplayUpdate
        || messageSubject == subject::activeDisplayResponse || messageSubject == subject::setTeacher
        || messageSubject == subject::setConnectionStatus;
}

bool matches(const MeetingSignaling::AddressCheck &check, const QString &address)
{
    return !address.isEmpty() && check && check(address);
}

} // namespace

MeetingSignaling::MeetingSignaling(QObject *parent)
    : Signaling(parent)
{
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
    m_isReceiver = std::move(isReceiver);
    m_isActiveTeacher = std::move(isActiveTeacher);
}

bool MeetingSignaling::fromReceiver(const QJsonObject &message) const
{
    return matches(m_isReceiver, message.value(envelope::from).toString());
}

bool MeetingSignaling::acceptedFrom(const QJsonObject &message) const
{
    const QString messageSubject = message.value(envelope::subject).toString();
    if (fromReceiverOnly(messageSubject))
        return fromReceiver(message);
    if (messageSubject == subject::disconnect) {
        // A participant leaves by itself, or is removed by the receiver or
        // by a teacher; nobody else may take a participant out.
        const QString from = message.value(envelope::from).toString();
        return fromReceiver(message) || (!from.isEmpty() && from == message.value(envelope::source).toString())
            || matches(m_isActiveTeacher, from);
    }
    return true;
}

void MeetingSignaling::registerHandlers()
{
    // Each subject passes its whole message on by one signal, after the
    // sender check for the subjects that have one.
    const auto passOn = [this](const QString &messageSubject, void (MeetingSignaling::*signal)(QJsonObject)) {
        registerHandler(messageSubject, [this, signal](const QJsonObject &message) {
            if (!acceptedFrom(message)) {
                qWarning().noquote().nospace() << Q_FUNC_INFO << " Dropped "
                                               << message.value(envelope::subject).toString() << " from \""
                                               << message.value(envelope::from).toString()
                                               << "\": the sender may not send it.";
                return;
            }
            Q_EMIT(this->*signal)(message);
        });
    };
    passOn(subject::connect, &MeetingSignaling::userConnected);
    passOn(subject::disconnect, &MeetingSignaling::userDisconnected);
    passOn(subject::activeDisplay, &MeetingSignaling::presenterChanged);
    passOn(subject::activeDisplayUpdate, &MeetingSignaling::presenterChanged);
    passOn(subject::activeDisplayResponse, &MeetingSignaling::presenterResponse);
    passOn(subject::muteScreen, &MeetingSignaling::muteScreenChanged);
    passOn(subject::muteMic, &MeetingSignaling::muteMicChanged);
    passOn(subject::screenSize, &MeetingSignaling::screenSizeChanged);
    passOn(subject::statusCameraAd, &MeetingSignaling::presenterCameraChanged);
    passOn(subject::activeCamera, &MeetingSignaling::activeCameraChanged);
    passOn(subject::setTeacher, &MeetingSignaling::setTeacherChanged);
    passOn(subject::setConnectionStatus, &MeetingSignaling::setConnectionStatusMessageReceived);
}

} // namespace orvel::client
