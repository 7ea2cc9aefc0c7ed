/*
 * Passes questions and choices about microphones and speakers on to the bound backend. Without
 * one, queries return empty values or false, while setters log a message and return. A name is
 * turned into an index in the backend's current list before a device is selected, and speaker
 * changes run through switchPlayout(), which wraps them in a pair of signals.
 */
#include "LocalAudio.h"

#include "AudioDeviceBackend.h"

#include <QDebug>

namespace orvel {

namespace {

const char *const noEngine = "Audio manager doesn't exist.";

} // namespace

LocalAudio *LocalAudio::instance()
{
    static LocalAudio audio;
    return &audio;
}

LocalAudio::LocalAudio() = default;

// Only the pointer changes and no signal is emitted, so values read earlier must be read again. A
// bound backend has to stay alive until it is replaced or unbound.
void LocalAudio::bindEngine(AudioDeviceBackend *backend)
{
    m_backend = backend;
}

QString LocalAudio::recordingDevice() const
{
    return m_backend ? m_backend->currentRecordingDevice() : QString();
}

QStringList LocalAudio::recordingDevices() const
{
    return m_backend ? m_backend->recordingDevices() : QStringList();
}

QString LocalAudio::playoutDevice() const
{
    return m_backend ? m_backend->currentPlayoutDevice() : QString();
}

QStringList LocalAudio::playoutDevices() const
{
    return m_backend ? m_backend->playoutDevices() : QStringList();
}

// Callers check m_backend first, as it is used here unchecked. An empty wanted name means the
// target is unknown, and the switch is then always announced.
template <typename Select>
void LocalAudio::switchPlayout(const QString &wanted, Select select)
{
    if (!wanted.isEmpty() && wanted == m_backend->currentPlayoutDevice()) {
        select();
        return;
    }
    // Directly connected slots run inside this emit, while the old speaker is still in use; a
    // queued slot would come too late for that.
    Q_EMIT playoutDeviceChanging();
    select();
    Q_EMIT playoutDeviceChanged();
}

void LocalAudio::setRecordingDevice(const QString &name)
{
    if (!m_backend) {
        qDebug().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    // An empty name is turned away before the search, so it cannot match a device whose name is
    // empty.
    const int index = name.isEmpty() ? -1 : m_backend->recordingDevices().indexOf(name);
    if (index >= 0)
        m_backend->selectRecordingDevice(index);
}

void LocalAudio::setPlayoutDevice(const QString &name)
{
    if (!m_backend) {
        qDebug().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    const int index = name.isEmpty() ? -1 : m_backend->playoutDevices().indexOf(name);
    // With speakers A and B and A in use, "B" selects index 1 between the two signals, while "A"
    // selects index 0 without them.
    if (index >= 0)
        switchPlayout(name, [this, index] { m_backend->selectPlayoutDevice(index); });
}

bool LocalAudio::outputEnabled() const
{
    return m_backend && m_backend->outputEnabled();
}

void LocalAudio::setOutputEnabled(const bool &enabled)
{
    if (!m_backend) {
        qDebug().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    m_backend->setOutputEnabled(enabled);
}

void LocalAudio::setDefaultOutputDevice(const QString &endpointId)
{
    if (!m_backend) {
        qDebug().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    // An endpoint id, not a name: whether the device in use changes shows
    // only after the switch.
    switchPlayout(QString(), [this, &endpointId] { m_backend->setDefaultOutputDevice(endpointId); });
}

QString LocalAudio::defaultRecordingDevice() const
{
    return m_backend ? m_backend->defaultRecordingDevice() : QString();
}

QString LocalAudio::defaultPlayoutDevice() const
{
    return m_backend ? m_backend->defaultPlayoutDevice() : QString();
}

bool LocalAudio::speakerMuteSilencesSharedSound() const
{
    return m_backend && m_backend->speakerMuteSilencesSharedSound();
}

void LocalAudio::refreshDevices()
{
    if (!m_backend) {
        qDebug().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    m_backend->refreshDevices();
}

} // namespace orvel
