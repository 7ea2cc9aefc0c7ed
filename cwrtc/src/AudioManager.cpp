/*
 * Hands out the single audio manager of the process and holds the base class's fallback answers,
 * which a platform's manager overrides where it can do better.
 */
#include <cwrtc/AudioManager.h>

#include "AudioManagerDefault.h"

#include <QDebug>

namespace cwrtc {

AudioManager *AudioManager::instance()
{
    // Built on the first call, which also fetches the WebRTCCore instance, and destroyed at
    // program exit.
    static AudioManagerDefault manager;
    return &manager;
}

AudioManager::AudioManager(QObject *parent)
    : QObject(parent)
{
}

AudioManager::~AudioManager() = default;

AudioDevice AudioManager::defaultInputDevice()
{
    return AudioDevice();
}

AudioDevice AudioManager::defaultOutputDevice()
{
    return AudioDevice();
}

bool AudioManager::speakerMuteSilencesLoopback()
{
    return false;
}

bool AudioManager::setLoopbackInput()
{
    return false;
}

bool AudioManager::resetUserInput()
{
    return false;
}

void AudioManager::startPlayout()
{
    qWarning() << "Not implemented on this platform.";
}

void AudioManager::stopPlayout()
{
    qWarning() << "Not implemented on this platform.";
}

} // namespace cwrtc
