#include "JoinDeadline.h"

namespace orvel::client {

JoinDeadline::JoinDeadline(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // A bound is a promise to wait at least that long: a coarse timer may
    // fire up to 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &JoinDeadline::onTimeout);
}

void JoinDeadline::start(Wait wait)
{
    if (wait == None) {
        stop();
        return;
    }
    m_running = wait;
    m_timer.start(bound(wait));
}

void JoinDeadline::stop()
{
    m_timer.stop();
    m_running = None;
}

int JoinDeadline::bound(Wait wait) const
{
    switch (wait) {
    case Answer:
        return m_answerMs;
    case Call:
        return m_callMs;
    case None:
        break;
    }
    return 0;
}

void JoinDeadline::setBounds(int answerMs, int callMs)
{
    m_answerMs = answerMs;
    m_callMs = callMs;
}

void JoinDeadline::onTimeout()
{
    const Wait wait = m_running;
    m_running = None;
    if (wait != None)
        Q_EMIT expired(wait);
}

} // namespace orvel::client
