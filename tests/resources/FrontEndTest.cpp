// The main road through the window, as a user takes it: the real program
// under a private X server, typed into and clicked with X keyboard and
// pointer events, joining a whole stand-in receiver in its own process:
// settings, a wrong session id and its message, the right one, Share, the
// screen picked, presenting with the receiver decoding frames, stop, leave.
// Every main screen is saved as a PNG (screens/ in the build folder) and
// checked by where its coloured controls are, not byte for byte. Runs in a
// private network namespace with its own X and PulseAudio servers.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

// Last: the X11 headers it brings define names Qt uses.
#include "FrontEndProgram.h"
#include "MeetingRoom.h"

#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::kAccent;
using CastwellTest::kDanger;
using CastwellTest::kPanel;
using CastwellTest::kPresenting;
using CastwellTest::PulseServer;
using CastwellTest::pixelsOf;

namespace {

const QSize kScreen(1920, 1080);
constexpr int kJoinMs = 30000;
constexpr int kMediaMs = 30000;

} // namespace

class FrontEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void joinPresentStopLeave();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return m_program.waitFor(check, timeoutMs, seen);
    }

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
};

void FrontEndTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QProcessEnvironment environment;
    const QString unprepared = CastwellTest::prepareMeetingRoom(m_services, m_pulse, m_program, environment);
    QVERIFY2(unprepared.isEmpty(), qPrintable(unprepared));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    QVERIFY(m_program.start());
}

void FrontEndTest::cleanupTestCase()
{
    m_program.stop();
    m_receiver.stop();
}

void FrontEndTest::joinPresentStopLeave()
{
    const auto output = [this] { return m_program.output(); };

    // The join panel: one wide primary button (Join) in the middle of the window.
    QImage seen;
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs, &seen),
             qPrintable(output()));
    const QRect join = areaOf(screen(QStringLiteral("join")), kAccent);
    QVERIFY2(join.width() >= 300 && join.width() <= 420 && join.height() >= 40 && join.height() <= 48,
             qPrintable(QStringLiteral("join button %1x%2").arg(join.width()).arg(join.height())));
    // Below it the settings button, above it the session id and then the name field.
    const int step = join.height() + 12;
    const QPoint settingsButton = join.center() + QPoint(0, step);
    const QPoint idField = join.center() - QPoint(0, step);
    const QPoint nameField = join.center() - QPoint(0, 2 * step);

    // Settings: a wide white panel over the window; Escape closes it.
    m_user.click(settingsButton);
    QVERIFY(waitFor([&](const QImage &p) { return pixelsOf(p, kPanel, join.adjusted(-100, -200, 100, 200)) > 0.9 * 560 * 444; },
                    5000));
    const QImage settings = screen(QStringLiteral("settings"));
    QVERIFY(areaOf(settings, kPanel).width() > 600);
    m_user.key(XK_Escape);
    QVERIFY(waitFor([&](const QImage &p) { return areaOf(p, kAccent) == join; }, 5000));

    // A session id no room has: the message says so in red, under the button.
    m_user.click(nameField);
    m_user.type(QStringLiteral("Ada"));
    m_user.click(idField);
    m_user.type(QStringLiteral("2130706433"));
    m_user.key(XK_Return);
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kDanger, join.adjusted(-40, 40, 40, 200)).isValid(); },
                     kJoinMs),
             qPrintable(output()));
    const QImage error = screen(QStringLiteral("error"));
    QVERIFY(areaOf(error, kDanger).top() > join.bottom());

    // The right session id: the meeting, with Leave in red at the bottom right.
    m_user.click(idField);
    m_user.key(XK_a, XK_Control_L);
    m_user.type(m_receiver.sessionId());
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kDanger, QRect(960, 600, 960, 480)).isValid(); }, kJoinMs),
             qPrintable(output() + m_receiver.log().right(3000)));
    QTest::qWait(500);
    const QImage attendees = screen(QStringLiteral("attendees"));
    const QRect leave = areaOf(attendees, kDanger);
    QVERIFY(leave.isValid() && leave.height() >= 40);
    // Share is the primary button on the left of the same row, and has the keyboard.
    const QRect share = areaOf(attendees, kAccent, QRect(0, leave.top(), kScreen.width(), leave.height()));
    QVERIFY(share.isValid() && share.right() < leave.left());

    // Share opens the source dialog: a white panel over most of the window.
    m_user.key(XK_Return);
    QVERIFY(waitFor([&](const QImage &p) { return areaOf(p, kPanel).width() > 800; }, 5000));
    QTest::qWait(1500);
    const QImage sources = screen(QStringLiteral("sources"));
    // Its "Screens" tab is the chosen one (primary).
    QVERIFY(areaOf(sources, kAccent).isValid());

    // The screens have the keyboard: Enter on the first one presents it.
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kMediaMs),
             qPrintable(output()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 10,
                              qPrintable(m_receiver.log().right(3000)), kMediaMs);
    screen(QStringLiteral("presenting"));

    // Stop has the keyboard while presenting.
    m_user.key(XK_Return);
    QVERIFY(waitFor([](const QImage &p) { return !areaOf(p, kPresenting).isValid(); }, kMediaMs));
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(QStringLiteral("screen")).value(QStringLiteral("active")).toBool(),
                             kMediaMs);

    // Leave: back at the join panel, the receiver told.
    m_user.click(areaOf(m_user.look(), kDanger, QRect(960, 600, 960, 480)).center());
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kAccent).width() >= 300; }, kJoinMs),
             qPrintable(output()));
    screen(QStringLiteral("left"));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("hang-up"))
                                 || m_receiver.subjects().contains(QStringLiteral("disconnect")),
                             kJoinMs);

    // Closing the window closes the client, then the program ends normally.
    QVERIFY(m_user.closeWindow(QStringLiteral("CastwellApp")));
    QProcess &program = m_program.process();
    QVERIFY2(program.waitForFinished(kJoinMs), qPrintable(output()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, FrontEndTest>(argc, argv);
}

#include "FrontEndTest.moc"
