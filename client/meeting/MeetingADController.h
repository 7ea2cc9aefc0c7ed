#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace orvel::client {

// This client's place in the exchange that decides who presents on the
// receiver's main display (the active display): asking to present or to
// stop, being invited and answering, presenting. Every change of place passes
// a fixed transition table; the receiver's presenter messages and answers are
// read against it and each outcome is reported by one signal, which the
// meeting turns into changes of its sessions. The controller sends nothing
// and has no timers: a request without an answer waits until an answer, a
// presenter message or a reset. Qt main thread only.
class MeetingADController : public QObject
{
    Q_OBJECT

public:
    enum ADChangeStatus : int {
        ADChangeIdle = 0,
        ADChangeWaitingToPresenter = 1,
        ADChangeWaitingToRemove = 2,
        ADChangeInvitationReceived = 3,
        ADChangeAcceptingInvitation = 4,
        ADChangeRejectingInvitation = 5,
        ADChangePresenter = 6,
    };
    Q_ENUM(ADChangeStatus)

    explicit MeetingADController(QObject *parent = nullptr);

    // Applies the change when the transition table allows it; a change to the
    // current status is refused too. Both outcomes are logged.
    bool setADChangeStatus(const ADChangeStatus &status);
    bool requestPresenter();
    bool requestRemovePresenter();
    bool acceptInvitation();
    bool rejectInvitation();
    bool resetStatus();
    // Back to idle (logged and refused when already there), and the client's
    // uid forgotten either way.
    void reset();

    void setClientUID(const QString &uid);
    ADChangeStatus adChangeStatus() const { return m_status; }

    // The receiver's answer to this client's pending request.
    void processPresenterResponse(const bool success);

Q_SIGNALS:
    void presenterResponseAccepted();
    void presenterResponseDenied();
    void removePresenterResponseAccepted();
    void removePresenterResponseDenied();
    void presenterInvitationReceived();
    void presenterInvitationAccepted();
    void presenterInvitationRejected();
    void presenterChangeFromMeToNobody();
    void presenterChangeFromMeToOther(QString uid);
    void presenterChangeFromOtherToMe();
    void presenterChangeFromOtherToOther(QString uid);
    void presenterChangeFromOtherToNobody();
    void presenterChangeFromInvitedToOther(QString uid);
    void presenterChangeFromInvitedToNobody();
    void adChangeStatusChanged();

public Q_SLOTS:
    // "active-display-response": its "body" "success", false when missing.
    void onPresenterResponse(QJsonObject message);
    // "active-display" and "active-display-update": "target" names the new
    // presenter, empty for nobody; this client's own messages are ignored.
    void onPresenterChanged(QJsonObject message);

private:
    void presenterIsMe();
    void presenterIsNobody();
    void presenterIsOther(const QString &uid);

    ADChangeStatus m_status = ADChangeIdle;
    QString m_clientUID;
};

} // namespace orvel::client
