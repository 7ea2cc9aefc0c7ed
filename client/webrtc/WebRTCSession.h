#pragma once

#include "DataChannelMessage.h"
#include "Session.h"
#include "StatisticsModel.h"

#include <cwrtc/Call.h>

#include <QList>
#include <QPoint>
#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QSize>
#include <QTimer>
#include <QUuid>

#include <memory>

namespace orvel {

class CallEngine;
class ClientMessenger;
class SourceManager;
class SystemCursor;
class WebRTCSignaling;

// The session of a participant reached through a WebRTC call of the media
// engine. The local session's call goes to the receiver ("admin-receiver");
// participants' sessions carry a call only when the meeting allows calls
// between participants. Owns its call signalling and its touch-back
// injector, shares its call with the engine's registry, maps the call's
// state onto the session status, turns track switches into the engine's
// track descriptions, keeps one video source per received video track and
// reads and writes the data channel's records.
//
// Only the local (or lobby) session's call to the receiver may drive this
// computer through touch-back, and only it accepts files, and only the ones
// this client asked for (expectDownload).
//
// Qt main thread only; the engine reaches the session through the call's
// queued signals.
class WebRTCSession : public Session
{
    Q_OBJECT

    Q_PROPERTY(bool stats READ stats WRITE setStats NOTIFY statsChanged)
    // The latest report of every track and direction while stats is on.
    Q_PROPERTY(orvel::StatisticsModel *statistics READ statistics CONSTANT)

public:
    // Over the process-wide messenger, the engine's facade and an XTest
    // injector on the program's display, opened when touch-back is first
    // admitted and closed with the session.
    explicit WebRTCSession(const QJsonObject &node, QObject *parent = nullptr);
    // Over the given messenger and engine (neither owned, the engine must
    // outlive the session) and injector (owned; null injects nothing).
    WebRTCSession(const QJsonObject &node, ClientMessenger *messenger, CallEngine *engine,
                  std::unique_ptr<SystemCursor> cursor, QObject *parent = nullptr);
    ~WebRTCSession() override;

    void setInitiator(const bool &initiator);
    bool initiator() const { return m_initiator; }
    // Not owned.
    void setSourceManager(SourceManager *sourceManager);
    SourceManager *sourceManager() const { return m_sourceManager; }
    // The addresses of the call signalling; ignored without the signalling
    // object.
    void setLocalUid(const QString &localUid);
    void setRemoteUid(const QString &remoteUid);

    QSharedPointer<cwrtc::Call> call() const { return m_call; }
    WebRTCSignaling *signaling() const { return m_signaling; }

    bool stats() const { return m_stats; }
    void setStats(bool stats);
    StatisticsModel *statistics() { return &m_statistics; }

    // Starts the call when this side is the initiator.
    void init() override;
    void setOutputEnabled(const bool &enabled) override;
    void makingPresenter() override;
    void removingPresenter() override;
    void enableTrack(QList<cwrtc::TrackConfig> tracks, const bool &enable) override;
    void enableTrack(const cwrtc::TrackConfig &track, const bool &enable) override;
    void enableScreenTrack(const bool &enable, int screenId) override;
    void enableWindowTrack(const bool &enable, int windowId) override;
    void enableCameraTrack(const bool &enable) override;
    void enableScreenPresenterTrack(const bool &enable) override;
    void enableCameraPresenterTrack(const bool &enable) override;
    void enableAudioTrack(const bool &enable) override;
    void enableAudioLoopBackTrack(const bool &enable) override;
    Q_INVOKABLE void setDownloadPath(const QUrl &path) override;
    Q_INVOKABLE void setDownloadName(const QString &fileName) override;
    void close() override;
    Q_INVOKABLE QObject *getSource(const QString &label = QString()) override;
    void setCameraDevice(const QString &deviceName) override;

    // The local screen size touch-back coordinates are scaled to, and the
    // size of the picture the far end draws in.
    Q_INVOKABLE void setScaledSize(const QSize &size);
    Q_INVOKABLE void setScreenSize(const QSize &size);
    QSize scaledSize() const { return m_scaledSize; }
    QSize screenSize() const { return m_screenSize; }

    Q_INVOKABLE void sendFileEvent(const QUrl &filePath, const QString &fileId);
    Q_INVOKABLE void cancelSendFile(const QUuid &fileId);
    // A file this client asked for (a media download): its offer on this
    // session's call is accepted once, to be stored under downloadName
    // (made unique in the download folder). Every other offer is refused.
    void expectDownload(const QUuid &fileId, const QString &downloadName = QString());
    // The name a received file is stored under, once its first bytes were
    // written (the engine may have renamed it); empty before and after.
    QString storedFileName(const QUuid &fileId) const { return m_storedNames.value(fileId); }

