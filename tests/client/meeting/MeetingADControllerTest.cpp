/*
 * Checks the state machine that tracks whether this client presents, is invited to, or waits for
 * an answer. The tests are mostly tables: a helper walks a new controller to the starting status
 * through permitted changes, then one request, answer or broadcast is applied, and the resulting
 * status is compared, along with the return value, log line or outcome signal where the test
 * concerns them. Spies and log captures are created after that walk, so its own signals and lines
 * don't count. Each row has its own controller, so no state passes from one row to the next.
 */
#include "MeetingADController.h"

#include "LogCapture.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>

#include <map>
#include <memory>

using orvel::client::MeetingADController;
using Status = MeetingADController::ADChangeStatus;

// Lets the enumeration travel through QVariant, which addColumn and QFETCH need. It has to stand
// at global scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(MeetingADController::ADChangeStatus)

namespace {

// Two distinct uids, so that a broadcast can name this client or somebody else.
const QString myUid = QStringLiteral("me-7f3a");
const QString otherUid = QStringLiteral("other-22c1");

// The shortest road from idle to each status through allowed changes.
QList<Status> roadTo(Status status)
{
    // A status missing from this switch gets the empty road, which would leave the controller
    // idle. The matrix test notices, as it compares the status reached with the one asked for.
    switch (status) {
    case MeetingADController::ADChangeIdle:
        return {};
    case MeetingADController::ADChangeWaitingToPresenter:
        return {MeetingADController::ADChangeWaitingToPresenter};
    case MeetingADController::ADChangeWaitingToRemove:
        // The longest road: removal can only be awaited by a presenter, and presenting has to be
        // requested first, so it takes three changes.
        return {MeetingADController::ADChangeWaitingToPresenter, MeetingADController::ADChangePresenter,
                MeetingADController::ADChangeWaitingToRemove};
    case MeetingADController::ADChangeInvitationReceived:
        return {MeetingADController::ADChangeInvitationReceived};
    case MeetingADController::ADChangeAcceptingInvitation:
        return {MeetingADController::ADChangeInvitationReceived, MeetingADController::ADChangeAcceptingInvitation};
    case MeetingADController::ADChangeRejectingInvitation:
        return {MeetingADController::ADChangeInvitationReceived, MeetingADController::ADChangeRejectingInvitation};
    case MeetingADController::ADChangePresenter:
        return {MeetingADController::ADChangeWaitingToPresenter, MeetingADController::ADChangePresenter};
    }
    return {};
}

// A controller of this client (myUid) standing in the given status.
std::unique_ptr<MeetingADController> controllerIn(Status status, const QString &clientUid = myUid)
{
    // Uses setADChangeStatus directly, so a starting status depends on the permitted changes and
    // not on the requests or messages that other tests examine.
    auto controller = std::make_unique<MeetingADController>();
    controller->setClientUID(clientUid);
    for (Status step : roadTo(status)) {
        // A refused step yields null, and callers check for it before using the controller;
        // otherwise a test would go on from the wrong status.
        if (!controller->setADChangeStatus(step))
            return nullptr;
    }
    return controller;
}

// Gives the enumerator's own spelling, such as "ADChangeIdle". A value outside the enumeration has
// no key and gives an empty string.
QString name(Status status)
{
    return QString::fromLatin1(QMetaEnum::fromType<Status>().valueToKey(status));
}

// Kept by hand. A new status has to be added here, in roadTo and in the matrix table; if it is
// listed here but not in the table, the lookup there throws.
const QList<Status> allStatuses{
    MeetingADController::ADChangeIdle,
    MeetingADController::ADChangeWaitingToPresenter,
    MeetingADController::ADChangeWaitingToRemove,
    MeetingADController::ADChangeInvitationReceived,
    MeetingADController::ADChangeAcceptingInvitation,
    MeetingADController::ADChangeRejectingInvitation,
    MeetingADController::ADChangePresenter,
};

// Spies on every outcome signal (all but adChangeStatusChanged).
class OutcomeSpies
{
public:
    // Finds the signals by reflection, so an outcome signal added later is watched too. Starting
    // at the method offset leaves out those of QObject, such as destroyed.
    explicit OutcomeSpies(MeetingADController *controller)
    {
        const QMetaObject *meta = controller->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The status signal accompanies the accepted changes, so counting it would turn a
            // normal single outcome into "several".
            if (method.methodType() != QMetaMethod::Signal || method.name() == "adChangeStatusChanged")
                continue;
            m_spies[QString::fromLatin1(method.name())] = std::make_unique<QSignalSpy>(controller, method);
        }
    }

