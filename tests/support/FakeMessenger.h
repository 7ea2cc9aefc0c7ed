#pragma once

#include "ClientMessenger.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

namespace CastwellTest {

// A messenger without a transport, for signalling objects under test: it
// records every call in order (calls(), as "name(arguments)") and every sent
// message, answers with the results a test sets, and lets the test deliver
// incoming messages and transport events through its public signals.
// Tests that use it link castwell_messaging.
class FakeMessenger : public orvel::ClientMessenger
{
public:
    bool initialize(const QJsonObject &params) override
    {
        m_loginObjects.append(params);
        m_calls.append(QStringLiteral("initialize"));
        return m_initializeResult;
    }
    bool logout() override
    {
        m_calls.append(QStringLiteral("logout"));
        return true;
    }
    bool send(const QJsonValue &message) override
    {
        m_sent.append(message.toObject());
        return m_sendResult;
    }
    bool requestReceiverJid(const QString &meetingId) override
    {
        m_calls.append(QStringLiteral("requestReceiverJid(%1)").arg(meetingId));
        return true;
    }
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) override
    {
        m_calls.append(QStringLiteral("joinLobby(%1,%2,%3)").arg(meetingId, branding, name));
        return true;
    }
    bool exitLobby(const QString &meetingId) override
    {
        m_calls.append(QStringLiteral("exitLobby(%1)").arg(meetingId));
        return true;
    }
    void setMeetingId(const QString &meetingId) override
    {
        m_calls.append(QStringLiteral("setMeetingId(%1)").arg(meetingId));
    }
    void setPin(const QString &pin) override { m_calls.append(QStringLiteral("setPin(%1)").arg(pin)); }
    QString peerAddress() override { return QString(); }

    // Delivers one incoming message as the transport would.
    void deliver(const QJsonValue &message) { Q_EMIT received(message); }

    void setInitializeResult(bool result) { m_initializeResult = result; }
    void setSendResult(bool result) { m_sendResult = result; }

    const QList<QJsonObject> &sent() const { return m_sent; }
    const QList<QJsonObject> &loginObjects() const { return m_loginObjects; }
    const QStringList &calls() const { return m_calls; }
    void clear()
    {
        m_sent.clear();
        m_loginObjects.clear();
        m_calls.clear();
    }

private:
    bool m_initializeResult = true;
    bool m_sendResult = true;
    QList<QJsonObject> m_sent;
    QList<QJsonObject> m_loginObjects;
    QStringList m_calls;
};

} // namespace CastwellTest
