/*
 * Brings up a server, a component and a logged-in receiver in that order, each step relying on the
 * one before it. start() may be called repeatedly: it returns at once when everything is in place
 * and otherwise builds a new component and receiver. login() is the shared way to open a client
 * session, used for the receiver here and open to tests for further accounts. stop() takes the
 * parts down in reverse order, after which start() can be used again.
 */
#pragma once

#include "MeetingsComponent.h"
#include "ProsodyServer.h"
#include "XmppParticipant.h"

#include <QDebug>

#include <memory>

namespace CastwellTest {

// The XMPP side of a test: a prosody with the program's account ("desk"),
// the receiver's ("room") and a third participant's ("guest"), the meetings
// service as the test's own component and the receiver logged in.
class XmppTestBed
{
public:
    static constexpr const char *Domain = "xmpp.test";
    static constexpr const char *ClientUser = "desk";
    static constexpr const char *ClientPassword = "desk-pass-7f3a";
    static constexpr const char *ReceiverUser = "room";
    static constexpr const char *ReceiverPassword = "room-pass-91c2";
    static constexpr const char *GuestUser = "guest";
    static constexpr const char *GuestPassword = "guest-pass-4d0e";

    explicit XmppTestBed(const QString &serviceJid)
        : m_server(QLatin1String(Domain))
        , m_serviceJid(serviceJid)
    {
        m_server.setComponentJid(serviceJid);
    }

    // Registers the accounts once, then (re)starts what is not running.
    bool start()
    {
        if (!m_registered) {
            // The chain ends at the first failure and leaves m_registered false, so the next
            // start() begins again with the first account.
            m_registered = m_server.registerAccount(QLatin1String(ClientUser), QLatin1String(ClientPassword))
                && m_server.registerAccount(QLatin1String(ReceiverUser), QLatin1String(ReceiverPassword))
                && m_server.registerAccount(QLatin1String(GuestUser), QLatin1String(GuestPassword));
            if (!m_registered) {
                qWarning() << m_server.errorString();
                return false;
            }
        }
        if (m_server.isRunning() && m_component && m_component->isReady() && m_receiver)
            return true;
        if (!m_server.start()) {
            qWarning() << m_server.errorString();
            return false;
        }
        // Assigning here destroys a component left from an earlier start.
        m_component = std::make_unique<MeetingsComponent>();
        if (!m_component->connectTo(m_server.componentPort(), m_serviceJid,
                                    QLatin1String(ProsodyServer::ComponentSecret))) {
            qWarning() << "the meetings component did not connect" << m_server.logText();
            return false;
        }
        m_receiver = login(QLatin1String(ReceiverUser), QLatin1String(ReceiverPassword));
        return bool(m_receiver);
    }

    // The caller owns the returned participant. It is not tracked here, so stop() does not log it
    // out.
    std::unique_ptr<XmppParticipant> login(const QString &user, const QString &password)
    {
        auto participant = std::make_unique<XmppParticipant>();
        if (!participant->login(m_server.clientPort(), user, QLatin1String(Domain), password,
                                m_server.certificate().certificate())) {
            qWarning() << user << "did not log in" << m_server.logText();
            // Returning empty also destroys the participant, whose destructor abandons a
            // connection still in progress.
            return {};
        }
        return participant;
    }

    void stop()
    {
        // The receiver goes first so that its destructor can disconnect while the server is still
        // running.
        m_receiver.reset();
        m_component.reset();
        m_server.stop();
    }

    ProsodyServer &server() { return m_server; }
    // component() and receiver() dereference their pointers unchecked, so they may be used only
    // between a successful start() and stop().
    MeetingsComponent &component() { return *m_component; }
    XmppParticipant &receiver() { return *m_receiver; }
    QString serviceJid() const { return m_serviceJid; }

private:
    ProsodyServer m_server;
    QString m_serviceJid;
    // Stays true across stop(), so a restart does not register the accounts again.
    bool m_registered = false;
    // Declared after m_server so that destruction without stop() also ends the receiver, then the
    // component, then the server.
    std::unique_ptr<MeetingsComponent> m_component;
    std::unique_ptr<XmppParticipant> m_receiver;
};

} // namespace CastwellTest
