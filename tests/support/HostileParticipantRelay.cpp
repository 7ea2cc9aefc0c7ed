#include "HostileParticipantRelay.h"

#include "StandInReceiver.h"

namespace CastwellTest {

HostileParticipantRelay::HostileParticipantRelay(StandInReceiver &receiver, const QString &uid)
    : m_receiver(receiver)
    , m_uid(uid)
{
}

QJsonObject HostileParticipantRelay::relayed(QJsonObject message) const
{
    // Insert replaces a "from" already in the message, while fields such as "source" go out as the
    // test wrote them. The parameter is a copy, so the caller's object keeps its own value.
    message.insert(QStringLiteral("from"), m_uid);
    return message;
}

bool HostileParticipantRelay::relay(const QJsonObject &message)
{
    return m_receiver.sendMessage(relayed(message));
}

bool HostileParticipantRelay::announce()
{
    const QJsonObject node{{QStringLiteral("uid"), m_uid},
                           {QStringLiteral("name"), QStringLiteral("Mallory")},
                           {QStringLiteral("deviceType"), QStringLiteral("desktop")}};
    return relay({{QStringLiteral("subject"), QStringLiteral("connect")},
                  {QStringLiteral("source"), m_uid},
                  {QStringLiteral("to"), QStringLiteral("all")},
                  {QStringLiteral("body"), QJsonObject{{QStringLiteral("node"), node}}}});
}

} // namespace CastwellTest
