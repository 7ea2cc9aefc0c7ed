/*
 * Implements a device record of name and id that can be copied although it is a QObject.
 */
#include <cwrtc/AudioDevice.h>

namespace cwrtc {

AudioDevice::AudioDevice(QObject *parent)
    : QObject(parent)
{
}

AudioDevice::AudioDevice(const QString &name, const QString &id, QObject *parent)
    : QObject(parent)
    , name(name)
    , id(id)
{
}

AudioDevice::AudioDevice(const AudioDevice &other, QObject *parent)
    : QObject(parent)
    , name(other.name)
    , id(other.id)
{
}

AudioDevice &AudioDevice::operator=(const AudioDevice &other)
{
    // The QObject parent stays as it was.
    name = other.name;
    id = other.id;
    return *this;
}

bool AudioDevice::operator==(const AudioDevice &other) const
{
    // The id is ignored, so list searches match by name alone.
    return name == other.name;
}

} // namespace cwrtc
