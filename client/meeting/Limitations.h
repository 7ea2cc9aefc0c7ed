#pragma once

#include <QObject>

class QJsonObject;

namespace orvel::client {

// What the receiver allows in the current meeting, as it states it when it
// accepts the connection, or the fixed restrictive set of a meeting joined
// through a lobby. The QML enables or hides its controls by these values; the
// connection reads some of them. Values stay until the next update; nothing
// resets them when a meeting ends. Each value changes, and signals, only when
// the new value differs. Qt main thread only.
class Limitations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool activeDisplayAllow READ activeDisplayAllow NOTIFY activeDisplayAllowChanged)
    Q_PROPERTY(bool voIPAllow READ voIPAllow NOTIFY voIPAllowChanged)
    Q_PROPERTY(bool fileShareAllow READ fileShareAllow NOTIFY fileShareAllowChanged)
    Q_PROPERTY(bool realTimeStatsAllow READ realTimeStatsAllow NOTIFY realTimeStatsAllowChanged)
    Q_PROPERTY(bool whiteBoardAllow READ whiteBoardAllow NOTIFY whiteBoardAllowChanged)
    Q_PROPERTY(bool loginAsTeacherAllow READ loginAsTeacherAllow NOTIFY loginAsTeacherAllowChanged)
    Q_PROPERTY(bool remoteControlAllow READ remoteControlAllow NOTIFY remoteControlAllowChanged)
    Q_PROPERTY(bool vidrelAllow READ vidrelAllow NOTIFY vidrelAllowChanged)
    Q_PROPERTY(bool moderatorMode READ moderatorMode NOTIFY moderatorModeChanged)
    Q_PROPERTY(bool lobbyMode READ lobbyMode WRITE setLobbyMode NOTIFY lobbyModeChanged)
    Q_PROPERTY(int maxUsers READ maxUsers NOTIFY maxUsersChanged)

public:
    // The process-wide object, created on first call; voice and video between
    // participants follow the application configuration's support for them.
    static Limitations *instance();

    // A set of its own; voIPSupported says whether "audioAllow" and
    // "cameraAllow" are taken from the receiver at all.
    explicit Limitations(bool voIPSupported, QObject *parent = nullptr);

    // Reads the receiver's acceptance message: a missing allowance counts as
    // false, a missing "maxUsers" as 0; the lobby mode ends.
    void updateFromMessage(const QJsonObject &message);
    // The set of a meeting joined through a lobby; the remote-control
    // allowance and the user limit keep their values.
    void applyLobbyDefaults();

    bool activeDisplayAllow() const { return m_activeDisplayAllow; }
    bool voIPAllow() const { return m_voIPAllow; }
    bool audioAllow() const { return m_audioAllow; }
    bool cameraAllow() const { return m_cameraAllow; }
    bool fileShareAllow() const { return m_fileShareAllow; }
    bool realTimeStatsAllow() const { return m_realTimeStatsAllow; }
    bool whiteBoardAllow() const { return m_whiteBoardAllow; }
    bool loginAsTeacherAllow() const { return m_loginAsTeacherAllow; }
    bool remoteControlAllow() const { return m_remoteControlAllow; }
    bool vidrelAllow() const { return m_vidrelAllow; }
    bool moderatorMode() const { return m_moderatorMode; }
    bool lobbyMode() const { return m_lobbyMode; }
    int maxUsers() const { return m_maxUsers; }

    void setLobbyMode(bool lobbyMode);
    void setMaxUsers(int maxUsers);

Q_SIGNALS:
    void activeDisplayAllowChanged();
    void voIPAllowChanged();
    void fileShareAllowChanged();
    void realTimeStatsAllowChanged();
    void whiteBoardAllowChanged();
    void loginAsTeacherAllowChanged();
    void remoteControlAllowChanged();
    void moderatorModeChanged();
    void maxUsersChanged();
    void vidrelAllowChanged();
    void lobbyModeChanged();

private:
    using ChangeSignal = void (Limitations::*)();
    // Stores a changed value and emits its signal (none for the sound and
    // camera allowances, which show only through voIPAllow).
    template <typename T>
    void assign(T &field, T value, ChangeSignal changed);
    void setAudioAndCameraAllow(bool audio, bool camera);
    void updateVoIPAllow();

    const bool m_voIPSupported;
    bool m_activeDisplayAllow = false;
    bool m_voIPAllow = false;
    bool m_audioAllow = false;
    bool m_cameraAllow = false;
    bool m_fileShareAllow = false;
    bool m_realTimeStatsAllow = false;
    bool m_whiteBoardAllow = false;
    bool m_loginAsTeacherAllow = false;
    bool m_remoteControlAllow = false;
    bool m_vidrelAllow = false;
    bool m_moderatorMode = false;
    bool m_lobbyMode = false;
    int m_maxUsers = -1;
};

} // namespace orvel::client
