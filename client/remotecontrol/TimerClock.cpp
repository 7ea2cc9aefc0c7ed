#include "TimerClock.h"

#include "OneShotTimer.h"

#include <QTimer>

namespace orvel::remotecontrol {

namespace {

class QtOneShotTimer final : public OneShotTimer
{
public:
    QtOneShotTimer(int intervalMs, std::function<void()> onTimeout)
    {
        m_timer.setSingleShot(true);
        // A coarse timer may fire up to 5 % early; these intervals are
        // shortest times (the wait before control, the click and drag
        // thresholds), so they must not.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [callback = std::move(onTimeout)] { callback(); });
    }

    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

class QtTimerClock final : public TimerClock
{
public:
    std::unique_ptr<OneShotTimer> createTimer(int intervalMs, std::function<void()> onTimeout) override
    {
        return std::make_unique<QtOneShotTimer>(intervalMs, std::move(onTimeout));
    }
};

} // namespace

TimerClock *TimerClock::systemClock()
{
    static QtTimerClock clock;
    return &clock;
}

} // namespace orvel::remotecontrol
