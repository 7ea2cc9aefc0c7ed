/*
 * Identifies a media track by its type, ids and source, with equality over all eight fields.
 */
#include <cwrtc/TrackConfig.h>

namespace cwrtc {

TrackConfig::TrackConfig(const int &type, const QString &id)
    : m_id(id)
    , m_type(type)
{
}

bool TrackConfig::operator==(const TrackConfig &other) const
{
    return m_type == other.m_type && m_id == other.m_id && m_uuid == other.m_uuid
        && m_mediaStreamId == other.m_mediaStreamId && m_windowId == other.m_windowId
        && m_screenId == other.m_screenId && m_sourceId == other.m_sourceId && m_sourceName == other.m_sourceName;
}

bool TrackConfig::isNull() const
{
    // Window, screen and source fields don't count here, so a config with just those set is still
    // null.
    return m_type == None && m_id.isEmpty() && m_uuid.isEmpty() && m_mediaStreamId.isEmpty();
}

} // namespace cwrtc
