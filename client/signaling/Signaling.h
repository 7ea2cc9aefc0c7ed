#pragma once

#include "SignalingInterface.h"

#include <QPointer>

namespace orvel {

class ClientMessenger;
class Session;

namespace client {

// The base of the connection's and the meeting's signalling objects: sends
// through the process-wide messenger and hears every message it receives.
// Qt main thread only.
class Signaling : public SignalingInterface
{
    Q_OBJECT

public:
    // Over the process-wide messenger.
    explicit Signaling(QObject *parent = nullptr);
    // Over the given messenger (not owned); null makes every send fail.
    explicit Signaling(ClientMessenger *messenger, QObject *parent = nullptr);
    ~Signaling() override;

    // The "to" of an announcement about the session: "all", except that a
    // lobby session sends to its remoteUid (the receiver's XMPP address).
    static QString announcementAddress(const Session &session);

public Q_SLOTS:
    // Sends the message as built by the caller, adding nothing; false
    // without a messenger or when the transport did not take it.
    bool send(const QJsonObject &message) override;

protected:
    ClientMessenger *messenger() const;

private:
    QPointer<ClientMessenger> m_messenger;
};

} // namespace client
} // namespace orvel