    // "name" or "name(argument)" of the one signal emitted; "" for none,
    // "several" when more than one came.
    QString emitted() const
    {
        // Each emission adds an entry, so one signal sent twice also counts as several. Entries
        // come in order of signal name, not of emission.
        QStringList seen;
        for (const auto &[signal, spy] : m_spies) {
            for (const QList<QVariant> &arguments : *spy) {
                seen << (arguments.isEmpty() ? signal : signal + '(' + arguments.first().toString() + ')');
            }
        }
        // With several entries the text lists them all, which shows up in the failure message.
        // With none, value(0) on the empty list gives an empty string, matching the empty outcome
        // in the tables.
        return seen.size() > 1 ? QStringLiteral("several: ") + seen.join(',') : seen.value(0);
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

// Malformed text becomes an empty object without complaint. In the answers table that would look
// like a denial, so a row's JSON has to be well formed for its result to mean anything.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

// Qt Test runs the private slots in order of declaration and feeds a slot from the one with the
// same name plus "_data".
class MeetingADControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transitionMatrix_data();
    void transitionMatrix();
    void requests_data();
    void requests();
    void answers_data();
    void answers();
    void presenterBroadcasts_data();
    void presenterBroadcasts();
    void resetForgetsTheClient();
};

// Seven statuses against seven make 49 rows, of which the table allows 14; one more row tries a
// value that is no status at all.
void MeetingADControllerTest::transitionMatrix_data()
{
    QTest::addColumn<Status>("from");
    QTest::addColumn<Status>("to");
    QTest::addColumn<bool>("allowed");

    // Permitted targets by starting status. A status never lists itself, so repeating it is
    // refused. Each status but idle can fall back to idle, and a rejected invitation has no other
    // way out. Presenting is reached only from the two waiting statuses and from accepting, never
    // straight from idle or from an unanswered invitation.
    const std::map<Status, QList<Status>> table{
        {MeetingADController::ADChangeIdle,
         {MeetingADController::ADChangeWaitingToPresenter, MeetingADController::ADChangeInvitationReceived}},
        {MeetingADController::ADChangeWaitingToPresenter,
         {MeetingADController::ADChangePresenter, MeetingADController::ADChangeIdle}},
        {MeetingADController::ADChangeWaitingToRemove,
         {MeetingADController::ADChangePresenter, MeetingADController::ADChangeIdle}},
        {MeetingADController::ADChangeInvitationReceived,
         {MeetingADController::ADChangeAcceptingInvitation, MeetingADController::ADChangeRejectingInvitation,
          MeetingADController::ADChangeIdle}},
        {MeetingADController::ADChangeAcceptingInvitation,
         {MeetingADController::ADChangePresenter, MeetingADController::ADChangeIdle}},
        {MeetingADController::ADChangeRejectingInvitation, {MeetingADController::ADChangeIdle}},
        {MeetingADController::ADChangePresenter,
         {MeetingADController::ADChangeWaitingToRemove, MeetingADController::ADChangeIdle}},
    };
    for (Status from : allStatuses) {
        for (Status to : allStatuses) {
            // at() throws for a status without an entry, so a gap in the table can't pass as
            // "nothing allowed".
            QTest::addRow("%s to %s", qPrintable(name(from)), qPrintable(name(to)))
                << from << to << table.at(from).contains(to);
        }
    }
    // The cast builds a number that no enumerator has; the controller must refuse it and stay
    // idle.
    QTest::newRow("to a value outside the enumeration") << MeetingADController::ADChangeIdle << Status(9) << false;
}

void MeetingADControllerTest::transitionMatrix()
{
    QFETCH(Status, from);
    QFETCH(Status, to);
    QFETCH(bool, allowed);

    const auto controller = controllerIn(from);
    QVERIFY(controller);
    QCOMPARE(controller->adChangeStatus(), from);
    // Created after the walk to the starting status. For the presenter status, for instance, two
    // changes have already been made by now and must not be counted.
    QSignalSpy changed(controller.get(), &MeetingADController::adChangeStatusChanged);
    CastwellTest::LogCapture log;

    QCOMPARE(controller->setADChangeStatus(to), allowed);

    QCOMPARE(controller->adChangeStatus(), allowed ? to : from);
    QCOMPARE(changed.count(), allowed ? 1 : 0);
    // The enumeration has no key for 9, so the expected log text carries the plain number.
    const QString toName = to == Status(9) ? QStringLiteral("9") : name(to);
    // Idle to 9 expects "Cannot change from ADChangeIdle to 9", and idle to waiting expects
    // "Change from ADChangeIdle to ADChangeWaitingToPresenter".
    const QString line = (allowed ? QStringLiteral("Change from ") : QStringLiteral("Cannot change from ")) + name(from)
        + QStringLiteral(" to ") + toName;
    // Only the end of the line is compared, which leaves room for a prefix. The match is case
    // sensitive, so a refusal, with its small "change", can't pass for an accepted change.
    QVERIFY2(log.lines().size() == 1 && log.lines().first().endsWith(line), qPrintable(log.all()));
}

// In the refused rows the status after equals the status before: a request made at the wrong time
// returns false and leaves no trace in the state.
void MeetingADControllerTest::requests_data()
{
    QTest::addColumn<Status>("from");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Status>("after");

    // A request only leads to waiting; becoming presenter takes a positive answer, which the
    // answers table covers.
    QTest::newRow("present") << MeetingADController::ADChangeIdle << "requestPresenter" << true
                             << MeetingADController::ADChangeWaitingToPresenter;
    QTest::newRow("present again while waiting")
        << MeetingADController::ADChangeWaitingToPresenter << "requestPresenter" << false
        << MeetingADController::ADChangeWaitingToPresenter;
    QTest::newRow("present while invited") << MeetingADController::ADChangeInvitationReceived << "requestPresenter"
                                           << false << MeetingADController::ADChangeInvitationReceived;
    QTest::newRow("stop presenting") << MeetingADController::ADChangePresenter << "requestRemovePresenter" << true
                                     << MeetingADController::ADChangeWaitingToRemove;
    QTest::newRow("stop without presenting") << MeetingADController::ADChangeIdle << "requestRemovePresenter"
                                             << false << MeetingADController::ADChangeIdle;
    QTest::newRow("accept") << MeetingADController::ADChangeInvitationReceived << "acceptInvitation" << true
                            << MeetingADController::ADChangeAcceptingInvitation;
    QTest::newRow("accept without invitation") << MeetingADController::ADChangeIdle << "acceptInvitation" << false
                                               << MeetingADController::ADChangeIdle;
    QTest::newRow("reject") << MeetingADController::ADChangeInvitationReceived << "rejectInvitation" << true
                            << MeetingADController::ADChangeRejectingInvitation;
    // Once acceptance is under way the invitation can't be turned down any more.
    QTest::newRow("reject after accepting") << MeetingADController::ADChangeAcceptingInvitation
                                            << "rejectInvitation" << false
                                            << MeetingADController::ADChangeAcceptingInvitation;
    QTest::newRow("reset while presenting") << MeetingADController::ADChangePresenter << "resetStatus" << true
                                            << MeetingADController::ADChangeIdle;
    // Idle to idle is not a permitted change, so false here means there was nothing to reset.
    QTest::newRow("reset when idle") << MeetingADController::ADChangeIdle << "resetStatus" << false
                                     << MeetingADController::ADChangeIdle;
}

void MeetingADControllerTest::requests()
{
    QFETCH(Status, from);
    QFETCH(QString, request);
    QFETCH(bool, accepted);
    QFETCH(Status, after);

    const auto controller = controllerIn(from);
    QVERIFY(controller);
    // Rows carry names instead of member pointers, which need no metatype and stay readable in the
    // table. A misspelt name makes at() throw.
    const std::map<QString, bool (MeetingADController::*)()> operations{
        {"requestPresenter", &MeetingADController::requestPresenter},
        {"requestRemovePresenter", &MeetingADController::requestRemovePresenter},
        {"acceptInvitation", &MeetingADController::acceptInvitation},
        {"rejectInvitation", &MeetingADController::rejectInvitation},
        {"resetStatus", &MeetingADController::resetStatus},
    };
    // The parentheses around the ->* expression are required, since a call binds tighter. get() is
    // needed because unique_ptr has no ->* operator.
    QCOMPARE((controller.get()->*operations.at(request))(), accepted);
    QCOMPARE(controller->adChangeStatus(), after);
}

// An answer doesn't say which request it belongs to; the controller's status decides. The same
// "yes" makes a waiting client presenter, but ends the role of one that waits for removal.
void MeetingADControllerTest::answers_data()
{
    QTest::addColumn<Status>("from");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Status>("after");
    QTest::addColumn<QString>("outcome");

    const QString yes = QStringLiteral(R"({"subject":"active-display-response","body":{"success":true}})");
    const QString no = QStringLiteral(R"({"subject":"active-display-response","body":{"success":false}})");
    const QString missing = QStringLiteral(R"({"subject":"active-display-response","body":{}})");

    QTest::newRow("present, yes") << MeetingADController::ADChangeWaitingToPresenter << yes
                                  << MeetingADController::ADChangePresenter << "presenterResponseAccepted";
    QTest::newRow("present, no") << MeetingADController::ADChangeWaitingToPresenter << no
                                 << MeetingADController::ADChangeIdle << "presenterResponseDenied";
    QTest::newRow("present, no success") << MeetingADController::ADChangeWaitingToPresenter << missing
                                         << MeetingADController::ADChangeIdle << "presenterResponseDenied";
    // The string "true" is not a JSON boolean and counts as a refusal. Anything but a real true
    // inside the body denies the request.
    QTest::newRow("present, success not a bool")
        << MeetingADController::ADChangeWaitingToPresenter
        << R"({"subject":"active-display-response","body":{"success":"true"}})" << MeetingADController::ADChangeIdle
        << "presenterResponseDenied";
    // Here success stands beside the body instead of inside it, so it isn't seen and the request
    // is denied.
    QTest::newRow("present, no body") << MeetingADController::ADChangeWaitingToPresenter
                                      << R"({"subject":"active-display-response","success":true})"
                                      << MeetingADController::ADChangeIdle << "presenterResponseDenied";
    QTest::newRow("stop, yes") << MeetingADController::ADChangeWaitingToRemove << yes
                               << MeetingADController::ADChangeIdle << "removePresenterResponseAccepted";
    // A refused removal returns the client to presenting, since it never stopped.
    QTest::newRow("stop, no") << MeetingADController::ADChangeWaitingToRemove << no
                              << MeetingADController::ADChangePresenter << "removePresenterResponseDenied";
    QTest::newRow("accept, yes") << MeetingADController::ADChangeAcceptingInvitation << yes
                                 << MeetingADController::ADChangePresenter << "presenterInvitationAccepted";
    QTest::newRow("accept, no") << MeetingADController::ADChangeAcceptingInvitation << no
                                << MeetingADController::ADChangeIdle << "presenterInvitationRejected";
    // Rejecting ends in idle with the same signal whether the answer is yes or no: the client has
    // declined, and the reply can't change that.
    QTest::newRow("reject, yes") << MeetingADController::ADChangeRejectingInvitation << yes
                                 << MeetingADController::ADChangeIdle << "presenterInvitationRejected";
    QTest::newRow("reject, no") << MeetingADController::ADChangeRejectingInvitation << no
                                << MeetingADController::ADChangeIdle << "presenterInvitationRejected";
    // In these three statuses no request is pending, so an answer leaves the status alone and
    // sends no signal. An invitation not yet accepted or rejected belongs here too.
    for (Status unexpected : {MeetingADController::ADChangeIdle, MeetingADController::ADChangeInvitationReceived,
                              MeetingADController::ADChangePresenter}) {
        QTest::addRow("%s, yes", qPrintable(name(unexpected))) << unexpected << yes << unexpected << "";
        QTest::addRow("%s, no", qPrintable(name(unexpected))) << unexpected << no << unexpected << "";
    }
}

void MeetingADControllerTest::answers()
{
    QFETCH(Status, from);
    QFETCH(QString, message);
    QFETCH(Status, after);
    QFETCH(QString, outcome);

    const auto controller = controllerIn(from);
    QVERIFY(controller);
    // Attached after the walk to the starting status, so only signals caused by the answer are
    // collected.
    OutcomeSpies spies(controller.get());
    CastwellTest::LogCapture log;

    controller->onPresenterResponse(json(message));

    QCOMPARE(controller->adChangeStatus(), after);
    QCOMPARE(spies.emitted(), outcome);
    // An empty outcome marks an answer nobody waited for, and the log is then the only sign of it:
    // exactly one line must name the status that couldn't handle it.
    if (outcome.isEmpty())
        QCOMPARE(log.linesContaining(QStringLiteral("Cannot process response in ADState ") + name(from)).size(), 1);
}

// Each row: the controller's uid and status, then one "active-display"
// message; the status after it and the one outcome signal (with its uid).
void MeetingADControllerTest::presenterBroadcasts_data()
{
    QTest::addColumn<QString>("clientUid");
    QTest::addColumn<Status>("from");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Status>("after");
    QTest::addColumn<QString>("outcome");

    // The source is a receiver's and differs from both client uids, so these messages are never
    // taken for the client's own.
    const auto broadcast = [](const QString &target) {
        return QStringLiteral(R"({"subject":"active-display","source":"receiver-1","target":"%1"})").arg(target);
    };
    const QString toMe = broadcast(myUid);
    const QString toNobody = broadcast(QString());
    const QString toOther = broadcast(otherUid);
    // The outcome for clients that neither present nor hold an open invitation: for them the
    // change is between other participants.
    const QString fromOther = QStringLiteral("presenterChangeFromOtherToOther(%1)").arg(otherUid);

    // Seven statuses with three kinds of target make 21 rows; five special cases follow the loop.
    for (Status status : allStatuses) {
        const QString from = name(status);
        // Naming this client.
        Status afterMe = status;
        // Being named counts as an invitation only when idle. A presenter stays presenter but
        // still signals. The other five statuses neither change nor signal, so a broadcast that
        // arrives while a request is pending doesn't settle it; the answer does.
        QString meOutcome;
        if (status == MeetingADController::ADChangeIdle) {
            afterMe = MeetingADController::ADChangeInvitationReceived;
            meOutcome = QStringLiteral("presenterInvitationReceived");
        } else if (status == MeetingADController::ADChangePresenter) {
            meOutcome = QStringLiteral("presenterChangeFromOtherToMe");
        }
        QTest::addRow("%s, me", qPrintable(from)) << myUid << status << toMe << afterMe << meOutcome;

        // Naming nobody.
        Status afterNobody = status;
        // Clearing the presenter sends a presenting or invited client back to idle, each with its
        // own signal, while an idle client only reports it. The four statuses that wait for an
        // answer stay as they are and silent.
        QString nobodyOutcome;
        if (status == MeetingADController::ADChangePresenter) {
            afterNobody = MeetingADController::ADChangeIdle;
            nobodyOutcome = QStringLiteral("presenterChangeFromMeToNobody");
        } else if (status == MeetingADController::ADChangeIdle) {
            nobodyOutcome = QStringLiteral("presenterChangeFromOtherToNobody");
        } else if (status == MeetingADController::ADChangeInvitationReceived) {
            afterNobody = MeetingADController::ADChangeIdle;
            nobodyOutcome = QStringLiteral("presenterChangeFromInvitedToNobody");
        }
        QTest::addRow("%s, nobody", qPrintable(from)) << myUid << status << toNobody << afterNobody << nobodyOutcome;

        // Naming another participant.
        Status afterOther = status;
        // Unlike the other two targets, another participant's uid produces a signal in every
        // status. Only the presenter and the invited client also fall back to idle; a client
        // waiting for an answer keeps waiting.
        QString otherOutcome = fromOther;
        if (status == MeetingADController::ADChangePresenter) {
            afterOther = MeetingADController::ADChangeIdle;
            otherOutcome = QStringLiteral("presenterChangeFromMeToOther(%1)").arg(otherUid);
        } else if (status == MeetingADController::ADChangeInvitationReceived) {
            afterOther = MeetingADController::ADChangeIdle;
            otherOutcome = QStringLiteral("presenterChangeFromInvitedToOther(%1)").arg(otherUid);
        }
        QTest::addRow("%s, other", qPrintable(from)) << myUid << status << toOther << afterOther << otherOutcome;
    }

    // The source is this client's uid. A presenter reacts to each kind of target in the loop
    // above, so silence here comes from the source check and not from the status.
    QTest::newRow("own message is ignored")
        << myUid << MeetingADController::ADChangePresenter
        << QStringLiteral(R"({"subject":"active-display","source":"%1","target":""})").arg(myUid)
        << MeetingADController::ADChangePresenter << "";
    // A message without the target field is handled like one with an empty target, and the
    // "active-display-update" subject has the same effect as "active-display".
    QTest::newRow("no target is nobody") << myUid << MeetingADController::ADChangePresenter
                                         << R"({"subject":"active-display-update","source":"receiver-1"})"
                                         << MeetingADController::ADChangeIdle << "presenterChangeFromMeToNobody";
    // An absent source isn't this client's uid, so the message is handled normally and invites the
    // idle client.
    QTest::newRow("no source is processed")
        << myUid << MeetingADController::ADChangeIdle
        << QStringLiteral(R"({"subject":"active-display","target":"%1"})").arg(myUid)
        << MeetingADController::ADChangeInvitationReceived << "presenterInvitationReceived";
    // Before the client's uid is known, no message names this client.
    QTest::newRow("unknown uid, nobody is nobody") << QString() << MeetingADController::ADChangeIdle << toNobody
                                                   << MeetingADController::ADChangeIdle
                                                   << "presenterChangeFromOtherToNobody";
    // Both the unset uid and the absent source read as empty strings. Comparing them alone would
    // take the message for the client's own and ignore it, but the row expects it to be handled:
    // the invitation lapses and the client turns idle.
    QTest::newRow("unknown uid, no source is processed")
        << QString() << MeetingADController::ADChangeInvitationReceived
        << QStringLiteral(R"({"subject":"active-display","target":"%1"})").arg(otherUid)
        << MeetingADController::ADChangeIdle << QStringLiteral("presenterChangeFromInvitedToOther(%1)").arg(otherUid);
}

void MeetingADControllerTest::presenterBroadcasts()
{
    QFETCH(QString, clientUid);
    QFETCH(Status, from);
    QFETCH(QString, message);
    QFETCH(Status, after);
    QFETCH(QString, outcome);

    // The uid comes from the row because some rows leave it empty, as for a controller that hasn't
    // been told who its client is.
    const auto controller = controllerIn(from, clientUid);
    QVERIFY(controller);
    OutcomeSpies spies(controller.get());

    controller->onPresenterChanged(json(message));

    QCOMPARE(controller->adChangeStatus(), after);
    // One comparison covers the signal's name, its uid argument and the absence of further
    // signals.
    QCOMPARE(spies.emitted(), outcome);
}

// reset() does more than resetStatus(): besides returning to idle it drops the uid, which is
// visible only through the way a later broadcast is read.
void MeetingADControllerTest::resetForgetsTheClient()
{
    const auto controller = controllerIn(MeetingADController::ADChangePresenter);
    QVERIFY(controller);
    controller->reset();
    QCOMPARE(controller->adChangeStatus(), MeetingADController::ADChangeIdle);

    // Idle already: the change is refused, the uid is forgotten all the same,
    // so a message naming the former uid now names someone else.
    controller->reset();
    // Attached after both resets, so only the broadcast below can add a signal.
    OutcomeSpies spies(controller.get());
    controller->onPresenterChanged(
        json(QStringLiteral(R"({"subject":"active-display","source":"receiver-1","target":"%1"})").arg(myUid)));
    // Had the uid been kept, this message would have been an invitation and the status
    // ADChangeInvitationReceived.
    QCOMPARE(controller->adChangeStatus(), MeetingADController::ADChangeIdle);
    QCOMPARE(spies.emitted(), QStringLiteral("presenterChangeFromOtherToOther(%1)").arg(myUid));
}

// The generated .moc include has to follow the class definition, as its code refers to the class
// and its slots.
CASTWELL_TEST_MAIN(MeetingADControllerTest)
#include "MeetingADControllerTest.moc"
