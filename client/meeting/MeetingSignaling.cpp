#include "MeetingSignaling.h"

#include "RefusalLog.h"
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

void MeetingSignaling::passOn(const QJsonObject &message, Signal signal)
{
    if (!acceptedFrom(message)) {
        // Logged in full once per kind and meeting, then counted.
        const QString kind = QStringLiteral("refused sender of ") + message.value(envelope::subject).toString();
        if (!RefusalLog::firstOfKind(kind))
            return;
        qWarning().noquote().nospace() << Q_FUNC_INFO << " Dropped " << message.value(envelope::subject).toString()
                                       << " from \"" << message.value(envelope::from).toString()
                                       << "\": the sender may not send it.";
        return;
    }
    Q_EMIT(this->*signal)(message);
}

void MeetingSignaling::registerHandlers()
{
    const auto handle = [this](const QString &messageSubject, Signal signal) {
        registerHandler(messageSubject, [this, signal](const QJsonObject &message) { passOn(message, signal); });
    };
    handle(subject::connect, &MeetingSignaling::userConnected);
    handle(subject::disconnect, &MeetingSignaling::userDisconnected);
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
