/*
 * Holds the meeting's allowances and replaces them from the receiver's message or with the fixed
 * lobby set. Values pass through assign(), which stores and signals a value only when it differs.
 * Sound and camera are stored silently, and voIPAllow, true when both are, signals for them.
 * Signals leave one by one during an update, so a slot may still see old values in fields that
 * come later.
 */
#include "Limitations.h"

#include "AppConfigurationManager.h"

#include <QJsonObject>
#include <QJsonValue>

namespace orvel::client {

namespace {

const QString activeDisplayAllowKey = QStringLiteral("activeDisplayAllow");
const QString audioAllowKey = QStringLiteral("audioAllow");
const QString cameraAllowKey = QStringLiteral("cameraAllow");
const QString fileShareAllowKey = QStringLiteral("fileShareAllow");
const QString realTimeStatsKey = QStringLiteral("realTimeMediaStatsEnabled");
const QString whiteBoardAllowKey = QStringLiteral("whiteBoardAllow");
const QString loginAsTeacherAllowKey = QStringLiteral("loginAsTeacherAllow");
const QString remoteControlAllowKey = QStringLiteral("remoteControlAllow");
const QString vidrelAllowKey = QStringLiteral("vidrelAllow");
const QString moderatorModeKey = QStringLiteral("moderatorMode");
const QString maxUsersKey = QStringLiteral("maxUsers");

} // namespace

Limitations *Limitations::instance()
{
    // The static is built on the first call, so voice support is read from the configuration once
    // and stays fixed for this object.
    static Limitations limitations{AppConfigurationManager::instance()->voIPSupported()};
    return &limitations;
}

Limitations::Limitations(bool voIPSupported, QObject *parent)
    : QObject(parent)
    , m_voIPSupported(voIPSupported)
{
}

// The field is written before the signal goes out, so a slot that calls the getter sees the new
// value.
template <typename T>
void Limitations::assign(T &field, T value, ChangeSignal changed)
{
    if (field == value)
        return;
    field = value;
    if (changed)
        (this->*changed)();
}

void Limitations::updateFromMessage(const QJsonObject &message)
{
    // toBool() gives false for anything but a JSON boolean, so the number 1 or the text "true"
    // allows nothing.
    const auto flag = [&message](const QString &key) { return message.value(key).toBool(); };

    assign(m_activeDisplayAllow, flag(activeDisplayAllowKey), &Limitations::activeDisplayAllowChanged);
    setAudioAndCameraAllow(flag(audioAllowKey), flag(cameraAllowKey));
    assign(m_fileShareAllow, flag(fileShareAllowKey), &Limitations::fileShareAllowChanged);
    assign(m_realTimeStatsAllow, flag(realTimeStatsKey), &Limitations::realTimeStatsAllowChanged);
    assign(m_whiteBoardAllow, flag(whiteBoardAllowKey), &Limitations::whiteBoardAllowChanged);
    assign(m_loginAsTeacherAllow, flag(loginAsTeacherAllowKey), &Limitations::loginAsTeacherAllowChanged);
    assign(m_remoteControlAllow, flag(remoteControlAllowKey), &Limitations::remoteControlAllowChanged);
    assign(m_vidrelAllow, flag(vidrelAllowKey), &Limitations::vidrelAllowChanged);
    assign(m_moderatorMode, flag(moderatorModeKey), &Limitations::moderatorModeChanged);
    setMaxUsers(message.value(maxUsersKey).toInt());
    // Ending the lobby mode last means that its signal finds the other values already taken from
    // the message.
    setLobbyMode(false);
}

void Limitations::applyLobbyDefaults()
{
    assign(m_activeDisplayAllow, false, &Limitations::activeDisplayAllowChanged);
    setAudioAndCameraAllow(false, false);
    assign(m_fileShareAllow, false, &Limitations::fileShareAllowChanged);
    assign(m_realTimeStatsAllow, true, &Limitations::realTimeStatsAllowChanged);
    assign(m_whiteBoardAllow, false, &Limitations::whiteBoardAllowChanged);
    assign(m_loginAsTeacherAllow, false, &Limitations::loginAsTeacherAllowChanged);
    assign(m_vidrelAllow, true, &Limitations::vidrelAllowChanged);
    assign(m_moderatorMode, true, &Limitations::moderatorModeChanged);
    setLobbyMode(true);
}

void Limitations::setLobbyMode(bool lobbyMode)
{
    assign(m_lobbyMode, lobbyMode, &Limitations::lobbyModeChanged);
}

void Limitations::setMaxUsers(int maxUsers)
{
    assign(m_maxUsers, maxUsers, &Limitations::maxUsersChanged);
}

// Sound and camera between participants are the receiver's to allow only
// where this build supports voice and video at all; otherwise both, and with
// them voIPAllow, stay false whatever the receiver says. Both are stored
// before voIPAllow follows them: one after the other, a message that allows
// the one and withdraws the other would pass through both allowed, and
// voIPAllow would flip twice though neither message allowed voice.
void Limitations::setAudioAndCameraAllow(bool audio, bool camera)
{
    if (!m_voIPSupported)
        return;
    assign(m_audioAllow, audio, ChangeSignal{});
    assign(m_cameraAllow, camera, ChangeSignal{});
    updateVoIPAllow();
}

void Limitations::updateVoIPAllow()
{
    // With audio true and camera false stored, a message carrying false and true gives false &&
    // true, which is false as before, so nothing is signalled.
    assign(m_voIPAllow, m_audioAllow && m_cameraAllow, &Limitations::voIPAllowChanged);
}

} // namespace orvel::client
