/*
 * Drives one client connection on behalf of a test. login fills in the connection settings and
 * runs the event loop until the session is up or time runs out, and sendRaw then writes literal
 * XML straight to the client's stream. In the other direction the client offers incoming stanzas
 * to the nested extension, which passes matching IQs to record; that stores them in m_received and
 * then emits stanzaReceived. A test can therefore read the list afterwards or wait on the signal.
 */
#include "XmppParticipant.h"

#include <QSslConfiguration>
#include <QTextStream>
#include <QtTest>

#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppConfiguration.h>
#include <QXmppOutgoingClient.h>

namespace CastwellTest {

// Claims every IQ whose payload belongs to the program's namespaces.
class XmppParticipant::Recorder : public QXmppClientExtension
{
public:
    explicit Recorder(XmppParticipant *owner)
        : m_owner(owner)
    {
    }

    bool handleStanza(const QDomElement &stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq"))
            return false;
        QDomElement payload = stanza.firstChildElement();
        // An error IQ may carry the error element first; the namespace is then taken from that
        // element's own first child.
        if (payload.tagName() == QLatin1String("error"))
            payload = payload.firstChildElement();
        // This is a substring match. An IQ without a payload has an empty namespace here and is
        // left to the library.
        if (!payload.namespaceURI().contains(QLatin1String("castwell.app")))
            return false;
        m_owner->record(stanza);
        return true;
    }

private:
    XmppParticipant *m_owner;
};

XmppParticipant::XmppParticipant(QObject *parent)
    : QObject(parent)
    , m_client(new QXmppClient(this))
    , m_recorder(new Recorder(this))
{
    // Registration lets the signal's argument travel through queued connections and QSignalSpy.
    qRegisterMetaType<CastwellTest::XmppParticipant::Stanza>();
    m_client->addExtension(m_recorder);
}

XmppParticipant::~XmppParticipant()
{
    logout();
}

bool XmppParticipant::login(quint16 port, const QString &user, const QString &domain, const QString &password,
                            const QSslCertificate &caCertificate, int timeoutMs)
{
    QXmppConfiguration configuration;
    configuration.setHost(QStringLiteral("127.0.0.1"));
    configuration.setPort(port);
    configuration.setDomain(domain);
    configuration.setUser(user);
    configuration.setPassword(password);
    configuration.setResource(QStringLiteral("receiver"));
    configuration.setAutoReconnectionEnabled(false);
    configuration.setStreamSecurityMode(QXmppConfiguration::TLSRequired);
    configuration.setCaCertificates({caCertificate});
    m_client->connectToServer(configuration);
    // connectToServer returns before the session exists, so the wait has to process events for the
    // handshake to advance.
    return QTest::qWaitFor([this] { return m_client->isConnected(); }, timeoutMs);
}

void XmppParticipant::logout()
{
    if (m_client->state() != QXmppClient::DisconnectedState)
        m_client->disconnectFromServer();
}

QString XmppParticipant::jid() const
{
    return m_client->configuration().jid();
}

bool XmppParticipant::sendRaw(const QString &stanza, const QString &to)
{
    QString text = stanza;
    // Escaping keeps an address containing & or a double quote valid inside a double-quoted
    // attribute.
    text.replace(QLatin1String("%to"), to.toHtmlEscaped());
    text.replace(QLatin1String("%from"), jid().toHtmlEscaped());
    // The stream is looked up among the client's child objects; finding none makes the call return
    // false.
    auto *stream = m_client->findChild<QXmppOutgoingClient *>();
    return stream && stream->sendData(text.toUtf8());
}

QList<XmppParticipant::Stanza> XmppParticipant::received() const
{
    return m_received;
}

void XmppParticipant::clearReceived()
{
    m_received.clear();
}

void XmppParticipant::record(const QDomElement &iq)
{
    Stanza stanza;
    QTextStream stream(&stanza.raw);
    // The negative indent adds no line breaks or padding to the saved XML.
    iq.save(stream, -1);
    stanza.id = iq.attribute(QStringLiteral("id"));
    stanza.type = iq.attribute(QStringLiteral("type"));
    stanza.from = iq.attribute(QStringLiteral("from"));
    stanza.to = iq.attribute(QStringLiteral("to"));
    stanza.element = iq;
    // Appended before the signal, so a slot that calls received() already finds this stanza.
    m_received.append(stanza);
    emit stanzaReceived(stanza);
}

} // namespace CastwellTest
