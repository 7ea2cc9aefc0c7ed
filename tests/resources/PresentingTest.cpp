// Presenting as a user does it, through the window, against a stand-in
// receiver that misbehaves on purpose: whatever the room does, nothing
// reaches it that the window does not show, Stop stops at once, and every
// case ends in a state the window shows. Each case is checked where it
// lands (the frames and the sound the receiver decodes) and on the screen
// (saved as PNGs under screens/presenting/ in the build folder). The real
// program under a private X server, in a private network namespace with its
// own PulseAudio server.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

// Last: it brings the X11 headers.
#include "FrontEndProgram.h"
#include "MeetingRoom.h"

#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::kAccent;
using CastwellTest::kDanger;
using CastwellTest::kPanel;
using CastwellTest::kPresenting;
using CastwellTest::PulseServer;

namespace {

const QSize kScreen(1920, 1080);
constexpr int kJoinMs = 30000;
constexpr int kMediaMs = 30000;
// The row of the meeting's own switches lies this far above the Leave row.
constexpr int kRowStep = 44 + 12;
const QString kScreenTrack = QStringLiteral("screen");
const QString kMicrophoneTrack = QStringLiteral("audio");

// The buttons along one pixel row: runs of the panel colour at least
// minWidth wide, left to right.
QList<QRect> buttonsOnRow(const QImage &picture, int y, int height, int minWidth = 40)
{
    QList<QRect> buttons;
    int start = -1;
    for (int x = 0; x <= picture.width(); ++x) {
        const bool panel = x < picture.width() && (picture.pixel(x, y) & 0xffffff) == (kPanel & 0xffffff);
        if (panel && start < 0)
            start = x;
        if (!panel && start >= 0) {
            if (x - start >= minWidth)
                buttons.append(QRect(start, y - 4, x - start, height));
            start = -1;
        }
    }
    return buttons;
}

int reddishPixels(const QImage &picture, const QRect &within)
{
    int count = 0;
    const QRect area = within.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) - qGreen(pixel) > 80 && qRed(pixel) - qBlue(pixel) > 80)
                ++count;
        }
    }
    return count;
}

// Where the X pointer is: touch-back moves it, nothing else in the test does
// between two looks.
QPoint pointerPosition()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return QPoint(-1, -1);
    Window root = 0, child = 0;
    int rootX = -1, rootY = -1, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    XCloseDisplay(display);
    return QPoint(rootX, rootY);
}

// A click that returns as soon as the X server has it, so that what
// follows is timed from the click itself.
void clickNow(const QPoint &point)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XTestFakeMotionEvent(display, -1, point.x(), point.y(), 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
    XCloseDisplay(display);
}

} // namespace

class PresentingTest : public QObject
{
    Q_OBJECT

public:
    enum Case { Refused, SilentStop, MicrophoneAfterStop, ReleaseWithoutBroadcast, RefusedRenegotiation,
                LeaveWhilePresenting };
    Q_ENUM(Case)

private Q_SLOTS:
    void initTestCase();
    void init();
    void presenting_data();
    void presenting();
    void cleanup();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(QStringLiteral("presenting-") + name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return m_program.waitFor(check, timeoutMs, seen);
    }
    QString output() { return m_program.output() + QStringLiteral("\n--- receiver ---\n") + m_receiver.log().right(3000); }

    bool atJoinPanel(const QImage &p) const { return areaOf(p, kAccent).width() >= 300 && !leaveButton(p).isValid(); }
    static QRect leaveButton(const QImage &p) { return areaOf(p, kDanger, QRect(1100, 600, 820, 480)); }
    static bool showsPresenting(const QImage &p) { return areaOf(p, kPresenting).isValid(); }
    // The red notice under the meeting's status line: small text, so its
    // pixels are the danger colour blended into the background.
    static bool showsNotice(const QImage &p) { return reddishPixels(p, QRect(400, 0, 1520, 250)) > 50; }
    static QRect shareButton(const QImage &p)
    {
        const QRect leave = leaveButton(p);
        return leave.isValid() ? areaOf(p, kAccent, QRect(0, leave.top(), leave.left(), leave.height())) : QRect();
    }
    // The microphone's switch: the first button of the row above Leave's.
    static QRect microphoneButton(const QImage &p)
    {
        const QRect leave = leaveButton(p);
        if (!leave.isValid())
            return QRect();
        const QList<QRect> buttons = buttonsOnRow(p, leave.top() - kRowStep + 6, leave.height());
        return buttons.isEmpty() ? QRect() : buttons.first();
    }
    // Its lit dot, left of the button.
    static bool microphoneShownOn(const QImage &p)
    {
        const QRect button = microphoneButton(p);
        return button.isValid()
            && areaOf(p, kAccent, QRect(button.left() - 260, button.top(), 250, button.height())).isValid();
    }

