#pragma once

#include "CallEngine.h"
#include "SystemCursor.h"

#include <cwrtc/Call.h>
#include <cwrtc/IceServers.h>

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

namespace CastwellTest {

// Real engine calls that never meet a peer: the test sets the state each
// reports and emits their signals itself. Needs the initialised engine.
class FakeCallEngine : public orvel::CallEngine
{
public:
    QSharedPointer<cwrtc::Call> createCall(const QUuid &callId) override
    {
        auto call = QSharedPointer<cwrtc::Call>::create(callId, cwrtc::IceServers());
        m_created.append(call);
        return call;
    }
    // As the engine does: the call is hanging up at once.
    void closeCall(const QSharedPointer<cwrtc::Call> &call) override
    {
        m_closed.append(call);
        drive(call, cwrtc::Call::Disconnecting);
    }
    cwrtc::Call::State stateOf(const cwrtc::Call &call) const override
    {
        return m_states.value(&call, cwrtc::Call::Idle);
    }

    void drive(const QSharedPointer<cwrtc::Call> &call, cwrtc::Call::State state)
    {
        m_states.insert(call.data(), state);
        Q_EMIT call->stateChanged();
    }
    const QList<QSharedPointer<cwrtc::Call>> &created() const { return m_created; }
    const QList<QSharedPointer<cwrtc::Call>> &closed() const { return m_closed; }
    void clear()
    {
        m_created.clear();
        m_closed.clear();
        m_states.clear();
    }

private:
    QList<QSharedPointer<cwrtc::Call>> m_created;
    QList<QSharedPointer<cwrtc::Call>> m_closed;
    QHash<const cwrtc::Call *, cwrtc::Call::State> m_states;
};

// Writes each injection into a list the test owns, as "mouse x,y",
// "wheel dy", "press key" and "release key".
class RecordingCursor : public orvel::SystemCursor
{
public:
    explicit RecordingCursor(QStringList *log)
        : m_log(log)
    {
    }
    void mouseEvent(bool, int, int, bool, int, int x, int y, const QSize &, const QSize &) override
    {
        m_log->append(QStringLiteral("mouse %1,%2").arg(x).arg(y));
    }
    void wheelEvent(bool, const QPoint &angleDelta, int, int, const QPoint &, int, int, const QSize &,
                    const QSize &) override
    {
        m_log->append(QStringLiteral("wheel %1").arg(angleDelta.y()));
    }
    void keyPress(quint32 key, quint32, bool) override { m_log->append(QStringLiteral("press %1").arg(key)); }
    void keyRelease(quint32 key, quint32, bool) override { m_log->append(QStringLiteral("release %1").arg(key)); }

private:
    QStringList *m_log;
};

} // namespace CastwellTest
