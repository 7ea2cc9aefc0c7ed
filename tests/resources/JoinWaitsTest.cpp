// The ends of every wait and every loss through the window, as a user meets
// them: the real program under a private X server, driven by X keyboard and
// pointer events, against a whole stand-in receiver in its own process that
// keeps silent where a case asks. Joined twice in a row and after stopping a
// presentation, Enter does not leave; a silent receiver at the first answer
// and at the call can be cancelled, and otherwise its bound's message comes;
// a receiver that closes leaves a message and Rejoin; a receiver started
// again (a new certificate) is refused with its message until the user
// chooses Forget and join; the room displays page lists the remembered
// receiver and Forget removes it from the settings. Screens are saved in the
// build folder (join-waits-screens/).
#include "JoinDeadline.h"
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSettings>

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
using orvel::client::JoinDeadline;

// A helper's failed check ends the test there, not only the helper.
#define CHECKED(call)                                                                                                  \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

namespace {

const QSize kScreen(1920, 1080);
constexpr int kJoinMs = 30000;
constexpr int kMediaMs = 30000;
// A bound's message comes within its bound plus the time a loaded machine
// takes to get there.
constexpr int kSlackMs = 15000;
// The meeting's bottom-right corner, where Leave is.
const QRect kLeaveCorner(960, 600, 960, 480);

} // namespace

class JoinWaitsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void waitsAndLosses();
    void cleanupTestCase();

private:
    // Waits; on failure the screen is saved as "unmet" for the reader.
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs)
    {
        if (m_program.waitFor(check, timeoutMs))
            return true;
        m_program.screen(QStringLiteral("unmet"));
        return false;
    }
    QString output() { return m_program.output() + m_receiver.log().right(2000); }
    // The join panel, idle: the wide primary Join in the middle.
    bool atJoinPanel(const QImage &p) const { return areaOf(p, kAccent, m_column).width() >= 300 && !inMeeting(p); }
    static bool inMeeting(const QImage &p) { return areaOf(p, kDanger, kLeaveCorner).isValid(); }
    // The source dialog: a panel most of the window wide, more than 800
    // pixels of the panel colour unbroken along some row (the meeting's own
    // white pieces, the attendee column and the buttons, are each far
    // narrower).
    static bool sourceDialogShown(const QImage &p)
    {
        for (int y = 0; y < p.height(); y += 2) {
            int run = 0;
            for (int x = 0; x < p.width(); ++x) {
                run = (p.pixel(x, y) & 0xffffff) == (kPanel & 0xffffff) ? run + 1 : 0;
                if (run > 800)
                    return true;
            }
        }
        return false;
    }
    // A danger-coloured text or button on the join panel, below Join.
    bool messageShown(const QImage &p) const { return textPixels(p, m_column) > 100 && !inMeeting(p); }
    // Text drawn in the danger colour: smoothed, so its pixels are shades of
    // red rather than the colour itself.
    static int textPixels(const QImage &p, const QRect &within)
    {
        int count = 0;
        const QRect area = within.intersected(p.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = p.pixel(x, y);
                count += qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
            }
        }
        return count;
    }
    // A solid danger button (Forget and join), not only red text.
    bool dangerButtonShown(const QImage &p) const { return pixelsOf(p, kDanger, m_column) > 150 * 30; }
    void typeSessionIdAndJoin();
    void expectMeeting(const QString &screen);
    void leave();
    // Enter in the meeting opens the source dialog (Share has the keyboard),
    // never leaves; Escape closes the dialog again.
    void expectEnterShares(const QString &screen);
    QString settingsFile() const;

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    // The join panel's column, and its session id field.
    QRect m_column;
    QPoint m_idField;
};

void JoinWaitsTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QProcessEnvironment environment;
    const QString unprepared = CastwellTest::prepareMeetingRoom(m_services, m_pulse, m_program, environment);
    QVERIFY2(unprepared.isEmpty(), qPrintable(unprepared));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    QVERIFY(m_program.start());
}

void JoinWaitsTest::cleanupTestCase()
{
    m_program.stop();
    m_receiver.stop();
}

void JoinWaitsTest::typeSessionIdAndJoin()
{
    m_user.click(m_idField);
    m_user.key(XK_a, XK_Control_L);
    m_user.type(m_receiver.sessionId());
    m_user.key(XK_Return);
}

void JoinWaitsTest::expectMeeting(const QString &screen)
{
    QVERIFY2(waitFor(inMeeting, kJoinMs), qPrintable(output()));
    QTest::qWait(500);
    m_program.screen(screen);
}

void JoinWaitsTest::leave()
{
    m_user.click(areaOf(m_user.look(), kDanger, kLeaveCorner).center());
    QVERIFY2(waitFor([this](const QImage &p) { return atJoinPanel(p); }, kJoinMs), qPrintable(output()));
}

