#include "SignalingInterface.h"

#include "ProtocolKeywords.h"
#include "RefusalLog.h"
#include "SenderTable.h"

#include <QtDebug>

namespace orvel {

SignalingInterface::SignalingInterface(QObject *parent)
    : QObject(parent)
{
}

SignalingInterface::~SignalingInterface() = default;

void SignalingInterface::registerHandler(const QString &subject, Handler handler)
{
    m_handlers.insert(subject, std::move(handler));
}

void SignalingInterface::setSenderChecks(client::SenderTable::Checks checks)
{
    m_senderChecks = std::move(checks);
}

bool SignalingInterface::senderAccepted(const QJsonObject &message) const
{
    if (m_senderChecks)
        return client::SenderTable::accepts(message, *m_senderChecks);
    return client::SenderTable::acceptedInMeeting(message);
}

QStringList SignalingInterface::handledSubjects() const
{
    return m_handlers.keys();
}

void SignalingInterface::onMessageReceived(const QJsonValue &message)
{
    const QJsonObject object = message.toObject();
    const QString subject = object.value(xmpp::iq::keywords::envelope::subject).toString();
    const auto found = m_handlers.constFind(subject);
    if (found == m_handlers.constEnd())
        return;
    // Nothing acts on a message its sender may not send. Only the subject
    // and the sender are logged (the content may carry tokens and names),
    // once per kind and meeting, then counted.
    if (!senderAccepted(object)) {
        if (RefusalLog::firstOfKind(QStringLiteral("refused sender of ") + subject))
            qWarning().noquote().nospace() << "Dropped " << subject << " from \""
                                           << object.value(xmpp::iq::keywords::envelope::from).toString()
                                           << "\" - the sender may not send it";
        return;
    }
    // A copy: the handler may re-register subjects while it runs.
    const Handler handler = found.value();
    handler(object);
}

} // namespace orvel
