// The statistics side of Peer: one report callback per track and course.

#include "Peer.h"
#include "StatsCollectorCallback.h"

#include "api/make_ref_counted.h"

#include <QDebug>

namespace cwrtc {

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// The callback is filed under the track's uuid but built with its kind name. A uuid that already
// has one keeps it, so repeated calls do not connect the signals twice. Any course other than
// Local is handled as Remote.
void Peer::addStatsCallback(const PeerConfig::TrackCourse &course, const TrackConfig &config)
{
    auto &callbacks = course == PeerConfig::Local ? m_localStatsCallbacks : m_remoteStatsCallbacks;
    if (callbacks.contains(config.uuid()))
        return;
    auto callback = rtc::make_ref_counted<StatsCollectorCallback>(course, config.id());
    if (course == PeerConfig::Local)
        connect(callback.get(), &StatsCollectorCallback::localReportCompleted, this, &Peer::localReportCompleted);
    else
        connect(callback.get(), &StatsCollectorCallback::remoteReportCompleted, this, &Peer::remoteReportCompleted);
    // The map holds a reference, which keeps the callback alive between requests.
    callbacks.insert(config.uuid(), callback);
}

void Peer::removeStatsCallback(const PeerConfig::TrackCourse &course, const TrackConfig &config)
{
    auto &callbacks = course == PeerConfig::Local ? m_localStatsCallbacks : m_remoteStatsCallbacks;
    // take() yields a null pointer for an unknown uuid. A request still in progress may hold its
    // own reference to the callback, so it is disconnected as well as dropped: a late report then
    // no longer reaches this Peer.
    const auto callback = callbacks.take(config.uuid());
    if (callback)
        callback->disconnect(this);
}

void Peer::clearStatsCallbacks()
{
    // Disconnected before the maps let go, for the same reason as in removeStatsCallback().
    for (const auto &callback : qAsConst(m_localStatsCallbacks))
        callback->disconnect(this);
    m_localStatsCallbacks.clear();
    for (const auto &callback : qAsConst(m_remoteStatsCallbacks))
        callback->disconnect(this);
    m_remoteStatsCallbacks.clear();
}

void Peer::requestRemoteStats()
{
    onSignalingThread([this] {
        if (!m_peerConnection)
            return;
        for (const auto &receiver : m_peerConnection->GetReceivers()) {
            // The receiver's own id is tried first, and a match ends the work for that receiver.
            // Otherwise its stream ids are tried, with one request for each that has a callback:
            // two matching streams give two requests.
            if (const auto callback = m_remoteStatsCallbacks.value(fromStd(receiver->id()))) {
                getStats(receiver, callback);
                continue;
            }
            for (const std::string &streamId : receiver->stream_ids()) {
                if (const auto callback = m_remoteStatsCallbacks.value(fromStd(streamId)))
                    getStats(receiver, callback);
            }
        }
    });
}

void Peer::requestLocalStats()
{
    onSignalingThread([this] {
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        for (const auto &sender : m_peerConnection->GetSenders()) {
            // Senders are matched by id alone; one without a callback is passed over.
            if (const auto callback = m_localStatsCallbacks.value(fromStd(sender->id())))
                getStats(sender, callback);
        }
    });
}

void Peer::getStats(const rtc::scoped_refptr<webrtc::RtpReceiverInterface> &receiver,
                    const rtc::scoped_refptr<StatsCollectorCallback> &callback)
{
    if (!m_peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // The receiver acts as a selector that limits the report to its own statistics. The report
    // arrives later, through the callback.
    m_peerConnection->GetStats(receiver, callback);
}

void Peer::getStats(const rtc::scoped_refptr<webrtc::RtpSenderInterface> &sender,
                    const rtc::scoped_refptr<StatsCollectorCallback> &callback)
{
    if (!m_peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_peerConnection->GetStats(sender, callback);
}

rtc::scoped_refptr<StatsCollectorCallback> Peer::localStatsCallback(const QString &uuid) const
{
    rtc::scoped_refptr<StatsCollectorCallback> callback;
    // The map is read on the signalling thread, and the local is filled by reference, so this
    // relies on the call having finished before the return. The result is null for an unknown
    // uuid, and otherwise a reference that outlives removal from the map.
    onSignalingThread([&] { callback = m_localStatsCallbacks.value(uuid); });
    return callback;
}

} // namespace cwrtc
