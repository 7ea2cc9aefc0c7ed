#pragma once

#include <cwrtc/IceServers.h>
#include <cwrtc/TrackConfig.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace rtc {
template <typename VideoFrameT>
class VideoSinkInterface;
}
namespace webrtc {
class VideoFrame;
}

namespace cwrtc {

class ActionWorker;
class DataChannelManager;
class Peer;
class SignalingInterface;
class VideoSource;

// One WebRTC call with one remote party: the set-up handshake, the relay of
// descriptions and candidates through the signalling interface, batched track
// changes, the call state, file offers, and the data channel's messages.
//
// Threads: lives on the Qt main thread; every operation and slot runs there.
// The peer (libwebrtc's signalling thread) and the data-channel manager (its
// worker) reach it through queued connections.
class Call : public QObject
{
    Q_OBJECT

public:
    enum State {
        Idle = 0,
        Created = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Disconnected = 5,
        Failed = 6,
        Closed = 7,
        First = Idle,
        Last = Closed
    };
    Q_ENUM(State)

    enum DataChannelError {
        NoError = 0,
        SendDataError = 1,
        ReadFileError = 2,
        WriteFileError = 3,
        InvalidSizeError = 4,
        UnknownError = 5
    };
    Q_ENUM(DataChannelError)

    Call(const QUuid &callId, const IceServers &iceServers, QObject *parent = nullptr);
    ~Call() override;

    QUuid callId() const;
    State state() const;
    static QString stateName(State state);

    // Not owned; null detaches.
    void setSignaling(SignalingInterface *signaling);
    void callUp();
    void acceptCall();
    void hangUp();

    void addTrack(const TrackConfig &config);
    void addTracks(const QList<TrackConfig> &configs);
    void removeTrack(const TrackConfig &config);
    void removeTracks(const QList<TrackConfig> &configs);
    // A renderer sink on the remote video track of the configuration's kind:
    // a renderer's video source (its sink()), or a bare libwebrtc sink.
    void addSink(const TrackConfig &config, VideoSource *source);
    void removeSink(const TrackConfig &config, VideoSource *source);
    void addSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void removeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);

    // One raw-data frame with the bytes unchanged.
    void sendData(const QByteArray &data);
    // Offers a file; the bytes move once the remote party accepts. Returns
    // the file id, or a null id without a signalling interface.
    QUuid sendFile(const QUrl &fileUrl, const QUuid &fileId);
    // A non-empty download name is this file's own (see setDownloadName).
    void acceptFile(const QUuid &callId, const QUuid &fileId, const QString &downloadName = QString());
    // Stops a file this side sends or receives; a null id stops every file.
    void cancelSendFile(const QUuid &fileId);
    void setDownloadName(const QString &name);
    void setDownloadPath(const QString &path);

    void detachCameraTracks();
    void reattachCameraTracks();

    // Asks for a statistics report of every local track; each arrives as
    // localReportCompleted. The engine asks for remote reports by itself.
    void requestLocalStats();

    QString localReport() const { return m_localReport; }
    QString localDescriptor() const { return m_localDescriptor; }
    QString remoteReport() const { return m_remoteReport; }
    QString remoteDescriptor() const { return m_remoteDescriptor; }

Q_SIGNALS:
    void stateChanged();
    void localTrackAdded(QString id);
    void localTrackRemoved(QString id);
    void remoteTrackAdded(QString id);
    void remoteTrackRemoved(QString id);
    void localReportCompleted(QString descriptor, QString report);
    void remoteReportCompleted(QString descriptor, QString report);
    void dataChannelMessage(QString data);
    void dataChannelRawData(QByteArray data);
    void dataChannelError(cwrtc::Call::DataChannelError error);
    void sendFileCompleted(QUuid fileId);
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(QUuid fileId);
    void sendFileRejected(QUuid fileId);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes, QString fileName);
    void receiveFileCanceled(QUuid fileId);
    void fileReceived(QUuid fileId, QUrl fileUrl);
    void signalingChanged();
    void trackError();
    void resolutionChanged(QSize size);

public Q_SLOTS:
    void onPeerStateChanged();
    void onSdpCreated(QString type, QString sdp);
    void onIceAdded(QString sdp_mid, int sdp_mline_index, QString sdp);
    void onIceReceived(QUuid callId, int sdpMLineIndex, QString sdpMid, QString ice);
    void onSdpReceived(QUuid callId, QString type, QString sdp);
    void onHangUpReceived(QUuid callId);
    void onAcceptCallReceived(QUuid callId);
    void onTrackUuidReceived(QUuid callId, QString id, QString uuid, QString mediaStreamId);
    void onLocalTrackAdded(QString id, QString uuid, QString mediaStreamId);
    void onLocalTrackRemoved(QString id, QString uuid);
    void onDataChannelAdded();
    void onDataChannelError();
    void onFileReceived(QUuid fileId, QUrl fileUrl);
    void onAcceptFileReceived(QUuid callId, QUuid fileId);
    void onRejectFileReceived(QUuid callId, QUuid fileId);
    void onCancelSendFileReceived(QUuid callId, QUuid fileId);
    void onCancelReceiveFileReceived(QUuid callId, QUuid fileId);
    void onRemoteTrackRemoved(QString id, QString trackType);
    void onRemoteTrackAdded(QString id, QString trackType);
    void onLocalReportCompleted(QString descriptor, QString report);
    void onRemoteReportCompleted(QString descriptor, QString report);

private Q_SLOTS:
    void doActions();
    void getRemoteStatsTimer();

private:
    void setState(State state);
    bool isForMe(const QUuid &callId) const;
    void connectSignaling();
    void disconnectSignaling();
    void queueTrackActions(const QList<TrackConfig> &configs, int type, bool logEach);
    void closePeer();
    void removeFile(const QUuid &fileId);
    static bool isShareable(const TrackConfig &config);

    QUuid m_callId;
    Peer *m_peer = nullptr;
    SignalingInterface *m_signaling = nullptr;
    State m_state = Idle;
    DataChannelManager *m_dataChannelManager = nullptr;
    QMap<QUuid, QUrl> m_files;
    // The entries of m_files that this side receives: cancelling one of
    // them tells the sender to stop, rather than claiming to stop sending.
    QSet<QUuid> m_receivedFiles;
    QTimer m_actionTimer;
    ActionWorker *m_actionWorker = nullptr;
    QString m_localReport;
    QString m_localDescriptor;
    QString m_remoteReport;
    QString m_remoteDescriptor;
    QTimer m_remoteStatsTimer;
};

} // namespace cwrtc

Q_DECLARE_METATYPE(cwrtc::Call::DataChannelError)
