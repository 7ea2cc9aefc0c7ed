#pragma once

#include <cwrtc/TrackConfig.h>

#include <QString>
#include <QVector>

namespace cwrtc {

// What a peer sends (Local) and what the remote party sends (Remote), one
// configuration per kind name. No lock: its owner, the peer, serialises access.
class PeerConfig
{
public:
    // A fixed underlying type: a course read from elsewhere may hold any int,
    // and the look-ups log and refuse values other than these two.
    enum TrackCourse : int { Local = 0, Remote = 1 };

    PeerConfig() = default;

    int peerId() const { return m_peerId; }
    void setPeerId(int peerId) { m_peerId = peerId; }
    QString peerName() const { return m_peerName; }
    void setPeerName(const QString &peerName) { m_peerName = peerName; }

    QVector<TrackConfig> tracks(const TrackCourse &course) const;
    void setTracks(const TrackCourse &course, const QVector<TrackConfig> &tracks);

    // The first configuration of the course with that kind name, else a null one.
    TrackConfig track(const TrackCourse &course, const QString &id) const;
    TrackConfig trackByMediaStreamId(const TrackCourse &course, const QString &mediaStreamId) const;
    TrackConfig trackByUuid(const TrackCourse &course, const QString &uuid) const;

    // The kind name is the key: the new configuration replaces the one of its kind.
    void addTrack(const TrackCourse &course, const TrackConfig &config);
    void removeTrack(const TrackCourse &course, const QString &id);
    // Removes every entry equal to config (active is not compared); returns how many.
    int removeTrack(const TrackCourse &course, const TrackConfig &config);
    void clear();

private:
    const QVector<TrackConfig> *list(const TrackCourse &course) const;
    QVector<TrackConfig> *list(const TrackCourse &course);

    int m_peerId = -1;
    QString m_peerName;
    QVector<TrackConfig> m_localTracks;
    QVector<TrackConfig> m_remoteTracks;
};

} // namespace cwrtc
