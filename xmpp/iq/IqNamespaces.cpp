#include "IqNamespaces.h"

namespace xmpp::iq {

namespace {

// The one configuration of the namespace hosts: media and device commands
// have a prefix each, meetings and signalling share the third.
constexpr char kMediaPrefix[] = "https://media.castwell.app";
constexpr char kCommandsPrefix[] = "https://commands.castwell.app";
constexpr char kMeetingsPrefix[] = "https://meetings.castwell.app";

QString withPath(const char *prefix, const char *path)
{
    return QLatin1String(prefix) + QLatin1String(path);
}

} // namespace

QString mediaNamespace()
{
    return withPath(kMediaPrefix, "/ns/media");
}

QString commandsNamespace()
{
    return withPath(kCommandsPrefix, "/ns/commands");
}

QString meetingsNamespace()
{
    return withPath(kMeetingsPrefix, "/ns/meetings");
}

QString signalingNamespace()
{
    return withPath(kMeetingsPrefix, "/ns/kavora-signaling");
}

} // namespace xmpp::iq
