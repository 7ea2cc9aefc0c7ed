#pragma once

#include "OneShotTimer.h"
#include "TimerClock.h"

#include <QList>

#include <functional>
#include <memory>

namespace CastwellTest {

// A clock that only moves when the test advances it: advance() fires every
// timer that falls due on the way, in deadline order (timers started earlier
// first on a tie), with now() at the timer's deadline while its callback
// runs, so a callback that starts a timer is timed from that moment.
class ManualClock : public orvel::remotecontrol::TimerClock
{
public:
    std::unique_ptr<orvel::remotecontrol::OneShotTimer> createTimer(int intervalMs,
                                                                    std::function<void()> onTimeout) override
    {
        auto timer = std::make_unique<Timer>(*this, intervalMs, std::move(onTimeout));
        m_timers.append(timer.get());
        return timer;
    }

    qint64 now() const { return m_now; }

    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        while (Timer *next = nextDue(target)) {
            m_now = next->m_deadline;
            next->m_active = false;
            next->m_onTimeout();
        }
        m_now = target;
    }

    // Advances to an absolute time; nothing when it has passed.
    void advanceTo(qint64 time)
    {
        if (time > m_now)
            advance(time - m_now);
    }

private:
    class Timer : public orvel::remotecontrol::OneShotTimer
    {
    public:
        Timer(ManualClock &clock, int interval, std::function<void()> onTimeout)
            : m_clock(clock)
            , m_interval(interval)
            , m_onTimeout(std::move(onTimeout))
        {
        }
        ~Timer() override { m_clock.m_timers.removeAll(this); }

        void start() override
        {
            m_active = true;
            m_deadline = m_clock.m_now + m_interval;
            m_order = ++m_clock.m_starts;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }
        int interval() const override { return m_interval; }

        ManualClock &m_clock;
        int m_interval;
        std::function<void()> m_onTimeout;
        bool m_active = false;
        qint64 m_deadline = 0;
        quint64 m_order = 0;
    };

    Timer *nextDue(qint64 target) const
    {
        Timer *next = nullptr;
        for (Timer *timer : m_timers) {
            if (!timer->m_active || timer->m_deadline > target)
                continue;
            if (!next || timer->m_deadline < next->m_deadline
                || (timer->m_deadline == next->m_deadline && timer->m_order < next->m_order))
                next = timer;
        }
        return next;
    }

    qint64 m_now = 0;
    quint64 m_starts = 0;
    QList<Timer *> m_timers;
};

} // namespace CastwellTest
