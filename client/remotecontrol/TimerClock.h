#pragma once

#include <functional>
#include <memory>

namespace orvel::remotecontrol {

class OneShotTimer;

// Makes the single-shot timers of the remote-control manager. The program
// uses systemClock() (QTimer on the calling thread's event loop); tests give
// a manual clock that fires the timers as they advance it.
class TimerClock
{
public:
    virtual ~TimerClock() = default;

    // A stopped timer of intervalMs milliseconds; onTimeout runs on expiry
    // (after the timer reports itself inactive).
    virtual std::unique_ptr<OneShotTimer> createTimer(int intervalMs, std::function<void()> onTimeout) = 0;

    // The process-wide clock over QTimer; never null.
    static TimerClock *systemClock();
};

} // namespace orvel::remotecontrol
