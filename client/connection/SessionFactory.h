#pragma once

#include <QJsonObject>

namespace orvel {

class Session;

namespace client {

// Makes the session object a participant node describes: a WebRTC session
// for the devices that call (desktop, web app, mobile), a whiteboard session
// for a shared whiteboard, a plain session for the rest. Process-wide;
// Qt main thread only.
class SessionFactory
{
public:
    static SessionFactory *instance();

    // A new session without parent; the caller owns it.
    Session *createSession(const QJsonObject &node) const;

private:
    SessionFactory() = default;
};

} // namespace client
} // namespace orvel
