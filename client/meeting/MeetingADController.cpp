/*
 * Runs the presenter exchange as a state machine: local requests and the receiver's messages both
 * end in setADChangeStatus, which checks the move against one table. A local request only moves
 * the status, and its bool result says whether it was admitted. Incoming messages are interpreted
 * by the current status, which is updated before the outcome signal goes out, so a directly
 * connected slot already reads the new one. The client uid must be set before presenter messages
 * can be matched to this client.
 */
#include "MeetingADController.h"

#include "ProtocolKeywords.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaEnum>

namespace orvel::client {

namespace {

using Status = MeetingADController::ADChangeStatus;
namespace keywords = xmpp::iq::keywords;

// The transition table: the statuses each status may change to.
bool transitionAllowed(Status from, Status to)
{
    // The presenter status is reachable only from the three waiting statuses below, so the role
    // always follows an answer from the receiver.
    switch (from) {
    case MeetingADController::ADChangeIdle:
        return to == MeetingADController::ADChangeWaitingToPresenter
            || to == MeetingADController::ADChangeInvitationReceived;
    case MeetingADController::ADChangeWaitingToPresenter:
    case MeetingADController::ADChangeWaitingToRemove:
    case MeetingADController::ADChangeAcceptingInvitation:
        return to == MeetingADController::ADChangePresenter || to == MeetingADController::ADChangeIdle;
    // An open invitation blocks a request of one's own: requestPresenter() returns false here
    // until the invitation is answered or withdrawn.
    case MeetingADController::ADChangeInvitationReceived:
        return to == MeetingADController::ADChangeAcceptingInvitation
            || to == MeetingADController::ADChangeRejectingInvitation || to == MeetingADController::ADChangeIdle;
    case MeetingADController::ADChangeRejectingInvitation:
        return to == MeetingADController::ADChangeIdle;
    case MeetingADController::ADChangePresenter:
        return to == MeetingADController::ADChangeWaitingToRemove || to == MeetingADController::ADChangeIdle;
    }
    return false;
}

QString statusName(Status status)
{
    // valueToKey() returns null for a value without an enumerator, so the number is logged
    // instead.
    const char *key = QMetaEnum::fromType<Status>().valueToKey(status);
    return key ? QString::fromLatin1(key) : QString::number(int(status));
}

} // namespace

MeetingADController::MeetingADController(QObject *parent)
    : QObject(parent)
{
}

bool MeetingADController::setADChangeStatus(const ADChangeStatus &status)
{
    if (status == m_status || !transitionAllowed(m_status, status)) {
        qDebug().noquote().nospace() << Q_FUNC_INFO << " Cannot change from " << statusName(m_status) << " to "
                                     << statusName(status);
        return false;
    }
    qDebug().noquote().nospace() << Q_FUNC_INFO << " Change from " << statusName(m_status) << " to "
                                 << statusName(status);
    // Stored before the signal, because slots read the status back through the getter.
    m_status = status;
    Q_EMIT adChangeStatusChanged();
    return true;
}

bool MeetingADController::requestPresenter()
{
    return setADChangeStatus(ADChangeWaitingToPresenter);
}

bool MeetingADController::requestRemovePresenter()
{
    return setADChangeStatus(ADChangeWaitingToRemove);
}

bool MeetingADController::acceptInvitation()
{
    return setADChangeStatus(ADChangeAcceptingInvitation);
}

bool MeetingADController::rejectInvitation()
{
    return setADChangeStatus(ADChangeRejectingInvitation);
}

bool MeetingADController::resetStatus()
{
    return setADChangeStatus(ADChangeIdle);
}

void MeetingADController::reset()
{
    // Every other status may change to idle, so a refusal here can only mean it is idle already.
    // No outcome signal is sent.
    setADChangeStatus(ADChangeIdle);
    m_clientUID.clear();
}

void MeetingADController::setClientUID(const QString &uid)
{
    m_clientUID = uid;
}

void MeetingADController::processPresenterResponse(const bool success)
{
    // The answer carries only success or failure; what it answers is known solely from the pending
    // status.
    switch (m_status) {
    case ADChangeWaitingToPresenter:
        setADChangeStatus(success ? ADChangePresenter : ADChangeIdle);
        if (success)
            Q_EMIT presenterResponseAccepted();
        else
            Q_EMIT presenterResponseDenied();
        return;
    case ADChangeWaitingToRemove:
        // Success means the role was given up, so the mapping is reversed: true leads to idle,
        // false back to presenter.
        setADChangeStatus(success ? ADChangeIdle : ADChangePresenter);
        if (success)
            Q_EMIT removePresenterResponseAccepted();
        else
            Q_EMIT removePresenterResponseDenied();
        return;
    case ADChangeAcceptingInvitation:
        setADChangeStatus(success ? ADChangePresenter : ADChangeIdle);
        if (success)
            Q_EMIT presenterInvitationAccepted();
        else
            Q_EMIT presenterInvitationRejected();
        return;
    case ADChangeRejectingInvitation:
        // A rejection ends in idle whatever the answer says, so success is not read.
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterInvitationRejected();
        return;
    // Nothing is pending here, so a repeated answer, for example one arriving after the role was
    // granted, changes nothing.
    case ADChangeIdle:
    case ADChangeInvitationReceived:
    case ADChangePresenter:
        break;
    }
    qDebug().noquote().nospace() << Q_FUNC_INFO << " Cannot process response in ADState " << statusName(m_status);
}

void MeetingADController::onPresenterResponse(QJsonObject message)
{
    qDebug().noquote() << Q_FUNC_INFO << message;
    const QJsonObject body = message.value(keywords::envelope::body).toObject();
    // A value that is not a JSON boolean, such as 1 or "true", also counts as a refusal.
    processPresenterResponse(body.value(keywords::presentation::success).toBool(false));
}

// Until the meeting has told the controller this client's uid, no message can
// be this client's own and none can name it: an empty "source" or "target"
// then stands for nobody, never for this client.
void MeetingADController::onPresenterChanged(QJsonObject message)
{
    qDebug().noquote() << Q_FUNC_INFO << message;
    const bool knowsOwnUid = !m_clientUID.isEmpty();
    // Tested before the target: otherwise an own message naming this client would look like an
    // invitation while idle.
    if (knowsOwnUid && message.value(keywords::envelope::source).toString() == m_clientUID) {
        qDebug().noquote() << Q_FUNC_INFO << "message <PresenterChanged> discarted.";
        return;
    }
    const QString target = message.value(keywords::envelope::target).toString();
    if (knowsOwnUid && target == m_clientUID)
        presenterIsMe();
    else if (target.isEmpty())
        presenterIsNobody();
    else
        presenterIsOther(target);
}

void MeetingADController::presenterIsMe()
{
    // While a request or reply is pending neither branch applies, and the receiver's answer
    // settles the status.
    if (m_status == ADChangeIdle) {
        setADChangeStatus(ADChangeInvitationReceived);
        Q_EMIT presenterInvitationReceived();
    } else if (m_status == ADChangePresenter) {
        Q_EMIT presenterChangeFromOtherToMe();
    }
}

void MeetingADController::presenterIsNobody()
{
    if (m_status == ADChangePresenter) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromMeToNobody();
    } else if (m_status == ADChangeIdle) {
        Q_EMIT presenterChangeFromOtherToNobody();
    } else if (m_status == ADChangeInvitationReceived) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromInvitedToNobody();
    }
}

void MeetingADController::presenterIsOther(const QString &uid)
{
    if (m_status == ADChangePresenter) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromMeToOther(uid);
    } else if (m_status == ADChangeInvitationReceived) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromInvitedToOther(uid);
    } else {
        // Covers idle and the pending statuses, which stay as they are: with a request waiting and
        // target "b", the signal reports "b" and the request keeps waiting.
        Q_EMIT presenterChangeFromOtherToOther(uid);
    }
}

} // namespace orvel::client
