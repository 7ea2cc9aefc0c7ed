#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include <memory>

namespace CastwellTest {

class StandInReceiver;

// The stand-in receiver's XMPP side: an account on the test's XMPP server
// through which the receiver's messages travel as the program's IQs, the
// same JSON on both ends as on the direct path. While logged in, every
// message of the receiver leaves over XMPP and every IQ that arrives is
// answered by the receiver. A client is known by the uid that its "connect"
// or call names and the full JID it sent that from. The XMPP library stays
// inside the source file (the receiver's program is built without Qt's
// keywords, which the library's headers use). Main thread only.
class StandInReceiverXmpp : public QObject
{
    Q_OBJECT

public:
    explicit StandInReceiverXmpp(StandInReceiver *receiver, QObject *parent = nullptr);
    ~StandInReceiverXmpp() override;

    // params: "xmppServer", "xmppPort", "xmppNode", "xmppDomain",
    // "xmppResource", "xmppPassword"; the server's certificate must verify
    // against the system's authorities or the one given. Waits (event loop
    // spun) for the outcome.
    bool login(const QJsonObject &params, const QSslCertificate &serverCertificate, int timeoutMs);
    QString jid() const;

private:
    class Messenger;
    StandInReceiver *m_receiver = nullptr;
    std::unique_ptr<Messenger> m_messenger;
};

} // namespace CastwellTest