void JoinWaitsTest::expectEnterShares(const QString &screen)
{
    // Share becomes available once the receiver's answer is in.
    QTRY_VERIFY_WITH_TIMEOUT(areaOf(m_user.look(), kAccent, QRect(0, 600, 960, 480)).isValid(), kJoinMs);
    m_user.key(XK_Return);
    QVERIFY2(waitFor(sourceDialogShown, 5000),
             qPrintable(QStringLiteral("Enter did not open the source dialog\n") + output()));
    m_program.screen(screen);
    QVERIFY(inMeeting(m_user.look()) || sourceDialogShown(m_user.look()));
    m_user.key(XK_Escape);
    QVERIFY(waitFor([](const QImage &p) { return !sourceDialogShown(p) && inMeeting(p); }, 5000));
}

QString JoinWaitsTest::settingsFile() const
{
    QDirIterator it(qEnvironmentVariable("XDG_CONFIG_HOME"), {QStringLiteral("*.conf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("receiverCertificates"))
            return path;
    }
    return QString();
}

void JoinWaitsTest::waitsAndLosses()
{
    // The join panel: its Join button gives the column's place.
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs), qPrintable(output()));
    const QRect join = areaOf(m_program.screen(QStringLiteral("join")), kAccent);
    m_column = QRect(join.left() - 40, join.top() - 300, join.width() + 80, 700);
    const int step = join.height() + 12;
    m_idField = join.center() - QPoint(0, step);
    m_user.click(join.center() - QPoint(0, 2 * step));
    m_user.type(QStringLiteral("Ada"));

    // Joined, left, joined again: Enter opens the source dialog, it does
    // not leave (Leave was the last button pressed).
    CHECKED(typeSessionIdAndJoin());
    CHECKED(expectMeeting(QStringLiteral("first-meeting")));
    CHECKED(leave());
    CHECKED(typeSessionIdAndJoin());
    CHECKED(expectMeeting(QStringLiteral("second-meeting")));
    CHECKED(expectEnterShares(QStringLiteral("enter-after-rejoin")));

    // Presenting and stopping: afterwards Enter still shares, never leaves.
    m_user.key(XK_Return);
    QVERIFY(waitFor(sourceDialogShown, 5000));
    QTest::qWait(1500);
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kMediaMs), qPrintable(output()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 5, qPrintable(output()), kMediaMs);
    m_user.key(XK_Return);
    QVERIFY(waitFor([](const QImage &p) { return !areaOf(p, kPresenting).isValid(); }, kMediaMs));
    CHECKED(expectEnterShares(QStringLiteral("enter-after-stop")));

    // The receiver closes: the window says so under the button, which now
    // reads Rejoin and has the keyboard, and joins the same room again.
    QVERIFY(m_receiver.closeConnections());
    QVERIFY2(waitFor([this](const QImage &p) { return messageShown(p); }, kJoinMs), qPrintable(output()));
    const QImage lost = m_program.screen(QStringLiteral("meeting-lost"));
    QVERIFY(areaOf(lost, kAccent, m_column).width() >= 300);
    // As a user reads the message first: the receiver is still closing.
    QTest::qWait(1500);
    m_user.key(XK_Return);
    CHECKED(expectMeeting(QStringLiteral("rejoined")));
    QVERIFY(m_receiver.subjects().contains(QStringLiteral("connect")));
    CHECKED(leave());

    // A receiver silent at each step: Escape cancels the wait (Cancel has the
    // keyboard) and the panel is back without a message; without Cancel the
    // bound's message comes.
    const struct
    {
        QString subject;
        int boundMs;
    } silences[] = {{QStringLiteral("local-subscription"), JoinDeadline::kAnswerMs},
                    {QStringLiteral("call-up"), JoinDeadline::kCallMs}};
    for (const auto &silence : silences) {
        QVERIFY(m_receiver.reset());
        QVERIFY(m_receiver.script(silence.subject, QStringLiteral("silent")));
        CHECKED(typeSessionIdAndJoin());
        QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(silence.subject), kJoinMs);
        m_program.screen(QStringLiteral("waiting-") + silence.subject);
        m_user.key(XK_Escape);
        QVERIFY2(waitFor([this](const QImage &p) { return atJoinPanel(p) && !messageShown(p); }, 10000),
                 qPrintable(output()));
        // The cancelled wait stays quiet.
        QTest::qWait(2000);
        QVERIFY(!messageShown(m_user.look()));

        QVERIFY(m_receiver.reset());
        QVERIFY(m_receiver.script(silence.subject, QStringLiteral("silent")));
        QElapsedTimer clock;
        clock.start();
        CHECKED(typeSessionIdAndJoin());
        QVERIFY2(waitFor([this](const QImage &p) { return messageShown(p); }, silence.boundMs + kSlackMs),
                 qPrintable(output()));
        QVERIFY(clock.elapsed() >= silence.boundMs);
        m_program.screen(QStringLiteral("bound-") + silence.subject);
    }
    QVERIFY(m_receiver.reset());

    // A room that wants a PIN: the prompt asks without a complaint; a wrong
    // PIN is said in the prompt that asks again (not behind it), and once
    // the prompt is closed the panel shows no stale message.
    QVERIFY(m_receiver.script(QStringLiteral("local-subscription"), QStringLiteral("state"),
                              {{QStringLiteral("state"), QStringLiteral("wrong_credentials")}}));
    CHECKED(typeSessionIdAndJoin());
    // The prompt: a white panel over the dimmed window. Smoothed dark text
    // has a few reddish fringe pixels of its own: the complaint is counted
    // against the prompt as first shown.
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPanel).width() > 200; }, kJoinMs), qPrintable(output()));
    QTest::qWait(500);
    const QImage asked = m_program.screen(QStringLiteral("pin-asked"));
    const int fringe = textPixels(asked, asked.rect());
    m_user.type(QStringLiteral("1234"));
    m_user.key(XK_Return);
    QVERIFY2(waitFor([&](const QImage &p) { return textPixels(p, p.rect()) > fringe + 150; }, kJoinMs),
             qPrintable(output()));
    QTest::qWait(500);
    const QImage wrongPin = m_program.screen(QStringLiteral("pin-wrong"));
    const QRect prompt = areaOf(wrongPin, kPanel);
    QVERIFY(textPixels(wrongPin, prompt) > fringe + 150);
    // Nothing red outside the prompt (the panel behind it says nothing).
    QVERIFY(textPixels(wrongPin, wrongPin.rect()) - textPixels(wrongPin, prompt) < 20);
    m_user.key(XK_Escape);
    QVERIFY(waitFor([this](const QImage &p) { return atJoinPanel(p); }, 5000));
    QTest::qWait(1000);
    QVERIFY(!messageShown(m_program.screen(QStringLiteral("pin-closed"))));
    QVERIFY(m_receiver.reset());

    // The receiver started again at its address makes a new certificate:
    // refused, with both identities, until the user forgets the old one.
    const QHostAddress address = m_receiver.address();
    m_receiver.stop();
    QVERIFY2(m_receiver.start(address), qPrintable(m_receiver.errorString()));
    CHECKED(typeSessionIdAndJoin());
    QVERIFY2(waitFor([this](const QImage &p) { return dangerButtonShown(p); }, kJoinMs), qPrintable(output()));
    const QImage changed = m_program.screen(QStringLiteral("identity-changed"));
    QVERIFY(m_receiver.subjects().isEmpty());
    QVERIFY2(m_program.output(200000).contains(QStringLiteral("presented a certificate")), qPrintable(output()));
    // Forget and join: the solid danger button.
    const QRect forgetAndJoin = areaOf(changed, kDanger, QRect(m_column.left(), areaOf(changed, kDanger, m_column).bottom() - 60,
                                                              m_column.width(), 61));
    m_user.click(forgetAndJoin.center());
    CHECKED(expectMeeting(QStringLiteral("joined-after-forget")));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("connect")), qPrintable(output()), kJoinMs);
    CHECKED(leave());

    // Settings, then the room displays page: the receiver is listed (by the
    // name it gave) and Forget, which has the keyboard, removes it.
    const QString file = settingsFile();
    QVERIFY2(!file.isEmpty(), "no settings file with a remembered receiver");
    {
        const QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("receiverNames/") + m_receiver.sessionId()).toString(),
                 QStringLiteral("Stand-in receiver"));
    }
    m_user.click(join.center() + QPoint(0, step));
    QVERIFY(waitFor([](const QImage &p) { return areaOf(p, kPanel).width() > 600; }, 5000));
    m_user.key(XK_r, XK_Alt_L);
    QTest::qWait(1000);
    m_program.screen(QStringLiteral("room-displays"));
    m_user.key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!QSettings(file, QSettings::IniFormat)
                                  .contains(QStringLiteral("receiverCertificates/") + m_receiver.sessionId()),
                             5000);
    m_program.screen(QStringLiteral("room-displays-forgotten"));
    m_user.key(XK_Escape);
    m_user.key(XK_Escape);

    QVERIFY(m_user.closeWindow(QStringLiteral("CastwellApp")));
    QVERIFY2(m_program.process().waitForFinished(kJoinMs), qPrintable(output()));
    QCOMPARE(m_program.process().exitCode(), 0);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, JoinWaitsTest>(argc, argv);
}

#include "JoinWaitsTest.moc"
