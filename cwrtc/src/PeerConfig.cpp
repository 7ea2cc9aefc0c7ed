/*
 * Keeps two track lists, one per course, and leaves the choice between them to list(), which the
 * look-ups and changes go through. Look-ups scan from the front and hand back copies, so a caller
 * changes a stored track only by adding it again or replacing the list. A course that is neither
 * Local nor Remote reads as empty and makes changes do nothing.
 */
#include "PeerConfig.h"

#include <QDebug>

#include <algorithm>

namespace cwrtc {

const QVector<TrackConfig> *PeerConfig::list(const TrackCourse &course) const
{
    switch (course) {
    case Local:
        return &m_localTracks;
    case Remote:
        return &m_remoteTracks;
    }
    qDebug() << Q_FUNC_INFO << "Non handled track course";
    return nullptr;
}

QVector<TrackConfig> *PeerConfig::list(const TrackCourse &course)
{
    // The const overload does the choosing. The cast only gives back write access to a list of
    // this object, which is itself non-const here.
    return const_cast<QVector<TrackConfig> *>(static_cast<const PeerConfig *>(this)->list(course));
}

QVector<TrackConfig> PeerConfig::tracks(const TrackCourse &course) const
{
    const QVector<TrackConfig> *tracks = list(course);
    return tracks ? *tracks : QVector<TrackConfig>();
}

void PeerConfig::setTracks(const TrackCourse &course, const QVector<TrackConfig> &tracks)
{
    if (QVector<TrackConfig> *target = list(course))
        *target = tracks;
}

TrackConfig PeerConfig::track(const TrackCourse &course, const QString &id) const
{
    if (const QVector<TrackConfig> *tracks = list(course)) {
        for (const TrackConfig &config : *tracks) {
            if (config.id() == id) {
                qDebug() << "TrackConfig found for id:" << id;
                return config;
            }
        }
    }
    qWarning() << "TrackConfig not found for id:" << id;
    return {};
}

TrackConfig PeerConfig::trackByMediaStreamId(const TrackCourse &course, const QString &mediaStreamId) const
{
    if (const QVector<TrackConfig> *tracks = list(course)) {
        for (const TrackConfig &config : *tracks) {
            if (config.mediaStreamId() == mediaStreamId)
                return config;
        }
    }
    return {};
}

TrackConfig PeerConfig::trackByUuid(const TrackCourse &course, const QString &uuid) const
{
    if (const QVector<TrackConfig> *tracks = list(course)) {
        for (const TrackConfig &config : *tracks) {
            if (config.uuid() == uuid)
                return config;
        }
    }
    return {};
}

void PeerConfig::addTrack(const TrackCourse &course, const TrackConfig &config)
{
    QVector<TrackConfig> *tracks = list(course);
    if (!tracks)
        return;
    // A copy, so it stays valid while the list changes. A first add also passes here and logs the
    // "not found" warning.
    const TrackConfig existing = track(course, config.id());
    if (!existing.isNull())
        tracks->removeAll(existing);
    // The replacement goes to the end: adding a new A to [A, B] gives [B, A].
    tracks->append(config);
}

void PeerConfig::removeTrack(const TrackCourse &course, const QString &id)
{
    const TrackConfig existing = track(course, id);
    if (QVector<TrackConfig> *tracks = list(course); tracks && !existing.isNull())
        tracks->removeAll(existing);
}

int PeerConfig::removeTrack(const TrackCourse &course, const TrackConfig &config)
{
    QVector<TrackConfig> *tracks = list(course);
    return tracks ? tracks->removeAll(config) : 0;
}

void PeerConfig::clear()
{
    m_localTracks.clear();
    m_remoteTracks.clear();
}

} // namespace cwrtc
