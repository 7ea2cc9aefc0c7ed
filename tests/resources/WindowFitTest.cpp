// The main window on a small screen and in a long language, as a user sees
// it: the real program in Russian on a 1280 x 720 screen, then made as
// narrow as 1024 pixels and the window's least width are on a full-size
// screen, joining a stand-in receiver in its own process. Join looks
// disabled until it can be pressed; Share and Leave stay inside the window
// at both sizes; presenting moves neither the room's view nor the controls.
// Screenshots under window-fit-screens/ in the build folder. Runs in a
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

namespace {

const QSize kScreen(1280, 720);
// The program sizes everything by the screen: here two thirds of what it is
// on a 1920 x 1080 screen. A width "at full scale" is that much smaller here.
constexpr double kScale = 720.0 / 1080.0;
int atFullScale(int width)
{
    return int(width * kScale + 0.5);
}
constexpr int kJoinMs = 30000;
constexpr int kMediaMs = 30000;
// The room's view while nobody presents, and a disabled primary button's fill.
const QRgb kRoomView = qRgb(0x20, 0x26, 0x2e);
const QRgb kDisabledFill = qRgb(0xdc, 0xe6, 0xf3);

// The program's main window as X knows it: the largest mapped top-level
// window (this X server runs nothing else with a window of that size).
class MainWindow
{
public:
    MainWindow()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~MainWindow()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    QRect geometry()
    {
        const Window window = find();
        if (!window)
            return {};
        XWindowAttributes attributes = {};
        XGetWindowAttributes(m_display, window, &attributes);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return QRect(x, y, attributes.width, attributes.height);
    }

    // As a user dragging the window's edge (there is no window manager here).
    void resize(const QSize &size)
    {
        if (const Window window = find()) {
            XResizeWindow(m_display, window, unsigned(size.width()), unsigned(size.height()));
            XSync(m_display, False);
        }
    }

private:
    Window find()
    {
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &rootReturn, &parent, &children, &count))
            return 0;
        Window largest = 0;
        long largestArea = 0;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes = {};
            if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            const long area = long(attributes.width) * attributes.height;
            if (area > largestArea) {
                largestArea = area;
                largest = children[i];
            }
        }
        XFree(children);
        return largest;
    }

    Display *m_display = nullptr;
};

// The white buttons along one pixel row, left to right: runs of the panel
// colour at least minWidth wide.
QList<QRect> buttonsOnRow(const QImage &picture, int y, int minWidth = 26)
{
    QList<QRect> buttons;
    int start = -1;
    for (int x = 0; x <= picture.width(); ++x) {
        const bool panel = x < picture.width() && (picture.pixel(x, y) & 0xffffff) == (kPanel & 0xffffff);
        if (panel && start < 0)
            start = x;
        if (!panel && start >= 0) {
            if (x - start >= minWidth)
                buttons.append(QRect(start, y, x - start, 1));
            start = -1;
        }
    }
    return buttons;
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void disabledJoinLooksDisabled();
    void meetingControlsStayInside_data();
    void meetingControlsStayInside();
    void presentingMovesNothing();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(QStringLiteral("fit-") + name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return m_program.waitFor(check, timeoutMs, seen);
    }
    QString output() { return m_program.output() + QStringLiteral("\n--- receiver ---\n") + m_receiver.log().right(3000); }

    // Leave: the one red button in the window's lowest quarter, or the red
    // one in the given band (while presenting, Stop is red too).
    QRect leaveButton(const QImage &p, const QRect &band = QRect())
    {
        const QRect window = m_window.geometry();
        return areaOf(p, kDanger, band.isNull() ? QRect(window.left(), window.bottom() - window.height() / 4,
                                                        window.width(), window.height() / 4)
                                                : band);
    }
    // Share: the primary button on Leave's row, left of it.
    static QRect shareButton(const QImage &p, const QRect &leave)
    {
        return areaOf(p, kAccent, QRect(0, leave.top(), leave.left(), leave.height()));
    }

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    MainWindow m_window;
};

void WindowFitTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QProcessEnvironment environment;
    const QString unprepared = CastwellTest::prepareMeetingRoom(m_services, m_pulse, m_program, environment);
    QVERIFY2(unprepared.isEmpty(), qPrintable(unprepared));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    // Russian: among the longest texts of the languages the program speaks.
    QProcessEnvironment russian;
    russian.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ru_RU"));
    russian.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    QVERIFY(m_program.start(russian));
}

void WindowFitTest::cleanupTestCase()
{
    m_program.stop();
    m_receiver.stop();
}

// Before a name and a session id are typed Join cannot be pressed, and shows
// it: a pale fill where an enabled Join is the accent blue.
void WindowFitTest::disabledJoinLooksDisabled()
{
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs), qPrintable(output()));
    // The whole window on the 1280 x 720 screen.
    const QRect window = m_window.geometry();
    QVERIFY2(QRect(QPoint(0, 0), kScreen).contains(window), qPrintable(text(window)));
    const QImage disabled = screen(QStringLiteral("join-disabled"));
    const QRect join = areaOf(disabled, kAccent);
    QVERIFY2(join.width() >= atFullScale(300) && join.height() >= atFullScale(40), qPrintable(text(join)));
    // Inside its outline, left of its text.
    const QPoint fill = join.topLeft() + QPoint(8, join.height() / 2);
    QCOMPARE(disabled.pixel(fill) & 0xffffff, kDisabledFill & 0xffffff);

    const int step = join.height() + 12;
    m_user.click(join.center() - QPoint(0, 2 * step));
    m_user.type(QStringLiteral("Ada"));
    m_user.click(join.center() - QPoint(0, step));
    m_user.type(m_receiver.sessionId());
    QVERIFY(waitFor([&](const QImage &p) { return (p.pixel(fill) & 0xffffff) == (kAccent & 0xffffff); }, 5000));
    screen(QStringLiteral("join-enabled"));
}

