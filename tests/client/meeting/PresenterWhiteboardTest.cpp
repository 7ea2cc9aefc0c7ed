/*
 * Puts p1 in the presenter's place with a canvas attached, applies one step from a data table and
 * checks whether p1 still holds the canvas. Most steps are methods invoked by name on the
 * meeting's adController; the disconnection arrives as a message through the fake messenger. The
 * canvas's shape count, read before the step, right after it and after one more stroke, tells an
 * emptied and detached board from one that stays in use.
 */
#include "Meeting.h"

#include "FakeAudioBackend.h"
#include "FakeMessenger.h"
#include "LocalAudio.h"
#include "PenModel.h"
#include "Session.h"
#include "TestMain.h"
#include "WhiteboardCanvas.h"

#include <QJsonObject>

#include <memory>

using CastwellTest::FakeMessenger;
using orvel::Session;
using orvel::client::Meeting;

namespace {

const QString myUid = QStringLiteral("me");

class TestSession : public Session
{
public:
    TestSession(const QJsonObject &node, SessionType type)
        : Session(node)
    {
        // Set after the base constructor has run, so the argument wins over any type taken from
        // the node.
        m_type = type;
    }
    void enableAudioTrack(const bool &) override {}
};

QJsonObject node(const QString &uid)
{
    return {{"uid", uid}, {"name", uid.toUpper()}, {"deviceType", "desktop"}, {"deviceOS", "linux"},
            {"connection-status", Session::SessionConnected}};
}

PenModel *stroke()
{
    auto *model = new PenModel;
    model->addPoint(QPointF(10, 10));
    model->addPoint(QPointF(60, 40));
    return model;
}

} // namespace

// A participant's strokes are drawn on this computer only while it presents:
// whichever way it stops, its whiteboard is taken away (and the canvas
// emptied); while it goes on presenting, the canvas stays its.
class PresenterWhiteboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presenterLosesItsWhiteboard_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("kept");

        // In a step with a colon, the part before it is the method and the part after it the one
        // QString argument: this row calls presenterChangeFromOtherToOther with "p2".
        QTest::newRow("p2 presents instead") << "presenterChangeFromOtherToOther:p2" << false;
        QTest::newRow("nobody presents any more") << "presenterChangeFromOtherToNobody" << false;
        QTest::newRow("an invitation to p2 replaces p1") << "presenterChangeFromInvitedToOther:p2" << false;
        QTest::newRow("this client's request is granted") << "presenterResponseAccepted" << false;
        QTest::newRow("this client's own disconnection") << "disconnect" << false;
        QTest::newRow("this client's request is refused: p1 goes on") << "presenterResponseDenied" << true;
    }

    void presenterLosesItsWhiteboard()
    {
        QFETCH(QString, step);
        QFETCH(bool, kept);

        CastwellTest::FakeAudioBackend audio;
        orvel::LocalAudio::instance()->bindEngine(&audio);
        FakeMessenger messenger;
        {
            // This block ends before the engine is unbound, so the canvas, the meeting and the
            // local session are destroyed while the audio backend is still bound. The messenger is
            // declared outside it and outlives the meeting that was given its address.
            TestSession local(node(myUid), Session::SessionTypeDesktop);
            Meeting meeting(&messenger);
            meeting.setClientUID(myUid);
            meeting.setLocalSession(&local);
            auto *p1 = new TestSession(node("p1"), Session::SessionTypeDesktop);
            meeting.addSession(p1);
            meeting.addSession(new TestSession(node("p2"), Session::SessionTypeDesktop));
            QVERIFY(QMetaObject::invokeMethod(meeting.adController(), "presenterChangeFromOtherToOther",
                                              Q_ARG(QString, QStringLiteral("p1"))));
            QCOMPARE(meeting.presenter(), p1);

            WhiteboardCanvas canvas;
            p1->setWhiteboard(&canvas);
            p1->whiteboardAddShape(stroke());
            QCOMPARE(canvas.getShapesNumber(), 1);

            if (step == QLatin1String("disconnect")) {
                messenger.deliver(QJsonObject{
                    {"subject", "disconnect"}, {"from", "admin-receiver"}, {"source", myUid}, {"to", myUid}});
            } else if (step.contains(QLatin1Char(':'))) {
                QVERIFY(QMetaObject::invokeMethod(meeting.adController(), step.section(':', 0, 0).toLatin1(),
                                                  Q_ARG(QString, step.section(':', 1))));
            } else {
                QVERIFY(QMetaObject::invokeMethod(meeting.adController(), step.toLatin1()));
            }

            // On a kept row the shape counts run 1, 1, 2, on the others 1, 0, 0. The second stroke
            // shows that p1 is detached and not merely that the canvas was cleared.
            QCOMPARE(p1->whiteboardManager().whiteboard() == &canvas, kept);
            QCOMPARE(canvas.getShapesNumber(), kept ? 1 : 0);
            // What p1 sends from now on is drawn only while the canvas is still its.
            p1->whiteboardAddShape(stroke());
            QCOMPARE(canvas.getShapesNumber(), kept ? 2 : 0);
            // The canvas is declared last and so destroyed first; p1 lets go of it before that.
            p1->removeWhiteboard();
            meeting.reset();
        }
        orvel::LocalAudio::instance()->bindEngine(nullptr);
    }
};

CASTWELL_TEST_GUI_MAIN(PresenterWhiteboardTest)
#include "PresenterWhiteboardTest.moc"
