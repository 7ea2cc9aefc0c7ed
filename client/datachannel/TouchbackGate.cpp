/*
 * Checks the conditions in a fixed order and lets the first one that fails name the verdict.
 * verdict() is silent, while admits() wraps it and logs each refusal.
 */
#include "TouchbackGate.h"

#include <QDebug>

namespace orvel {

namespace {

const char *reasonFor(TouchbackGate::Verdict verdict)
{
    switch (verdict) {
    case TouchbackGate::TouchbackDisabled:
        return "touch-back is disabled";
    case TouchbackGate::NotReceiverCall:
        return "it did not come on the call to the receiver";
    case TouchbackGate::NotSharingScreen:
        return "the screen is not being shared";
    case TouchbackGate::NotPrimaryScreen:
        return "the shared source is not the primary screen";
    case TouchbackGate::Inject:
        break;
    }
    return "";
}

} // namespace

TouchbackGate::Verdict TouchbackGate::verdict(const Conditions &conditions)
{
    if (!conditions.touchbackEnabled)
        return TouchbackDisabled;
    if (!conditions.receiverCall)
        return NotReceiverCall;
    // Order decides the reported reason: with sharingScreen and primaryScreen both false, the
    // answer is NotSharingScreen.
    if (!conditions.sharingScreen)
        return NotSharingScreen;
    if (!conditions.primaryScreen)
        return NotPrimaryScreen;
    return Inject;
}

bool TouchbackGate::admits(const Conditions &conditions)
{
    const Verdict result = verdict(conditions);
    // Returning here keeps admitted records out of the log, so reasonFor() is asked only about
    // refusals.
    if (result == Inject)
        return true;
    qDebug().noquote() << Q_FUNC_INFO << "Input record dropped:" << reasonFor(result);
    return false;
}

} // namespace orvel
