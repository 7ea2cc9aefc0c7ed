/*
 * Feeds what the messenger receives into the inherited dispatcher and passes outgoing messages to
 * the messenger as JSON values. With a null messenger the object hears nothing.
 */
#include "Signaling.h"

#include "ClientMessenger.h"
#include "ProtocolKeywords.h"
#include "Session.h"

namespace orvel::client {

Signaling::Signaling(QObject *parent)
    : Signaling(ClientMessenger::instance(), parent)
{
}

Signaling::Signaling(ClientMessenger *messenger, QObject *parent)
    : SignalingInterface(parent)
    , m_messenger(messenger)
{
    if (m_messenger)
        connect(m_messenger, &ClientMessenger::received, this, &Signaling::onMessageReceived);
}

Signaling::~Signaling() = default;

QString Signaling::announcementAddress(const Session &session)
{
    if (session.type() == Session::SessionTypeLobby)
        return session.remoteUid();
    return xmpp::iq::keywords::address::all;
}

bool Signaling::send(const QJsonObject &message)
{
    // The QPointer reads null once the messenger is destroyed, so a late send fails instead of
    // reaching a dead object.
    if (!m_messenger)
        return false;
    return m_messenger->send(QJsonValue(message));
}

ClientMessenger *Signaling::messenger() const
{
    return m_messenger;
}

} // namespace orvel::client
