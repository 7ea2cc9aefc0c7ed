#pragma once

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

class QXmppClient;

namespace CastwellTest {

// A second account on the test's XMPP server, driven by a plain library
// client: the receiver's side of a meeting. It sends literal XML written by
// the test and records every IQ of the program's namespaces that reaches it
// (claiming them, so the library answers none of them by itself).
class XmppParticipant : public QObject
{
    Q_OBJECT

public:
    struct Stanza
    {
        QString raw;
        QString id;
        QString type;
        QString from;
        QString to;
        QDomElement element; // the iq element
    };

    explicit XmppParticipant(QObject *parent = nullptr);
    ~XmppParticipant() override;

    // Logs in over TLS that verifies against caCertificate; false after timeoutMs.
    bool login(quint16 port, const QString &user, const QString &domain, const QString &password,
               const QSslCertificate &caCertificate, int timeoutMs = 10000);
    void logout();
    QString jid() const;

    // Sends one complete stanza; "%to" and "%from" stand for the given
    // recipient and this participant's own full JID.
    bool sendRaw(const QString &stanza, const QString &to = {});

    QList<Stanza> received() const;
    void clearReceived();

Q_SIGNALS:
    void stanzaReceived(const CastwellTest::XmppParticipant::Stanza &stanza);

private:
    class Recorder;
    void record(const QDomElement &iq);

    QXmppClient *m_client = nullptr;
    Recorder *m_recorder = nullptr;
    QList<Stanza> m_received;
};

} // namespace CastwellTest

Q_DECLARE_METATYPE(CastwellTest::XmppParticipant::Stanza)