    // Touch-back senders: one record each (keyboard: one per UTF-16 unit).
    Q_INVOKABLE void sendMouseEvent(bool accepted, int button, int buttons, int modifiers, bool wasHeld, int x,
                                    int y);
    Q_INVOKABLE void sendWheelEvent(bool accepted, const QPoint &angleDelta, int buttons, int modifiers,
                                    const QPoint &pixelDelta, int x, int y);
    Q_INVOKABLE void sendKeyboardPressEvent(const QString &key, uint modifiers, bool isUnicode);
    Q_INVOKABLE void sendKeyboardReleaseEvent(const QString &key, uint modifiers, bool isUnicode);
    Q_INVOKABLE void sendKeyboardTextEvent(const QString &key);
    Q_INVOKABLE void sendQtKeyboardPressEvent(Qt::Key key, uint modifiers);
    Q_INVOKABLE void sendQtKeyboardReleaseEvent(Qt::Key key, uint modifiers);

public Q_SLOTS:
    // Sends a finished pen or eraser stroke while the session is connected.
    void notifyShapeAdded(const ShapeModel *shape, double scaleX, double scaleY) override;
    // One remote-control packet for the receiver, as a kind-7 record;
    // nothing without a call.
    virtual void onRemoteControlPacket(const orvel::DataChannelMessage::RemoteControl &packet);

Q_SIGNALS:
    void localTrackAdded(QString id);
    void localTrackRemoved(QString id);
    void trackError();
    void fileReceived(QString uid, QString fileId, QString file, unsigned char *data, int dataSize, bool eof,
                      bool cancel);
    void peerDataChannelOpened(int peerId, QString label, QString uid);
    void peerDataChannelClosed(int peerId, QString label, QString uid);
    void dataChannelMessage(QString data);
    void dataChannelError(cwrtc::Call::DataChannelError error);
    void sendFileCompleted(QUuid fileId);
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(QUuid fileId);
    void sendFileRejected(QUuid fileId);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void receiveFileCanceled(QUuid fileId);
    void localReportCompleted(QString descriptor, QString report);
    void statsChanged();
    // The call to the receiver ended while neither side asked it to (the
    // engine gave it up: a description it could not apply, a peer that
    // closed itself). The receiver has been sent "hang-up"; the session is
    // still up, for its owner to end the meeting properly.
    void callLost();

protected Q_SLOTS:
    virtual void onCallStateChanged();

protected:
    // The state of the session's call as the engine reports it; Idle
    // without a call.
    cwrtc::Call::State callState() const;
    // Drops the session's reference to the call and every connection from
    // it; the engine keeps its own until the call is disconnected.
    void removeCall();
    // Whether this session's call goes to the receiver: the local session
    // ("admin-receiver") or the lobby session.
    bool isReceiverCall() const;

private Q_SLOTS:
    void onMediaStreamLabelReceived(const QJsonObject &message);
    void onCallUpReceived(const QUuid &callId);
    void onLocalTrackAdded(const QString &id);
    void onLocalTrackRemoved(const QString &id);
    void onRemoteTrackAdded(const QString &id);
    void onRemoteTrackRemoved(const QString &id);
    void onLocalReportCompleted(const QString &descriptor, const QString &report);
    void onRemoteReportCompleted(const QString &descriptor, const QString &report);
    void onSendFileReceived(const QUuid &callId, const QUuid &fileId);
    void onDataChannelRawData(const QByteArray &data);
    void onStatsTimerTimeout();
    void onResolutionChanged(const QSize &size);
    void onResolutionChangeTimeout();

private:
    bool createCall(QUuid callId);
    void makeCallConnections();
    void sendRecord(const QByteArray &record, const char *sender);
    void sendKeyboardRecords(const QList<QByteArray> &records);
    void sendCreatePenEvent(const DataChannelMessage::Pen &pen);
    bool touchbackAdmitted() const;
    // Drops the call this session still holds and has the engine hang it up.
    void hangUpHeldCall();
    // Takes every video source of the session off the call's tracks.
    void detachSourcesFromCall();
    bool endedUnasked() const;
    void endLostCall();

    QSharedPointer<cwrtc::Call> m_call;
    WebRTCSignaling *m_signaling = nullptr;
    CallEngine *m_engine = nullptr;
    bool m_initiator = false;
    SourceManager *m_sourceManager = nullptr;
    std::unique_ptr<SystemCursor> m_cursor;
    // Makes the injector on first admitted touch-back; null when the
    // injector was given (or none is wanted).
    std::unique_ptr<SystemCursor> (*m_cursorFactory)() = nullptr;
    QSize m_screenSize{-1, -1};
    QSize m_scaledSize{-1, -1};
    QSize m_pendingResolution;
    QTimer m_statsTimer;
    QTimer m_resolutionTimer;
    bool m_stats = false;
    StatisticsModel m_statistics;
    // Every call given this session's signalling: the engine may keep one
    // after the session goes, and must not keep pointing at the signalling.
    QList<QWeakPointer<cwrtc::Call>> m_boundCalls;
    // Files this client asked for and has not received yet, with the name
    // each is to be stored under.
    QHash<QUuid, QString> m_expectedDownloads;
    // Files being received, with the name the engine stored each under.
    QHash<QUuid, QString> m_storedNames;
};

} // namespace orvel
