#include "SignalingInterface.h"

#include "ProtocolKeywords.h"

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

void SignalingInterface::onMessageReceived(const QJsonValue &message)
{
    const QJsonObject object = message.toObject();
    const QString subject = object.value(xmpp::iq::keywords::envelope::subject).toString();
    const auto found = m_handlers.constFind(subject);
    if (found == m_handlers.constEnd())
        return;
    // A copy: the handler may re-register subjects while it runs.
    const Handler handler = found.value();
    handler(object);
}

} // namespace orvel
