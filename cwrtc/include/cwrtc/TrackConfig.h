#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

namespace cwrtc {

// One media track: the kind of source it carries, the ids under which both
// peers know it and, for a relayed track, the incoming video it forwards.
class TrackConfig
{
public:
    // Type codes; a window track uses the screen kind name.
    static constexpr int None = 0;
    static constexpr int Screen = 1;
    static constexpr int Camera = 2;
    static constexpr int Audio = 3;
    static constexpr int ScreenForward = 4;
    static constexpr int CameraForward = 5;
    static constexpr int Window = 6;
    static constexpr int AudioLoopback = 7;

    TrackConfig() = default;
    TrackConfig(const int &type, const QString &id);

    // Equal when all fields but active agree: a track that became active
    // still equals its request.
    bool operator==(const TrackConfig &other) const;
    bool operator!=(const TrackConfig &other) const { return !(*this == other); }
    // Lookups that find nothing give a default configuration, which is null.
    bool isNull() const;

    QString id() const { return m_id; }
    QString uuid() const { return m_uuid; }
    QString mediaStreamId() const { return m_mediaStreamId; }
    int type() const { return m_type; }
    bool active() const { return m_active; }
    int windowId() const { return m_windowId; }
    int screenId() const { return m_screenId; }
    QUuid sourceId() const { return m_sourceId; }
    QString sourceName() const { return m_sourceName; }

    void setId(const QString &id) { m_id = id; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    void setMediaStreamId(const QString &mediaStreamId) { m_mediaStreamId = mediaStreamId; }
    void setType(int type) { m_type = type; }
    void setActive(bool active) { m_active = active; }
    void setWindowId(int windowId) { m_windowId = windowId; }
    void setScreenId(int screenId) { m_screenId = screenId; }
    void setSourceId(const QUuid &sourceId) { m_sourceId = sourceId; }
    void setSourceName(const QString &sourceName) { m_sourceName = sourceName; }

private:
    QString m_id;
    QString m_uuid;
    QString m_mediaStreamId;
    int m_type = None;
    bool m_active = false;
    int m_windowId = 0;
    int m_screenId = -1;
    QUuid m_sourceId;
    QString m_sourceName;
};

} // namespace cwrtc

Q_DECLARE_METATYPE(cwrtc::TrackConfig)
