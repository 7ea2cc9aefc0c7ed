#pragma once

namespace orvel::remotecontrol {

// A single-shot timer with a fixed interval whose expiry runs the callback
// it was made with. The remote-control manager's timers are made through a
// TimerClock, so tests drive gestures and the readiness wait on a clock of
// their own. Owned by its maker; the owner's thread only.
class OneShotTimer
{
public:
    virtual ~OneShotTimer() = default;

    // (Re)starts the full interval.
    virtual void start() = 0;
    // Does nothing when not running; the callback does not run.
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
};

} // namespace orvel::remotecontrol
