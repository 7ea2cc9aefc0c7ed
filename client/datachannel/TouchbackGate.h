#pragma once

namespace orvel {

// Decides whether a received mouse, wheel or keyboard record may drive this
// computer. Only the receiver's display, on the local session's call to the
// receiver (or the lobby session's), may do so, only while this client shares
// its primary screen (what the display shows is then what its input lands
// on), and only with the user's touch-back setting on. Participants' calls
// never drive it. A pure decision; any thread.
class TouchbackGate
{
public:
    struct Conditions
    {
        // The user setting "enableTouchback".
        bool touchbackEnabled = false;
        // The record came on the local session's call to the receiver
        // ("admin-receiver") or on the lobby session's call.
        bool receiverCall = false;
        // This client is sharing its screen on that call now.
        bool sharingScreen = false;
        // The shared source is the primary screen.
        bool primaryScreen = false;
    };

    enum Verdict {
        Inject,
        TouchbackDisabled,
        NotReceiverCall,
        NotSharingScreen,
        NotPrimaryScreen,
    };

    static Verdict verdict(const Conditions &conditions);
    // True for Inject; otherwise writes the debug line naming why the record
    // is dropped.
    static bool admits(const Conditions &conditions);
};

} // namespace orvel
