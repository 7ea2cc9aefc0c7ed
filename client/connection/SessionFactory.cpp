/*
 * Picks the session class from the type that Session reads out of the node, and hands the same
 * node to the constructor.
 */
#include "SessionFactory.h"

#include "Session.h"
#include "WebRTCSession.h"
#include "WhiteboardSession.h"

#include <QtDebug>

namespace orvel::client {

SessionFactory *SessionFactory::instance()
{
    static SessionFactory factory;
    return &factory;
}

Session *SessionFactory::createSession(const QJsonObject &node) const
{
    switch (Session::typeFromJson(node)) {
    case Session::SessionTypeDesktop:
    case Session::SessionTypeWebApp:
    case Session::SessionTypeMobile:
        return new WebRTCSession(node);
    case Session::SessionTypeWhiteboard:
        return new WhiteboardSession(node);
    case Session::SessionTypeAirplay:
    case Session::SessionTypeDrellan:
    case Session::SessionTypeGoogleCast:
        return new Session(node);
    default:
        // An unknown type still gets a plain session, so the caller has an object for every node
        // and no null to handle.
        qWarning().noquote() << Q_FUNC_INFO << "Unknown session type.";
        return new Session(node);
    }
}

} // namespace orvel::client
