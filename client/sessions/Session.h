#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include "WhiteBoardManager.h"

class QQuickWindow;
class ShapeModel;
class WhiteboardCanvas;

namespace cwrtc {
class TrackConfig;
}

namespace orvel {

// One participant device of a meeting, the local one included: identity,
// connection status, media switches, presenter and teacher state, and the
// participant node that describes it in signalling messages. Built from that
// node; the setters mirror their changes back into it, so toJson() always
// gives the current node. Status changes pass a fixed transition table.
//
// The base class holds no call: the media operations are supplied by the
// WebRTC session, which also fills the video sources. Qt main thread only;
// signals are emitted synchronously.
class Session : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(SessionType type READ type NOTIFY typeChanged)
    Q_PROPERTY(SessionOS os READ os NOTIFY osChanged)
    Q_PROPERTY(SessionStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool localConnection READ localConnection CONSTANT)
    Q_PROPERTY(bool webSocket READ webSocket CONSTANT)
    Q_PROPERTY(QSize size READ size NOTIFY sizeChanged)
    Q_PROPERTY(int rotation READ rotation NOTIFY rotationChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(bool screenEnabled READ screenEnabled WRITE setScreenEnabled NOTIFY screenEnabledChanged)
    Q_PROPERTY(bool outputEnabled READ outputEnabled WRITE setOutputEnabled NOTIFY outputEnabledChanged)
    Q_PROPERTY(float outputVolume READ outputVolume WRITE setOutputVolume NOTIFY outputVolumeChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool camEnabled READ camEnabled WRITE setCamEnabled NOTIFY camEnabledChanged)
    Q_PROPERTY(bool isAD READ isAD WRITE setIsAD NOTIFY isADChanged)
    Q_PROPERTY(bool viewAD READ viewAD WRITE setViewAD NOTIFY viewADChanged)
    Q_PROPERTY(bool splitView READ splitView WRITE setSplitView NOTIFY splitViewChanged)
    Q_PROPERTY(bool splitViewShareAudio READ splitViewShareAudio WRITE setSplitViewShareAudio NOTIFY
                   splitViewShareAudioChanged)
    Q_PROPERTY(bool touchbackControl READ touchbackControl WRITE setTouchbackControl NOTIFY touchbackControlChanged)
    Q_PROPERTY(TeacherStatus teacherStatus READ teacherStatus NOTIFY teacherStatusChanged)

public:
    // These values cross JSON messages and QML as integers. Each enumeration
    // has a fixed underlying type: a value read from the wire may be any
    // integer, and the setters check it against the list before using it.
    enum SessionStatus : int {
        SessionIdle = -1,
        SessionDisconnected = 0,
        SessionConnecting = 1,
        SessionConnected = 2,
        SessionDisconnecting = 3,
        SessionInitialized = 4,
        SessionFailed = 5,
        SessionClosed = 6,
    };
    Q_ENUM(SessionStatus)

    enum SessionType : int {
        SessionTypeLocal = 0,
        SessionTypeDesktop = 1,
        SessionTypeWebApp = 2,
        SessionTypeAirplay = 3,
        SessionTypeMobile = 4,
        SessionTypeWhiteboard = 5,
        SessionTypeDrellan = 6,
        SessionTypeGoogleCast = 7,
        SessionTypeLobby = 8,
        SessionTypeUnkown = 9,
    };
    Q_ENUM(SessionType)

    enum SessionOS : int {
        SessionOSWindows = 0,
        SessionOSosX = 1,
        SessionOSLinux = 2,
        SessionOSAndroid = 3,
        SessionOSiOS = 4,
        SessionOSUnknown = 5,
    };
    Q_ENUM(SessionOS)

    enum TeacherStatus : int {
        TeacherStatusNone = 0,
        TeacherStatusWaitingConfirmation = 1,
        TeacherStatusInactive = 2,
        TeacherStatusActive = 3,
    };
    Q_ENUM(TeacherStatus)

    // Reads the participant node; every key is optional (absent or mistyped
    // values give the defaults). The status is taken from "connection-status"
    // without the transition table and without a signal.
    explicit Session(const QJsonObject &node, QObject *parent = nullptr);
    ~Session() override;

    // The session kind a node describes; "deviceType" is compared exactly.
    static SessionType typeFromJson(const QJsonObject &node);
    // "Session Connected" and so on; empty for a value outside the enumeration.
    static QString stateName(const SessionStatus &status);
    static bool isKnownStatus(int status);

    QString uid() const { return m_uid; }
    QString name() const { return m_name; }
    SessionType type() const { return m_type; }
    SessionOS os() const { return m_os; }
    SessionStatus status() const { return m_status; }
    bool localConnection() const { return m_localConnection; }
    bool webSocket() const { return m_webSocket; }
    QSize size() const { return m_size; }
    int rotation() const { return m_rotation; }
    bool selected() const { return m_selected; }
    bool screenEnabled() const { return !m_screenMuted; }
    bool camEnabled() const { return !m_cameraMuted; }
    bool isAD() const { return m_isAD; }
    bool viewAD() const { return m_viewAD; }
    bool splitView() const { return m_splitView; }
    bool splitViewShareAudio() const { return m_splitViewShareAudio; }
    bool touchbackControl() const { return m_touchbackControl; }
    TeacherStatus teacherStatus() const { return m_teacherStatus; }
    QString screenLabel() const { return m_screenLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    QString audioLabel() const { return m_audioLabel; }
    QString kavoraVersion() const { return m_kavoraVersion; }
    // The uid this session's call signalling sends as its own.
    QString localUid() const { return m_localUid; }
    // The far end of this session's call signalling, and the "to" of every
    // message about this session.
    QString remoteUid() const { return m_remoteUid; }

    // The only way the status changes after construction: applied when the
    // transition table allows it, then mirrored into the node and signalled;
    // refused (and logged) otherwise. Values outside the enumeration are
    // always refused.
    void setStatus(const SessionStatus &status);

    void setName(const QString &name);
    void setSelected(bool selected);
    void setSize(const QSize &size);
    void setScreenEnabled(const bool &enabled);
    void setIsAD(bool isAD);
    void setViewAD(bool viewAD);
    void setSplitViewShareAudio(const bool &shareAudio);
    void setTouchbackControl(bool touchbackControl);
    void setTeacherStatus(TeacherStatus teacherStatus);

    virtual void init();
    virtual void setSplitView(const bool &splitView);
    virtual bool outputEnabled() const;
    virtual void setOutputEnabled(const bool &enabled);
    virtual float outputVolume() const;
    virtual void setOutputVolume(const float &volume);
    virtual void setCamEnabled(const bool &enabled);
    virtual bool inputEnabled() const;
    virtual void setInputEnabled(const bool &enabled);
    virtual void makingPresenter();
    virtual void removingPresenter();
    // Media switches; sessions with a call supply them.
    virtual void enableTrack(QList<cwrtc::TrackConfig> tracks, const bool &enable);
    virtual void enableTrack(const cwrtc::TrackConfig &track, const bool &enable);
    virtual void enableScreenTrack(const bool &enable, int screenId);
    virtual void enableWindowTrack(const bool &enable, int windowId);
    virtual void enableCameraTrack(const bool &enable);
    virtual void enableScreenPresenterTrack(const bool &enable);
    virtual void enableCameraPresenterTrack(const bool &enable);
    virtual void enableAudioTrack(const bool &enable);
    virtual void enableAudioLoopBackTrack(const bool &enable);
    // Where files received on this session's call go.
    Q_INVOKABLE virtual void setDownloadPath(const QUrl &path);
    Q_INVOKABLE virtual void setDownloadName(const QString &fileName);
    // A copy of the participant node with every mirrored change.
    virtual QJsonObject toJson() const;
    // Disconnecting, sources released, Disconnected.
    virtual void close();
    // The video source of a track kind ("screen", "camera", "screenAD",
    // "cameraAD"); null, with a warning, when there is none.
    Q_INVOKABLE virtual QObject *getSource(const QString &label = QString());
    // Releases what the renderers hold of every source; the entries stay.
    virtual void removeSources();
    virtual void setCameraDevice(const QString &deviceName);
    // Windows to keep out of this session's screen capture.
    Q_INVOKABLE virtual void addExcludedWindow(QQuickWindow *window);
    // The canvas that shows this participant's annotations: attaching one
    // replays the strokes that waited for it; null detaches.
    Q_INVOKABLE void setWhiteboard(WhiteboardCanvas *wb);
    Q_INVOKABLE void removeWhiteboard();
    const WhiteBoardManager &whiteboardManager() const { return m_whiteboardManager; }

public Q_SLOTS:
    // A stroke received from the far end; takes the model. Drawn, not
    // announced again, on the attached canvas; without one it is dropped.
    void whiteboardAddShape(ShapeModel *shape);
    void whiteboardClear();
    // A pen stroke finished on this participant's canvas, for its call.
    virtual void notifyShapeAdded(const ShapeModel *shape, double scaleX, double scaleY);

Q_SIGNALS:
    void uidChanged();
    void nameChanged();
    void typeChanged();
    void osChanged();
    void statusChanged();
    void sizeChanged();
    void rotationChanged();
    void selectedChanged();
    void whiteboardChanged();
    void splitViewChanged();
    void splitViewShareAudioChanged();
    void screenEnabledChanged();
    void outputEnabledChanged();
    void inputEnabledChanged();
    void outputVolumeChanged();
    void camEnabledChanged();
    void isADChanged();
    void viewADChanged();
    void touchbackControlChanged();
    void teacherStatusChanged();
    // A stroke drawn at the far end. Emitted with direct connections only:
    // the stroke is the session's child while the signal runs; a listener
    // that keeps it takes it (shape->setParent(...)), and one still left
    // with the session afterwards is deleted.
    void shapeReceived(ShapeModel *shape);
    void whiteboardShapeAdded(const ShapeModel *shape);
    void sourceAdded(QString id);
    void sourceRemoved(QString id);

protected:
    // Written by the sessions that hold a call: their signalling addresses,
    // the stream labels they learn (also written into m_node), their kind
    // (the lobby session) and the video sources they own as QObject children.
    QString m_localUid;
    QString m_remoteUid;
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    SessionType m_type = SessionTypeUnkown;
    QMap<QString, QObject *> m_sources;
    WhiteBoardManager m_whiteboardManager;
    QJsonObject m_node;

private:
    void readNode(const QJsonObject &node);
    static bool transitionAllowed(SessionStatus from, SessionStatus to);

    QString m_uid;
    QString m_name;
    SessionOS m_os = SessionOSUnknown;
    SessionStatus m_status = SessionIdle;
    bool m_localConnection = false;
    bool m_webSocket = false;
    QSize m_size;
    int m_rotation = 0;
    bool m_selected = false;
    bool m_splitView = false;
    bool m_splitViewShareAudio = false;
    bool m_screenMuted = true;
    bool m_outputMuted = true;
    // Nothing sets a volume before it is read; full volume until then.
    float m_outputVolume = 1.0f;
    bool m_cameraMuted = true;
    bool m_inputMuted = true;
    bool m_touchbackControl = false;
    bool m_isAD = false;
    bool m_viewAD = false;
    TeacherStatus m_teacherStatus = TeacherStatusNone;
    QString m_kavoraVersion;
};

} // namespace orvel