    void joinMeeting();
    void present();
    void leave();
    void stopPresenting();
    int screenFrames() { return m_receiver.framesDecoded(kScreenTrack); }
    bool microphoneSent() { return m_receiver.track(kMicrophoneTrack).value(QStringLiteral("active")).toBool(); }

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    QRect m_joinButton;
};

void PresentingTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    // Beside the program's speaker and the receiver's, a microphone.
    QProcessEnvironment environment;
    const QString unprepared = CastwellTest::prepareMeetingRoom(
        m_services, m_pulse, m_program, environment,
        {PulseServer::nullSink(QStringLiteral("room")),
         QStringLiteral("module-remap-source master=room.monitor source_name=mic source_properties=device.description=mic")});
    QVERIFY2(unprepared.isEmpty(), qPrintable(unprepared));
    QVERIFY(!m_pulse.pactl({QStringLiteral("set-default-source"), QStringLiteral("mic")}).isNull());
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    QVERIFY(m_program.start());
    QImage seen;
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs, &seen),
             qPrintable(output()));
    m_joinButton = areaOf(screen(QStringLiteral("join")), kAccent);
    const int step = m_joinButton.height() + 12;
    m_user.click(m_joinButton.center() - QPoint(0, 2 * step));
    m_user.type(QStringLiteral("Ada"));
}

void PresentingTest::init()
{
    QVERIFY(m_receiver.reset());
}

