/*
 * Describes a capture source by name, id and capabilities, with an optional window or screen id.
 */
#include <cwrtc/VideoDevice.h>

#include <QDebug>

namespace cwrtc {

VideoDevice::VideoDevice(const QString &name, const QString &uniqueId, const QMap<QString, Capability> &capabilities)
    : m_name(name)
    , m_uniqueId(uniqueId)
    , m_capabilities(capabilities)
{
    qDebug() << "id" << uniqueId << "name" << name;
    // QMap sorts by key, so last() is the greatest string key, not the latest insertion: "720"
    // comes after "1080".
    if (!capabilities.isEmpty())
        m_capability = capabilities.last();
}

void VideoDevice::setWindowId(int windowId)
{
    qDebug() << "windowId" << windowId;
    m_windowId = windowId;
}

void VideoDevice::setScreenId(int screenId)
{
    qDebug() << "screenId" << screenId;
    m_screenId = screenId;
}

} // namespace cwrtc
