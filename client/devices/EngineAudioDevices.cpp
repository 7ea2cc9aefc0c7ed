/*
 * Turns the audio manager's device objects into the names and list positions that
 * AudioDeviceBackend speaks in. Nothing is cached: each query or selection asks the manager again.
 * The manager pointer is used without a check, so it must not be null.
 */
#include "EngineAudioDevices.h"

#include <cwrtc/AudioDevice.h>
#include <cwrtc/AudioManager.h>

namespace orvel {

namespace {

// Keeps the order and any duplicate names, so a name's position here is the index the select
// methods take.
QStringList namesOf(const QList<cwrtc::AudioDevice> &devices)
{
    QStringList names;
    names.reserve(devices.size());
    for (const cwrtc::AudioDevice &device : devices)
        names << device.name;
    return names;
}

} // namespace

EngineAudioDevices::EngineAudioDevices(cwrtc::AudioManager *manager)
    : m_manager(manager)
{
}

QStringList EngineAudioDevices::recordingDevices() const
{
    return namesOf(m_manager->inputDevices());
}

QStringList EngineAudioDevices::playoutDevices() const
{
    return namesOf(m_manager->outputDevices());
}

QString EngineAudioDevices::currentRecordingDevice() const
{
    return m_manager->inputDevice().name;
}

QString EngineAudioDevices::currentPlayoutDevice() const
{
    return m_manager->outputDevice().name;
}

void EngineAudioDevices::selectRecordingDevice(int index)
{
    const QList<cwrtc::AudioDevice> devices = m_manager->inputDevices();
    // The list was fetched anew and may be shorter than the one the index came from. With two
    // devices, index 2 or -1 selects nothing, and the caller is not told.
    if (index >= 0 && index < devices.size())
        m_manager->setInputDevice(devices.at(index));
}

void EngineAudioDevices::selectPlayoutDevice(int index)
{
    const QList<cwrtc::AudioDevice> devices = m_manager->outputDevices();
    if (index >= 0 && index < devices.size())
        m_manager->setOutputDevice(devices.at(index));
}

bool EngineAudioDevices::outputEnabled() const
{
    return m_manager->isOutputEnabled();
}

void EngineAudioDevices::setOutputEnabled(bool enabled)
{
    m_manager->setOutputEnabled(enabled);
}

// The id goes to the manager as it is, with no look at the output list, unlike the selection by
// index.
void EngineAudioDevices::setDefaultOutputDevice(const QString &endpointId)
{
    m_manager->setOutputDeviceById(endpointId);
}

QString EngineAudioDevices::defaultRecordingDevice() const
{
    return m_manager->defaultInputDevice().name;
}

QString EngineAudioDevices::defaultPlayoutDevice() const
{
    return m_manager->defaultOutputDevice().name;
}

bool EngineAudioDevices::speakerMuteSilencesSharedSound() const
{
    return m_manager->speakerMuteSilencesLoopback();
}

void EngineAudioDevices::refreshDevices()
{
    m_manager->refreshDevices();
}

} // namespace orvel