// A case that failed half way leaves the meeting before the next one.
void PresentingTest::cleanup()
{
    if (QTest::currentTestFailed()) {
        screen(QStringLiteral("failed-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        leave();
    }
}

void PresentingTest::cleanupTestCase()
{
    m_program.stop();
    m_receiver.stop();
}

void PresentingTest::joinMeeting()
{
    QVERIFY2(waitFor([this](const QImage &p) { return atJoinPanel(p); }, kJoinMs), qPrintable(output()));
    const int step = m_joinButton.height() + 12;
    m_user.click(m_joinButton.center() - QPoint(0, step));
    m_user.key(XK_a, XK_Control_L);
    m_user.type(m_receiver.sessionId());
    m_user.key(XK_Return);
    // The stand-in may still be tearing the last case's call down and miss
    // the program's first (short) WebSocket attempt; the join panel then
    // says so, and a user presses Join again.
    const auto inMeetingOrRefused = [this](const QImage &p) {
        return shareButton(p).isValid() || (atJoinPanel(p) && reddishPixels(p, p.rect()) > 50);
    };
    QImage seen;
    if (waitFor(inMeetingOrRefused, kJoinMs, &seen) && !shareButton(seen).isValid()) {
        qWarning("The first attempt to join after the last case failed; joining again.");
        screen(QStringLiteral("join-retried"));
        m_user.key(XK_Return);
    }
    const bool joined = waitFor([](const QImage &p) { return shareButton(p).isValid(); }, kJoinMs);
    screen(QStringLiteral("joined"));
    QVERIFY2(joined, qPrintable(output()));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kMediaMs);
}

// Share, then Enter on the first screen of the source dialog.
void PresentingTest::present()
{
    m_user.click(shareButton(m_user.look()).center());
    QVERIFY(waitFor([&](const QImage &p) { return areaOf(p, kPanel).width() > 800 && !leaveButton(p).isValid(); }, 5000));
    QTest::qWait(1500);
    m_user.key(XK_Return);
}

void PresentingTest::stopPresenting()
{
    const QImage now = m_user.look();
    const QRect stop = areaOf(now, kDanger, QRect(0, 0, kScreen.width(), leaveButton(now).top() - kRowStep));
    QVERIFY(stop.isValid());
    clickNow(stop.center());
}

void PresentingTest::leave()
{
    const QRect button = leaveButton(m_user.look());
    if (button.isValid())
        m_user.click(button.center());
    QVERIFY2(waitFor([this](const QImage &p) { return atJoinPanel(p); }, kJoinMs), qPrintable(output()));
}

void PresentingTest::presenting_data()
{
    QTest::addColumn<Case>("situation");
    QTest::newRow("role refused") << Refused;
    QTest::newRow("silent at stop") << SilentStop;
    QTest::newRow("microphone after stop") << MicrophoneAfterStop;
    QTest::newRow("release without broadcast") << ReleaseWithoutBroadcast;
    QTest::newRow("renegotiation refused") << RefusedRenegotiation;
    QTest::newRow("leave while presenting") << LeaveWhilePresenting;
}

void PresentingTest::presenting()
{
    QFETCH(Case, situation);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    if (situation == Refused)
        QVERIFY(m_receiver.script(QStringLiteral("active-display-change"), QStringLiteral("refuse")));
    if (situation == ReleaseWithoutBroadcast)
        QVERIFY(m_receiver.script(QStringLiteral("active-display-change"), QStringLiteral("answer-only")));
    joinMeeting();
    if (QTest::currentTestFailed())
        return;
    present();

    if (situation == Refused) {
        // The window says so, offers Share again, and nothing was sent.
        QImage seen;
        QVERIFY2(waitFor([](const QImage &p) { return showsNotice(p) && shareButton(p).isValid(); }, kMediaMs, &seen),
                 qPrintable(output()));
        QTest::qWait(3000);
        const QImage refused = screen(name);
        QVERIFY(!showsPresenting(refused));
        QVERIFY(showsNotice(refused));
        QCOMPARE(screenFrames(), 0);
        QVERIFY(m_receiver.track(kScreenTrack).isEmpty());
        leave();
        return;
    }

    QVERIFY2(waitFor([](const QImage &p) { return showsPresenting(p); }, kMediaMs), qPrintable(output()));
    QTRY_VERIFY2_WITH_TIMEOUT(screenFrames() >= 10, qPrintable(output()), kMediaMs);
    screen(name + QStringLiteral("-presenting"));

    if (situation == SilentStop) {
        // Touch-back drives this computer while it presents its screen...
        m_user.click(QPoint(kScreen.width() - 5, kScreen.height() - 5));
        const QPoint parked = pointerPosition();
        const QJsonObject move{{"accepted", true}, {"button", 0}, {"buttons", 0}, {"x", 300}, {"y", 300}};
        QVERIFY(m_receiver.sendTouchback(QStringLiteral("mouse"), move));
        QTRY_VERIFY_WITH_TIMEOUT(pointerPosition() != parked, 10000);
        m_user.click(QPoint(kScreen.width() - 5, kScreen.height() - 5));
        // ...and no more once Stop is pressed, though the room never answers.
        QVERIFY(m_receiver.script(QStringLiteral("active-display-change"), QStringLiteral("silent")));
        const int beforeStop = screenFrames();
        stopPresenting();
        QElapsedTimer sinceStop;
        sinceStop.start();
        QTest::qWait(200);
        const int atStop = screenFrames();
        qInfo("screen frames: %d before Stop, %d at %lld ms after it", beforeStop, atStop,
              static_cast<long long>(sinceStop.elapsed()));
        const QPoint after = pointerPosition();
        QVERIFY(m_receiver.sendTouchback(QStringLiteral("mouse"), move));
        QTest::qWait(3000);
        QCOMPARE(screenFrames(), atStop);
        QCOMPARE(pointerPosition(), after);
        const QImage stopped = screen(name);
        QVERIFY(!showsPresenting(stopped));
        QVERIFY(m_receiver.subjects().contains(QStringLiteral("active-display-change")));
        leave();
        return;
    }

    if (situation == MicrophoneAfterStop) {
        // The microphone on while presenting: its track reaches the room.
        QRect microphone = microphoneButton(m_user.look());
        QVERIFY(microphone.isValid());
        m_user.click(microphone.center());
        QVERIFY(waitFor([](const QImage &p) { return microphoneShownOn(p); }, 5000));
        QTRY_VERIFY2_WITH_TIMEOUT(microphoneSent(), qPrintable(output()), kMediaMs);
        stopPresenting();
        QVERIFY(waitFor([](const QImage &p) { return !showsPresenting(p); }, kMediaMs));
        QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(kScreenTrack).value(QStringLiteral("active")).toBool(), kMediaMs);
        // Still sent, and so still shown with its switch...
        const QImage stopped = screen(name + QStringLiteral("-stopped"));
        QVERIFY(microphoneShownOn(stopped));
        QVERIFY(microphoneSent());
        // ...which takes it off the room too.
        microphone = microphoneButton(stopped);
        QVERIFY(microphone.isValid());
        m_user.click(microphone.center());
        QVERIFY(waitFor([](const QImage &p) { return microphoneButton(p).isValid() && !microphoneShownOn(p); }, 5000));
        QTRY_VERIFY2_WITH_TIMEOUT(!microphoneSent(), qPrintable(output()), kMediaMs);
        const int buffers = m_receiver.track(kMicrophoneTrack).value(QStringLiteral("frames")).toInt();
        QTest::qWait(1000);
        QCOMPARE(m_receiver.track(kMicrophoneTrack).value(QStringLiteral("frames")).toInt(), buffers);
        screen(name);
        leave();
        return;
    }

    if (situation == LeaveWhilePresenting) {
        // Leave stops the screen first, whatever the room answers.
        QVERIFY(m_receiver.script(QStringLiteral("active-display-change"), QStringLiteral("silent")));
        clickNow(leaveButton(m_user.look()).center());
        QTest::qWait(200);
        const int atLeave = screenFrames();
        QVERIFY2(waitFor([this](const QImage &p) { return atJoinPanel(p); }, kJoinMs), qPrintable(output()));
        QTest::qWait(2000);
        QCOMPARE(screenFrames(), atLeave);
        QVERIFY(m_receiver.subjects().contains(QStringLiteral("disconnect")));
        screen(name);
        return;
    }

    if (situation == ReleaseWithoutBroadcast) {
        stopPresenting();
        QVERIFY2(waitFor([](const QImage &p) { return !showsPresenting(p) && shareButton(p).isValid(); }, kMediaMs),
                 qPrintable(output()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(kScreenTrack).value(QStringLiteral("active")).toBool(), kMediaMs);
        const int stoppedAt = screenFrames();
        QTest::qWait(2000);
        QCOMPARE(screenFrames(), stoppedAt);
        // The role is free again: Share asks for it once more.
        const QImage released = screen(name);
        QVERIFY(!showsPresenting(released));
        leave();
        return;
    }

    // A renegotiation the room cannot follow: the meeting either goes on
    // without the screen, or ends with the room told and the window saying so.
    QVERIFY(m_receiver.script(QStringLiteral("negotiating"), QStringLiteral("refuse")));
    stopPresenting();
    QImage seen;
    const auto ended = [this](const QImage &p) {
        return atJoinPanel(p) && reddishPixels(p, p.rect()) > 50;
    };
    const bool left = waitFor(ended, 15000, &seen);
    screen(name);
    if (left) {
        QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("hang-up"))
                                     && m_receiver.subjects().contains(QStringLiteral("disconnect")),
                                 kJoinMs);
        return;
    }
    QVERIFY2(leaveButton(seen).isValid() && !showsPresenting(seen), qPrintable(output()));
    const int stoppedAt = screenFrames();
    QTest::qWait(2000);
    QCOMPARE(screenFrames(), stoppedAt);
    leave();
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, PresentingTest>(argc, argv);
}

#include "PresentingTest.moc"