void WindowFitTest::meetingControlsStayInside_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("as it opens on a 1280 x 720 screen") << 0;
    QTest::newRow("1024 pixels wide at full scale") << atFullScale(1024);
    // The narrowest the window lets itself be made.
    QTest::newRow("960 pixels wide at full scale") << atFullScale(960);
}

void WindowFitTest::meetingControlsStayInside()
{
    QFETCH(int, width);
    if (!leaveButton(m_user.look()).isValid()) {
        m_user.key(XK_Return);
        QVERIFY2(waitFor([this](const QImage &p) { return leaveButton(p).isValid(); }, kJoinMs), qPrintable(output()));
    }
    if (width > 0) {
        const QRect before = m_window.geometry();
        m_window.resize(QSize(width, before.height()));
        QVERIFY2(QTest::qWaitFor([&] { return m_window.geometry().width() == width; }, 5000),
                 qPrintable(text(m_window.geometry())));
    }
    const QRect window = m_window.geometry();
    QVERIFY2(QRect(QPoint(0, 0), kScreen).contains(window), qPrintable(text(window)));
    // Looked at until the layout has followed the width (Leave inside again), or the wait ends.
    QImage meeting;
    waitFor([&](const QImage &p) { return window.contains(leaveButton(p)) && shareButton(p, leaveButton(p)).isValid(); },
            10000, &meeting);
    meeting.save(QStringLiteral(SCREENS_FOLDER "/fit-meeting-%1.png").arg(window.width()));
    const QRect leave = leaveButton(meeting);
    QVERIFY2(leave.isValid() && leave.height() >= atFullScale(40), qPrintable(text(leave)));
    QVERIFY2(window.contains(leave), qPrintable(text(leave) + QStringLiteral(" in ") + text(window)));
    const QRect share = shareButton(meeting, leave);
    QVERIFY2(share.width() >= atFullScale(60) && window.contains(share), qPrintable(text(share) + QStringLiteral(" in ") + text(window)));
    // Every button of Leave's row inside too, none cut off at the window's edge.
    for (const QRect &button : buttonsOnRow(meeting, leave.center().y()))
        QVERIFY2(button.right() < window.right(), qPrintable(text(button)));
}

// Presenting adds its toolbar and puts Draw on screen in Share's place; the
// room's view and the meeting's buttons stay where they were.
void WindowFitTest::presentingMovesNothing()
{
    const QImage before = screen(QStringLiteral("before-presenting"));
    const QRect leave = leaveButton(before);
    QVERIFY(leave.isValid());
    const QRect share = shareButton(before, leave);
    QVERIFY(share.isValid());
    const QRect view = areaOf(before, kRoomView);
    QVERIFY(view.width() > 300);
    // The other buttons of the row: right of Share's place.
    const auto othersOnRow = [&](const QImage &p) {
        QList<QRect> others;
        for (const QRect &button : buttonsOnRow(p, leave.center().y())) {
            if (button.left() > share.right())
                others.append(button);
        }
        return others;
    };
    const QList<QRect> othersBefore = othersOnRow(before);

    // The picker: a white panel over most of the window.
    const int windowWidth = m_window.geometry().width();
    m_user.click(share.center());
    QVERIFY(waitFor([&](const QImage &p) { return areaOf(p, kPanel).width() > windowWidth / 2; }, 5000));
    QTest::qWait(1500);
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kMediaMs), qPrintable(output()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 5,
                              qPrintable(m_receiver.log().right(3000)), kMediaMs);
    // Looked at until the toolbar and Draw on screen are there and the row is as it was, or the wait ends.
    QImage presenting;
    waitFor([&](const QImage &p) { return othersOnRow(p) == othersBefore && areaOf(p, kRoomView) == view; }, 10000,
            &presenting);
    presenting.save(QStringLiteral(SCREENS_FOLDER "/fit-presenting.png"));
    QCOMPARE(text(leaveButton(presenting, QRect(0, leave.top(), kScreen.width(), leave.height()))), text(leave));
    // Nobody else presents, so the room's view still shows its dark panel.
    QCOMPARE(text(areaOf(presenting, kRoomView)), text(view));
    QList<QRect> othersAfter = othersOnRow(presenting);
    QCOMPARE(othersAfter.size(), othersBefore.size());
    for (int i = 0; i < othersBefore.size(); ++i)
        QCOMPARE(text(othersAfter.at(i)), text(othersBefore.at(i)));

    // Stop (it has the keyboard), and the meeting is as it was.
    m_user.key(XK_Return);
    QVERIFY(waitFor([](const QImage &p) { return !areaOf(p, kPresenting).isValid(); }, kMediaMs));
    QVERIFY(waitFor([&](const QImage &p) { return leaveButton(p) == leave && areaOf(p, kRoomView) == view; }, 5000));
    m_user.click(leave.center());
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kAccent).width() >= atFullScale(300) && !leaveButton(p).isValid(); },
                     kJoinMs),
             qPrintable(output()));
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, WindowFitTest>(argc, argv);
}

#include "WindowFitTest.moc"
