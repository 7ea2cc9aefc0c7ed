#pragma once

#include <QDomElement>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTextDecoder>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace CastwellTest {

// The meetings service as a test's own XEP-0114 component of the XMPP server:
// it records every stanza routed to it and answers requests through a
// script. Everything it sends is literal XML written by the test, so that a
// mistake shared by the program's IQ writer and reader cannot pass unseen.
// Main thread only.
class MeetingsComponent : public QObject
{
    Q_OBJECT

public:
    // One request routed to the component.
    struct Request
    {
        QString raw;     // the stanza as the server sent it
        QString id;
        QString type;
        QString from;    // stamped by the server: the sender's full JID
        QString element; // name of the element inside <meetings>, "" if none
        QDomElement own; // that element
    };
    // Returns the stanzas to send for a request: each a complete stanza text
    // in which "%id", "%from" and "%to" stand for the request's id, the
    // component's JID and the sender's JID. An empty list is silence.
    using Script = std::function<QStringList(const Request &)>;

    explicit MeetingsComponent(QObject *parent = nullptr);
    ~MeetingsComponent() override;

    void setScript(Script script);

    // Connects and authenticates (handshake); false after timeoutMs.
    bool connectTo(quint16 port, const QString &jid, const QString &secret, int timeoutMs = 5000);
    void disconnectFromServer();
    bool isReady() const;
    QString jid() const;

    // Sends one complete stanza as it is.
    void sendRaw(const QString &stanza);

    QList<Request> requests() const;

    // Fills in the placeholders of a scripted stanza for a request.
    QString answerFor(const QString &stanza, const Request &request) const;

Q_SIGNALS:
    void ready();
    void requestReceived(const CastwellTest::MeetingsComponent::Request &request);

private:
    void onReadyRead();
    void handleStanza(const QString &raw);

    QTcpSocket m_socket;
    QString m_jid;
    QString m_secret;
    bool m_ready = false;
    std::unique_ptr<QXmlStreamReader> m_reader;
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_text;
    qint64 m_tokenStart = 0;
    qint64 m_stanzaStart = 0;
    int m_depth = 0;
    Script m_script;
    QList<Request> m_requests;
};

} // namespace CastwellTest

Q_DECLARE_METATYPE(CastwellTest::MeetingsComponent::Request)
