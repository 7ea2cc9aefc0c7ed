#pragma once

// What most window tests set up before the program starts, in one place.
#include "LoopbackServices.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"

// Last: the X11 headers it brings define names Qt uses.
#include "FrontEndProgram.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace CastwellTest {

// The calls link, the loopback services the program is configured for, a
// private PulseAudio holding the program's speaker ("speaker", the default
// sink), the receiver's own ("receiverout") and moreModules, and the
// environment that makes the stand-in receiver play into its own speaker.
// Returns what failed, or an empty string.
inline QString prepareMeetingRoom(LoopbackServices &services, PulseServer &pulse, FrontEndProgram &program,
                                  QProcessEnvironment &receiverEnvironment, const QStringList &moreModules = {})
{
    if (!addCallsLink())
        return QStringLiteral("the calls link could not be set up");
    if (!services.install())
        return QStringLiteral("the loopback services could not be installed");
    if (!program.writeConfiguration(services.baseUrl()))
        return QStringLiteral("the program's configuration could not be written");
    const QStringList modules = QStringList{PulseServer::nullSink(QStringLiteral("speaker")),
                                            PulseServer::nullSink(QStringLiteral("receiverout"))}
                                + moreModules;
    if (!pulse.start(modules))
        return pulse.error();
    if (pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull())
        return QStringLiteral("the default sink could not be set");
    receiverEnvironment = QProcessEnvironment::systemEnvironment();
    receiverEnvironment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("receiverout"));
    return QString();
}

} // namespace CastwellTest
