#pragma once

#include <QJsonObject>
#include <QString>

namespace CastwellTest {

class StandInReceiver;

// A participant in the stand-in receiver's meeting that writes whatever it
// likes. The receiver relays each of its messages to the client as a real
// receiver does on the direct path: unchanged, but for "from", which names
// the participant the message came from. Main thread only, like the
// stand-in it sends through (not owned).
class HostileParticipantRelay
{
public:
    HostileParticipantRelay(StandInReceiver &receiver, const QString &uid);

    QString uid() const { return m_uid; }

    // The message as the receiver passes it on.
    QJsonObject relayed(QJsonObject message) const;
    // Relays the message to the connected client; false without one.
    bool relay(const QJsonObject &message);
    // The receiver's announcement of this participant: its own "connect".
    bool announce();

private:
    StandInReceiver &m_receiver;
    QString m_uid;
};

} // namespace CastwellTest
