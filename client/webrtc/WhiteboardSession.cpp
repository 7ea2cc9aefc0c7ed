/*
 * Builds the JSON node that describes the whiteboard among the meeting's participants. The
 * constructor only hands the received node to Session; toJson then reads the state back through
 * getters, so the result follows the object's present state and does not echo the received node.
 */
#include "WhiteboardSession.h"

#include "SessionKinds.h"

#include "ProtocolKeywords.h"

namespace orvel {

namespace keywords = xmpp::iq::keywords;

WhiteboardSession::WhiteboardSession(const QJsonObject &node, QObject *parent)
    : Session(node, parent)
{
}

WhiteboardSession::~WhiteboardSession() = default;

QJsonObject WhiteboardSession::toJson() const
{
    QJsonObject node;
    node.insert(keywords::envelope::uid, uid());
    node.insert(keywords::envelope::name, name());
    node.insert(keywords::node::width, size().width());
    node.insert(keywords::node::height, size().height());
    node.insert(keywords::node::deviceType, SessionKinds::whiteboard);
    // The whiteboard is drawn on this computer.
    node.insert(keywords::node::deviceOS, SessionKinds::osLinux);
    // Fixed for the whiteboard, unlike the display and mute flags below, which come from the
    // object.
    node.insert(keywords::node::receiver, false);
    node.insert(keywords::node::activeDisplay, isAD());
    node.insert(keywords::node::kavoraVersion, QString());
    node.insert(keywords::node::screenLabel, QString());
    node.insert(keywords::node::cameraLabel, QString());
    node.insert(keywords::node::audioLabel, QString());
    // The node states muting while the getters state enabling, hence the negations:
    // screenEnabled() true gives mutedScreen false.
    node.insert(keywords::node::mutedScreen, !screenEnabled());
    node.insert(keywords::node::mutedMic, !inputEnabled());
    node.insert(keywords::node::touchbackControl, touchbackControl());
    node.insert(keywords::node::viewingActiveDisplay, viewAD());
    node.insert(keywords::node::presentation, splitView());
    return node;
}

} // namespace orvel
