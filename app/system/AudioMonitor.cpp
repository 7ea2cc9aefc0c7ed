/*
 * Supplies the PulseAudio implementation behind the abstract monitor; the caller owns what
 * create() returns.
 */
#include "AudioMonitor.h"

#include "AudioMonitorPulse.h"

namespace orvel {

AudioMonitor *AudioMonitor::create()
{
    return new AudioMonitorPulse;
}

AudioMonitor::AudioMonitor(QObject *parent)
    : QObject(parent)
{
}

AudioMonitor::~AudioMonitor() = default;

} // namespace orvel
