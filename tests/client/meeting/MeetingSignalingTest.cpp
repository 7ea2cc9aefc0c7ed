/*
 * Checks how MeetingSignaling sorts incoming messages: which signal a subject reaches, and from
 * whom a message is taken. Both tests build a signaling object on a fake messenger, put a spy on
 * each signal found in its meta object and then deliver one message, so an unexpected signal is
 * caught as well as a missing one. Each test reads its rows from the _data slot of the same name.
 * The sender checks are plain functions here, handed over with setSenderChecks before a message
 * can pass.
 */
#include "MeetingSignaling.h"

#include "FakeMessenger.h"
#include "TestMain.h"

#include <QJsonObject>
#include <QMetaMethod>
#include <QSignalSpy>

using CastwellTest::FakeMessenger;
using orvel::client::MeetingSignaling;

namespace {

const QString receiverUid = QStringLiteral("rx-node-9");
const QString lobbyReceiver = QStringLiteral("room12@meet.example.test/receiver");
const QString teacherUid = QStringLiteral("teacher-5");
const QString pupilUid = QStringLiteral("pupil-3");

// Answers who counts as the receiver. The pupils and the teacher get false, so for them a verdict
// rests on isTeacher or on the sender being the participant concerned.
bool isReceiver(const QString &address)
{
    return address == QStringLiteral("admin-receiver") || address == receiverUid || address == lobbyReceiver;
}

bool isTeacher(const QString &uid)
{
    return uid == teacherUid;
}

// Builds a message whose body is about pupil-3, whoever sends it. A null from or source leaves the
// key out, while an empty string writes the key with an empty value; the rows use QString() and ""
// to tell the two cases apart.
QJsonObject message(const QString &subject, const QString &from, const QString &source = QString())
{
    QJsonObject object{{"subject", subject}, {"to", "all"}, {"body", QJsonObject{{"uid", pupilUid}}}};
    if (!from.isNull())
        object.insert("from", from);
    if (!source.isNull())
        object.insert("source", source);
    return object;
}

} // namespace

class MeetingSignalingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subjectReachesItsSignal_data()
    {
        QTest::addColumn<QString>("subject");
        // The one signal the subject has to reach; empty means that none may fire.
        QTest::addColumn<QString>("signal");

        QTest::newRow("connect") << "connect" << "userConnected";
        QTest::newRow("disconnect") << "disconnect" << "userDisconnected";
        QTest::newRow("active-display") << "active-display" << "presenterChanged";
        QTest::newRow("active-display-update") << "active-display-update" << "presenterChanged";
        QTest::newRow("active-display-response") << "active-display-response" << "presenterResponse";
        QTest::newRow("mute-screen") << "mute-screen" << "muteScreenChanged";
        QTest::newRow("mute-mic") << "mute-mic" << "muteMicChanged";
        QTest::newRow("screen-size") << "screen-size" << "screenSizeChanged";
        QTest::newRow("status-camera-ad") << "status-camera-ad" << "presenterCameraChanged";
        QTest::newRow("active-camera") << "active-camera" << "activeCameraChanged";
        QTest::newRow("set-teacher") << "set-teacher" << "setTeacherChanged";
        QTest::newRow("set-connection-status") << "set-connection-status" << "setConnectionStatusMessageReceived";
        QTest::newRow("a session-level subject") << "drawing_cleared" << "";
        QTest::newRow("a call subject") << "call-up" << "";
        QTest::newRow("no subject") << "" << "";
    }

    // Every handled subject passes its whole message by exactly one signal;
    // anything else reaches none.
    void subjectReachesItsSignal()
    {
        QFETCH(QString, subject);
        QFETCH(QString, signal);

        FakeMessenger messenger;
        MeetingSignaling signaling(&messenger);
        // Without the checks even the receiver's messages are refused, as the rows of senderCheck
        // show, so no subject would reach its signal.
        signaling.setSenderChecks(isReceiver, isTeacher);

        std::vector<std::unique_ptr<QSignalSpy>> spies;
        QStringList names;
        const QMetaObject &meta = MeetingSignaling::staticMetaObject;
        // Starting at methodOffset leaves out the signals inherited from QObject. The spies have
        // to exist before the delivery, since a spy counts only from its creation.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            names << QString::fromLatin1(method.name());
            spies.push_back(std::make_unique<QSignalSpy>(&signaling, method));
        }
        // The rows name eleven signals, because active-display and active-display-update share
        // presenterChanged. The twelfth is watched too and must stay silent. A signal added to the
        // class changes this number.
        QCOMPARE(names.size(), 12);

        // From the receiver, so that the checked subjects pass too.
        const QJsonObject sent = message(subject, "admin-receiver", "admin-receiver");
        messenger.deliver(sent);

        // names and spies were filled side by side, so one index serves both.
        for (int i = 0; i < names.size(); ++i) {
            const int expected = names[i] == signal ? 1 : 0;
            QVERIFY2(spies[i]->count() == expected, qPrintable(names[i]));
            if (expected)
                QCOMPARE(spies[i]->first().first().toJsonObject(), sent);
        }
        // Catches a row that names a signal the class does not have: if nothing fired, the loop
        // above would find all counts at zero and pass.
        QVERIFY(signal.isEmpty() || names.contains(signal));
    }

    void senderCheck_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("checksSet");
        QTest::addColumn<bool>("accepted");

        // These subjects are taken from the receiver alone; being a teacher is not enough.
        const QStringList receiverOnly{"active-display", "active-display-update", "active-display-response",
                                       "set-teacher", "set-connection-status"};
        for (const QString &subject : receiverOnly) {
            const QByteArray s = subject.toLatin1();
            QTest::newRow(s + " from admin-receiver") << subject << "admin-receiver" << pupilUid << true << true;
            QTest::newRow(s + " from the receiver node") << subject << receiverUid << pupilUid << true << true;
            QTest::newRow(s + " from the lobby receiver") << subject << lobbyReceiver << "" << true << true;
            QTest::newRow(s + " from a participant") << subject << pupilUid << pupilUid << true << false;
            QTest::newRow(s + " from a teacher") << subject << teacherUid << teacherUid << true << false;
            // Only from identifies the sender. The source claims to be the receiver here, and that
            // must not help.
            QTest::newRow(s + " without from") << subject << QString() << "admin-receiver" << true << false;
            QTest::newRow(s + " before the checks are set") << subject << "admin-receiver" << "" << false << false;
        }
        // In the disconnect rows source is who leaves and from is who says so. They may differ
        // only when the receiver or a teacher is the sender.
        QTest::newRow("disconnect: the participant leaves") << "disconnect" << pupilUid << pupilUid << true << true;
        QTest::newRow("disconnect: the receiver removes") << "disconnect" << "admin-receiver" << pupilUid << true
                                                          << true;
        QTest::newRow("disconnect: a teacher removes") << "disconnect" << teacherUid << pupilUid << true << true;
        QTest::newRow("disconnect: a participant removes another")
            << "disconnect" << "pupil-8" << pupilUid << true << false;
        // Two missing values are equal to each other, and so are the two empty ones in the next
        // row, but neither pair may pass as a participant reporting its own leaving.
        QTest::newRow("disconnect: no from, no source") << "disconnect" << QString() << QString() << true << false;
        QTest::newRow("disconnect: empty from and source") << "disconnect" << "" << "" << true << false;
        QTest::newRow("disconnect: a teacher before the checks are set")
            << "disconnect" << teacherUid << pupilUid << false << false;
        // No meeting in this process to ask: nothing passes.
        QTest::newRow("disconnect: leaving before the checks are set")
            << "disconnect" << pupilUid << pupilUid << false << false;
        QTest::newRow("connect before the checks are set") << "connect" << pupilUid << pupilUid << false << false;
        // A participant's own state comes from that participant or from the
        // receiver (the message is about body "uid", here pupilUid).
        QTest::newRow("mute-mic about itself") << "mute-mic" << pupilUid << pupilUid << true << true;
        // From and source agree, yet the body is about pupil-3, so pupil-8 is refused: for the
        // mute subjects the body's uid is what counts.
        QTest::newRow("mute-mic about another") << "mute-mic" << "pupil-8" << "pupil-8" << true << false;
        QTest::newRow("mute-screen about another") << "mute-screen" << "pupil-8" << "pupil-8" << true << false;
        QTest::newRow("mute-mic from the receiver") << "mute-mic" << "admin-receiver" << "" << true << true;
        // Accepted although the body names pupil-3, because screen-size is about its source. The
        // next row keeps the sender, changes the source to pupil-3 and is refused.
        QTest::newRow("screen-size about itself") << "screen-size" << "pupil-8" << "pupil-8" << true << true;
        QTest::newRow("screen-size about another") << "screen-size" << "pupil-8" << pupilUid << true << false;
        QTest::newRow("active-camera about another") << "active-camera" << "pupil-8" << pupilUid << true << false;
        QTest::newRow("connect naming itself") << "connect" << pupilUid << pupilUid << true << true;
        QTest::newRow("connect naming another") << "connect" << "pupil-8" << pupilUid << true << false;
        QTest::newRow("connect without from") << "connect" << QString() << pupilUid << true << false;
    }

    // Who may send what: the verdict, and that a refused message reaches no
    // signal.
    void senderCheck()
    {
        QFETCH(QString, subject);
        QFETCH(QString, from);
        QFETCH(QString, source);
        QFETCH(bool, checksSet);
        QFETCH(bool, accepted);

        FakeMessenger messenger;
        MeetingSignaling signaling(&messenger);
        if (checksSet)
            signaling.setSenderChecks(isReceiver, isTeacher);

        const QJsonObject sent = message(subject, from, source);
        // The verdict is asked for on its own before the delivery, so a wrong verdict and a wrong
        // delivery fail at different places.
        QCOMPARE(signaling.acceptedFrom(sent), accepted);

        int emitted = 0;
        const QMetaObject &meta = MeetingSignaling::staticMetaObject;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&signaling, meta.method(i)));
        }
        messenger.deliver(sent);
        for (const auto &spy : spies)
            emitted += spy->count();
        // Each subject in these rows is a handled one, so an accepted message has to fire exactly
        // one signal; the sum over all spies also shows a second one.
        QCOMPARE(emitted, accepted ? 1 : 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included below, after the
// definition it needs.
CASTWELL_TEST_MAIN(MeetingSignalingTest)
#include "MeetingSignalingTest.moc"
