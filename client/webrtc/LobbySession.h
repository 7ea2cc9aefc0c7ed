#pragma once

#include "WebRTCSession.h"

namespace orvel {

// The local session while the meeting runs in lobby mode: this client waits
// in the receiver's lobby, and its call to the receiver (the node's
// "admin-receiver") exists only while the receiver lets it show its screen
// in the split view. The session status is not derived from that call.
// Qt main thread only.
class LobbySession : public WebRTCSession
{
    Q_OBJECT

public:
    explicit LobbySession(const QJsonObject &node, QObject *parent = nullptr);
    // Collaborators as for WebRTCSession.
    LobbySession(const QJsonObject &node, ClientMessenger *messenger, CallEngine *engine,
                 std::unique_ptr<SystemCursor> cursor, QObject *parent = nullptr);
    ~LobbySession() override;

    // Granted split view starts the call (unless one exists), withdrawn
    // split view hangs it up; the screen is switched off either way.
    void setSplitView(const bool &splitView) override;

protected Q_SLOTS:
    void onCallStateChanged() override;
};

} // namespace orvel
