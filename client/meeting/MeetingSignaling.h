#pragma once

#include "Signaling.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace orvel {

class ClientMessenger;

namespace client {

// The meeting-level messages: who joins and leaves, who presents, and the
// participants' screen, microphone, camera, size, teacher and connection
// announcements. Each handled subject is passed on whole by its signal once
// its sender passed the sender table (client::SenderTable); the meeting
// decides what a message means. Qt main thread only.
class MeetingSignaling : public Signaling
{
    Q_OBJECT

public:
    // Answers who an address or uid is, as the meeting knows it; asked on
    // every message that needs a sender check.
    using AddressCheck = std::function<bool(const QString &address)>;

    // Over the process-wide messenger.
    explicit MeetingSignaling(QObject *parent = nullptr);
    // Over the given messenger (not owned).
    explicit MeetingSignaling(ClientMessenger *messenger, QObject *parent = nullptr);
    ~MeetingSignaling() override;

    // isReceiver: the address is the receiver's ("admin-receiver", the
    // receiver session's uid, or the local session's far end, the receiver's
    // XMPP address in a lobby meeting); isActiveTeacher: the uid is a
    // participant the receiver made an active teacher. Empty addresses never
    // match. Until set, the process's meeting answers (and without one every
    // message is dropped).
    void setSenderChecks(AddressCheck isReceiver, AddressCheck isActiveTeacher);

    // Whether the message comes from someone the sender table allows to
    // send it: the receiver for the presenter messages, "set-teacher" and
    // "set-connection-status"; the participant concerned (or the receiver)
    // for its own state; for "disconnect" also an active teacher.
    bool acceptedFrom(const QJsonObject &message) const;

Q_SIGNALS:
    void userConnected(QJsonObject message);
    void userDisconnected(QJsonObject message);
    void presenterChanged(QJsonObject message);
    void presenterResponse(QJsonObject message);
    void muteScreenChanged(QJsonObject message);
    void muteMicChanged(QJsonObject message);
    void screenSizeChanged(QJsonObject message);
    void presenterCameraChanged(QJsonObject message);
    void activeCameraChanged(QJsonObject message);
    void setTeacherChanged(QJsonObject message);
    void setConnectionStatusMessageReceived(QJsonObject message);
    // Declared for the front end; the session signalling handles
    // "drawing_cleared".
    void whiteboardCleared();

protected:
    void registerHandlers() override;

private:
    using Signal = void (MeetingSignaling::*)(QJsonObject);
};

} // namespace client
} // namespace orvel
