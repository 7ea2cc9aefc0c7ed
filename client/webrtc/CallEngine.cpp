#include "CallEngine.h"

#include <cwrtc/CWRtc.h>

namespace orvel {

namespace {

// The engine's facade: its registry keeps every call until it disconnects.
class FacadeCallEngine : public CallEngine
{
public:
    QSharedPointer<cwrtc::Call> createCall(const QUuid &callId) override
    {
        return cwrtc::CWRtc::instance()->createCall(callId);
    }
    void closeCall(const QSharedPointer<cwrtc::Call> &call) override { cwrtc::CWRtc::instance()->closeCall(call); }
    cwrtc::Call::State stateOf(const cwrtc::Call &call) const override { return call.state(); }
};

} // namespace

CallEngine::~CallEngine() = default;

CallEngine *CallEngine::defaultEngine()
{
    static FacadeCallEngine engine;
    return &engine;
}

} // namespace orvel
