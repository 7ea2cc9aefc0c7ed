#pragma once

#include <cwrtc/Call.h>

#include <QSharedPointer>
#include <QUuid>

namespace orvel {

// What a WebRTC session asks of the media engine about its call: make one,
// hang one up through the engine's registry, read its state. The engine's
// facade answers by default (defaultEngine()); tests give a stand-in whose
// calls they drive without a peer. Main thread.
class CallEngine
{
public:
    virtual ~CallEngine();

    // The process-wide engine facade, cwrtc::CWRtc::instance().
    static CallEngine *defaultEngine();

    // A call with this id and the facade's ICE servers; null when none
    // could be made.
    virtual QSharedPointer<cwrtc::Call> createCall(const QUuid &callId) = 0;
    // Hangs the call up; the engine drives it to Disconnected.
    virtual void closeCall(const QSharedPointer<cwrtc::Call> &call) = 0;
    virtual cwrtc::Call::State stateOf(const cwrtc::Call &call) const = 0;
};

} // namespace orvel
