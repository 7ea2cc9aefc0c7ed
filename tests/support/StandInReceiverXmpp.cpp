#include "StandInReceiverXmpp.h"

#include "StandInReceiver.h"
#include "XMPPMessenger.h"

#include "BecomeActiveDisplayResponseIq.h"
#include "CallUpIq.h"
#include "ConnectToMeetingIq.h"

#include <QTest>

namespace CastwellTest {

// The receiver's side of the XMPP messenger: JSON to IQs and back, the
// clients' JIDs learnt from what they send.
class StandInReceiverXmpp::Messenger : public orvel::XMPPMessenger
{
public:
    explicit Messenger(StandInReceiver *receiver)
        : orvel::XMPPMessenger(true)
        , m_receiver(receiver)
    {
    }

    bool initialize(QJsonObject params, bool) override
    {
        xmpp::XMPPClient *client = xmppClient();
        // Known first, so that the receiver's answer to the IQ finds its way back.
        connect(client, &xmpp::XMPPClient::connectToMeetingIqReceived, this,
                [this](const xmpp::iq::ConnectToMeetingIq &iq) { learnClient(iq.fromUuid(), iq.from()); });
        connect(client, &xmpp::XMPPClient::callUpIqReceived, this,
                [this](const xmpp::iq::CallUpIq &iq) { learnClient(iq.fromUuid(), iq.from()); });
        makeKavoraSignalingConnections();
        setSignalsWired(true);
        connect(client, &xmpp::XMPPClient::connected, this, [this] { m_connected = true; });
        connect(client, &xmpp::XMPPClient::loginFail, this, [this] { m_failed = true; });
        connect(this, &orvel::XMPPMessenger::received, this,
                [this](const QJsonValue &message) { m_receiver->receiveMessage(asDirect(message.toObject())); });
        connect(this, &orvel::XMPPMessenger::negotiate, this,
                [this](const QJsonValue &message) { m_receiver->receiveMessage(message.toObject()); });
        return client->login(params.value(QLatin1String("xmppServer")).toString(),
                             params.value(QLatin1String("xmppPort")).toInt(),
                             params.value(QLatin1String("xmppNode")).toString(),
                             params.value(QLatin1String("xmppDomain")).toString(),
                             params.value(QLatin1String("xmppResource")).toString(),
                             params.value(QLatin1String("xmppPassword")).toString());
    }

    // The display's answer to a presenter request has no JSON form on the
    // client's side of the messenger, which only ever receives it.
    bool send(QJsonValue value) override
    {
        const QJsonObject message = value.toObject();
        if (message.value(QLatin1String("subject")).toString() != QLatin1String("active-display-response"))
            return orvel::XMPPMessenger::send(value);
        const QString to = message.value(QLatin1String("to")).toString();
        xmpp::iq::BecomeActiveDisplayResponseIq iq;
        iq.setFrom(xmppClient()->jid());
        iq.setFromUuid(message.value(QLatin1String("from")).toString());
        iq.setToUuid(to);
        iq.setSourceUuid(message.value(QLatin1String("source")).toString());
        iq.setTarget(to);
        iq.setValue(message.value(QLatin1String("body")).toObject().value(QLatin1String("success")).toBool());
        bool sent = false;
        sendSignalingIqTo(to, iq, [&](const xmpp::iq::KavoraSignalingIq &stanza) { sent = deliver(stanza); });
        return sent;
    }

    bool waitForLogin(int timeoutMs)
    {
        return QTest::qWaitFor([this] { return m_connected || m_failed; }, timeoutMs) && m_connected;
    }

private:
    // Over XMPP a client's presenter request and the display's notice of
    // its presenter are one IQ, read as "active-display"; a request that
    // stops names no target. The receiver reads it as on the direct path.
    static QJsonObject asDirect(QJsonObject message)
    {
        if (message.value(QLatin1String("subject")).toString() != QLatin1String("active-display"))
            return message;
        const QString target = message.value(QLatin1String("target")).toString();
        message.insert(QStringLiteral("subject"), QStringLiteral("active-display-change"));
        message.insert(QStringLiteral("activate"), !target.isEmpty());
        return message;
    }

    void learnClient(const QString &uid, const QString &jid)
    {
        if (uid.isEmpty() || jid.isEmpty())
            return;
        storeKnownClient(uid, jid);
        // A signalling message to "all" goes to the messenger's receiver
        // JID; on this side that is the latest client (a real receiver
        // would send one to each).
        setReceiverJid(jid);
    }

    StandInReceiver *m_receiver;
    bool m_connected = false;
    bool m_failed = false;
};

StandInReceiverXmpp::StandInReceiverXmpp(StandInReceiver *receiver, QObject *parent)
    : QObject(parent)
    , m_receiver(receiver)
    , m_messenger(std::make_unique<Messenger>(receiver))
{
}

StandInReceiverXmpp::~StandInReceiverXmpp()
{
    m_receiver->setOutgoing({});
    m_messenger->logout();
}

bool StandInReceiverXmpp::login(const QJsonObject &params, const QSslCertificate &serverCertificate, int timeoutMs)
{
    if (!serverCertificate.isNull())
        m_messenger->xmppClient()->setExtraCaCertificates({serverCertificate});
    Messenger *messenger = m_messenger.get();
    m_receiver->setOutgoing([messenger](const QJsonObject &message) { return messenger->send(message); });
    return m_messenger->initialize(params, false) && m_messenger->waitForLogin(timeoutMs);
}

QString StandInReceiverXmpp::jid() const
{
    return m_messenger->xmppClient()->jid();
}

} // namespace CastwellTest
