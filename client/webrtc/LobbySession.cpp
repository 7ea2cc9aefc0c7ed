#include "LobbySession.h"

#include "SystemCursor.h"

#include <QtDebug>

namespace orvel {

LobbySession::LobbySession(const QJsonObject &node, QObject *parent)
    : WebRTCSession(node, parent)
{
    // The node says "lobby", which names no participant kind.
    m_type = SessionTypeLobby;
}

LobbySession::LobbySession(const QJsonObject &node, ClientMessenger *messenger, CallEngine *engine,
                           std::unique_ptr<SystemCursor> cursor, QObject *parent)
    : WebRTCSession(node, messenger, engine, std::move(cursor), parent)
{
    m_type = SessionTypeLobby;
}

LobbySession::~LobbySession() = default;

void LobbySession::setSplitView(const bool &splitView)
{
    WebRTCSession::setSplitView(splitView);
    setScreenEnabled(false);
    if (this->splitView()) {
        // A granted split view repeated while the call runs keeps that
        // call: a second one would leave the first up, unreachable.
        if (!call())
            init();
    } else if (call()) {
        call()->hangUp();
    }
}

void LobbySession::onCallStateChanged()
{
    if (!call()) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    switch (callState()) {
    case cwrtc::Call::Connected:
        if (!isAD() && !splitView())
            return;
        setScreenEnabled(true);
        if (isAD()) {
            setCamEnabled(false);
            setOutputEnabled(!inputEnabled());
        }
        if (splitView() && splitViewShareAudio())
            setOutputEnabled(true);
        break;
    case cwrtc::Call::Disconnected:
    case cwrtc::Call::Failed:
        setOutputEnabled(false);
        removeCall();
        if (status() == SessionDisconnecting)
            setStatus(SessionDisconnected);
        break;
    default:
        break;
    }
}

} // namespace orvel
