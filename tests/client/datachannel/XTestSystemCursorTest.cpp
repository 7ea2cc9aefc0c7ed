// Touch-back input injected through XTest into a private X server whose
// screen holds two monitors: the primary one on the right, so every pointer
// position also proves the move lands on the primary screen.

#include "SystemCursor.h"
#include "XTestSystemCursor.h"

#include "LogCapture.h"
#include "PrivateDisplay.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <functional>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

using orvel::SystemCursor;
using orvel::XTestSystemCursor;
using Input = std::function<void(SystemCursor &)>;

// Lets a std::function travel in a test data column. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Input)

namespace {

// Covers x 1280 to 2559 and y 0 to 1023 in root window coordinates, so a position on the primary
// screen gains 1280 in x before it is compared.
const QRect kPrimary(1280, 0, 1280, 1024);

constexpr quint32 kQtKeyLeft = 0x01000012;
constexpr quint32 kQtKeyF24 = 0x01000047;
constexpr quint32 kQtKeyAltGr = 0x01001103;

// A window over the primary screen that takes the keyboard focus and
// records the button and key events reaching it.
class TestWindow
{
public:
    TestWindow()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        XSetWindowAttributes attributes;
        // An override-redirect window is mapped without a window manager having a say, so it is
        // placed exactly over kPrimary.
        attributes.override_redirect = True;
        attributes.event_mask = ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask;
        m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), kPrimary.x(), kPrimary.y(),
                                 unsigned(kPrimary.width()), unsigned(kPrimary.height()), 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
        XMapRaised(m_display, m_window);
        // The server must have mapped the window before the focus request, since XSetInputFocus
        // fails with BadMatch on a window that is not viewable.
        XSync(m_display, False);
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }
    ~TestWindow()
    {
        // Closing the connection also destroys the window, so it needs no call of its own.
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool isValid() const { return m_display && m_window; }

    QPoint pointer() const
    {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int windowX = 0;
        int windowY = 0;
        unsigned int mask = 0;
        // Asks the server for the position in root coordinates, which span both monitors. It does
        // not depend on motion events, which the window's event mask leaves out.
        XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &windowX, &windowY,
                      &mask);
        return QPoint(rootX, rootY);
    }

    void warpPointer(const QPoint &to) const
    {
        // With no source window the warp is unconditional, and with the root as destination the
        // position is absolute. The sync makes the server carry it out before the caller injects
        // anything.
        XWarpPointer(m_display, 0, DefaultRootWindow(m_display), 0, 0, 0, 0, to.x(), to.y());
        XSync(m_display, False);
    }

    // What reached the window since the last call, as "press 1", "release 3",
    // "key a", "key U20AC" (key presses by keysym name), waiting briefly for
    // late arrivals.
    QStringList events()
    {
        QStringList seen;
        QTest::qWait(100);
        XSync(m_display, False);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            switch (event.type) {
            // Xlib caches the keyboard mapping. Without the refresh, a key given a new symbol just
            // before its press would be reported under its old one. The notice comes whatever the
            // window's event mask is.
            case MappingNotify:
                XRefreshKeyboardMapping(&event.xmapping);
                break;
            case ButtonPress:
            case ButtonRelease:
                seen << QStringLiteral("%1 %2")
                            .arg(event.type == ButtonPress ? QStringLiteral("press") : QStringLiteral("release"))
                            .arg(event.xbutton.button);
                break;
            case KeyPress: {
                // Index 0 reads the key's first symbol and ignores modifiers, so Shift held with
                // the a key would still be reported as "key a".
                const KeySym keysym = XLookupKeysym(&event.xkey, 0);
                const char *name = XKeysymToString(keysym);
                // XKeysymToString returns null for a symbol it has no name for, and the
                // hexadecimal value then stands in. Unicode keysyms are named by code point: four
                // digits as in U20AC, or eight as in U0001F600 beyond the BMP.
                seen << QStringLiteral("key ") + (name ? QString::fromLatin1(name) : QString::number(keysym, 16));
                break;
            }
            default:
                break;
            }
        }
        return seen;
    }

private:
    Display *m_display = nullptr;
    Window m_window = 0;
};

// Builds one mouse call to be replayed later on a row's cursor. The button argument is the one
// that changed and buttons is the mask of those held, so 1, 1 is a left press, 1, 0 its release
// and 0, 0 a plain move. The default sizes are invalid, and rows that use them expect unscaled
// coordinates.
Input mouse(bool accepted, int button, int buttons, int x, int y, QSize scaled = QSize(-1, -1),
            QSize screen = QSize(-1, -1))
{
    return [=](SystemCursor &cursor) { cursor.mouseEvent(accepted, button, buttons, false, 0, x, y, scaled, screen); };
}

Input wheel(std::initializer_list<int> deltas)
{
    // The deltas are copied because the initializer list's storage is gone by the time the row
    // runs. They all go to the same cursor, which lets parts of a notch add up.
    const QList<int> all(deltas);
    return [all](SystemCursor &cursor) {
        for (const int delta : all)
            cursor.wheelEvent(true, QPoint(0, delta), 0, 0, QPoint(), 10, 10, QSize(-1, -1), QSize(-1, -1));
    };
}

// The flag tells how the number is to be read: as a Unicode value when true, as a Qt key code
// otherwise. That is why 'A' is expected to give "a" in one case and "A" in the other.
Input tap(quint32 key, bool isUnicode)
{
    return [=](SystemCursor &cursor) {
        cursor.keyPress(key, 0, isUnicode);
        cursor.keyRelease(key, 0, isUnicode);
    };
}

Input typed(const QString &text)
{
    return [text](SystemCursor &cursor) {
        // Goes by UTF-16 units, so 😀 is sent as D83D and then DE00, each with its own press and
        // release. The cursor has to remember the first half past its release to make one
        // character of the two.
        for (const QChar unit : text) {
            cursor.keyPress(unit.unicode(), 0, true);
            cursor.keyRelease(unit.unicode(), 0, true);
        }
    };
}

// A Qt window, which reads keys through XKB as applications do, collecting
// the text its key presses carry.
class TextWindow : public QWindow
{
public:
    QString text;

protected:
    // Appends rather than replaces, so the order and number of the key presses show in the result.
    void keyPressEvent(QKeyEvent *event) override { text += event->text(); }
};

} // namespace

// Each row replays its Input on a new cursor and then looks at the X server or a window for the
// effect. Qt Test runs the slots in declaration order, and textReachesAQtWindow moves the keyboard
// focus to its own window, so tests that expect keys in m_window have to be declared before it.
class XTestSystemCursorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pointerMovesInPixelsOfThePrimaryScreen_data();
    void pointerMovesInPixelsOfThePrimaryScreen();
    void inputReachesTheWindow_data();
    void inputReachesTheWindow();
    void underWaylandNothingIsInjected();
    void textReachesAQtWindow_data();
    void textReachesAQtWindow();

private:
    std::unique_ptr<TestWindow> m_window;
};

void XTestSystemCursorTest::initTestCase()
{
    m_window = std::make_unique<TestWindow>();
    QVERIFY(m_window->isValid());
    // The static_cast is unchecked and relies on create() returning an XTestSystemCursor here. An
    // inactive cursor would let the rows that expect no effect pass for the wrong reason, so
    // activity is checked first.
    QVERIFY(static_cast<XTestSystemCursor *>(SystemCursor::create().get())->isActive());
}

void XTestSystemCursorTest::pointerMovesInPixelsOfThePrimaryScreen_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QPoint>("pointer");

    // Matches the warp in the test method. The point lies on the left monitor, so a row that
    // expects no move cannot be confused with one that landed on the primary screen.
    const QPoint start(5, 5);
    QTest::newRow("top-left corner") << mouse(true, 0, 0, 0, 0) << kPrimary.topLeft();
    QTest::newRow("inside") << mouse(true, 0, 0, 100, 200) << QPoint(1380, 200);
    // 640 * 1920 / 1280 = 960 and 360 * 1080 / 720 = 540, with the screen's left edge of 1280
    // added to x.
    QTest::newRow("scaled from 1280x720 to 1920x1080")
        << mouse(true, 0, 0, 640, 360, QSize(1280, 720), QSize(1920, 1080)) << QPoint(1280 + 960, 540);
    QTest::newRow("past the edges: clamped to the screen") << mouse(true, 0, 0, 5000, 5000) << QPoint(2559, 1023);
    // Scaling gives 2000000000 * 1920, far beyond 32 bits, so a product kept in an int would
    // overflow before the clamp. In y, 10 * 1080 = 10800 is clamped to 1023.
    QTest::newRow("scaled far past the edges") << mouse(true, 0, 0, 2000000000, 10, QSize(1, 1), QSize(1920, 1080))
                                               << QPoint(2559, 1023);
    QTest::newRow("negative x: no move") << mouse(true, 0, 0, -1, 10) << start;
    QTest::newRow("not accepted: no move") << mouse(false, 0, 0, 100, 100) << start;
    // Dividing by a zero width or height has to be avoided. The position is taken as it stands, so
    // x is 1280 + 10.
    QTest::newRow("an empty scaled size does not scale")
        << mouse(true, 0, 0, 10, 20, QSize(0, 0), QSize(1920, 1080)) << QPoint(1290, 20);
    QTest::newRow("left press moves first") << mouse(true, 1, 1, 30, 40) << QPoint(1310, 40);
    QTest::newRow("left release does not move") << mouse(true, 1, 0, 30, 40) << start;
}

void XTestSystemCursorTest::pointerMovesInPixelsOfThePrimaryScreen()
{
    QFETCH(Input, input);
    QFETCH(QPoint, pointer);

    m_window->warpPointer(QPoint(5, 5));
    const auto cursor = SystemCursor::create();
    input(*cursor);
    QTRY_COMPARE(m_window->pointer(), pointer);
    // Buttons pressed by a row go up again before the next.
    cursor->mouseEvent(true, 1, 0, false, 0, 0, 0, QSize(), QSize());
    m_window->events();
}

void XTestSystemCursorTest::inputReachesTheWindow_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("left click") << Input([](SystemCursor &c) {
        mouse(true, 1, 1, 50, 50)(c);
        mouse(true, 1, 0, 50, 50)(c);
    }) << QStringList{"press 1", "release 1"};
    QTest::newRow("right click is button 3") << Input([](SystemCursor &c) {
        mouse(true, 2, 2, 50, 50)(c);
        mouse(true, 2, 0, 50, 50)(c);
    }) << QStringList{"press 3", "release 3"};
    // Mask 3 still has the left bit set, yet the second call is expected to release the left
    // button rather than press it again.
    QTest::newRow("left with both held releases") << Input([](SystemCursor &c) {
        mouse(true, 1, 1, 50, 50)(c);
        mouse(true, 1, 3, 50, 50)(c);
    }) << QStringList{"press 1", "release 1"};
    // A notch is 120 units, and X reports wheel notches as clicks of button 4 for up and button 5
    // for down. A delta of -240 is therefore two clicks of button 5.
    QTest::newRow("wheel one notch up") << wheel({120}) << QStringList{"press 4", "release 4"};
    QTest::newRow("wheel two notches down")
        << wheel({-240}) << QStringList{"press 5", "release 5", "press 5", "release 5"};
    // 60 + 30 = 90 is short of a notch, and the last 30 completes 120, so only one click is
    // expected from three calls.
    QTest::newRow("fine wheel deltas add up to a notch") << wheel({60, 30, 30}) << QStringList{"press 4", "release 4"};
    QStringList fiftyNotches;
    for (int i = 0; i < 50; ++i)
        fiftyNotches << QStringLiteral("press 4") << QStringLiteral("release 4");
    // The delta would be over sixteen million notches. The row expects 50 clicks, so a change to
    // that limit has to be made here too.
    QTest::newRow("a huge delta is bounded") << wheel({2000000000}) << fiftyNotches;
    QTest::newRow("Qt key A is the a key") << tap('A', false) << QStringList{"key a"};
    QTest::newRow("Qt key Left") << tap(kQtKeyLeft, false) << QStringList{"key Left"};
    QTest::newRow("Qt key F24, not on the keyboard") << tap(kQtKeyF24, false) << QStringList{"key F24"};
    // Qt's codes for letter keys are those of the capitals, so a lowercase 'a' is not a Qt letter
    // key and is expected to be typed as a character.
    QTest::newRow("a without Unicode goes as the character") << tap('a', false) << QStringList{"key a"};
    QTest::newRow("AltGr is ignored") << tap(kQtKeyAltGr, false) << QStringList{};
    QTest::newRow("Unicode A is the capital") << tap('A', true) << QStringList{"key A"};
    QTest::newRow("Latin-1 é") << typed(QStringLiteral("é")) << QStringList{"key eacute"};
    QTest::newRow("euro sign, no key for it") << typed(QStringLiteral("€")) << QStringList{"key U20AC"};
    QTest::newRow("outside the BMP, from a surrogate pair") << typed(QStringLiteral("😀")) << QStringList{"key U0001F600"};
    QTest::newRow("text of several characters")
        << typed(QStringLiteral("hé€")) << QStringList{"key h", "key eacute", "key U20AC"};
}

void XTestSystemCursorTest::inputReachesTheWindow()
{
    QFETCH(Input, input);
    QFETCH(QStringList, events);

    // Empties the queue so that events left by an earlier row are not counted in this one.
    m_window->events();
    const auto cursor = SystemCursor::create();
    input(*cursor);
    QCOMPARE(m_window->events(), events);
}

void XTestSystemCursorTest::underWaylandNothingIsInjected()
{
    // The session type has to be set while the cursors are created. It is cleared before the first
    // check because a failing QVERIFY returns at once and would leave it set for later tests.
    qputenv("XDG_SESSION_TYPE", "wayland");
    CastwellTest::LogCapture log;
    const auto first = SystemCursor::create();
    const auto second = SystemCursor::create();
    qunsetenv("XDG_SESSION_TYPE");

    QVERIFY(!static_cast<XTestSystemCursor *>(first.get())->isActive());
    // Two cursors were created but one line is expected, so the notice must not be repeated for
    // each of them.
    QCOMPARE(log.linesContaining(QStringLiteral("Touch-back input is not injected: this is a Wayland session")).size(),
             1);
    m_window->warpPointer(QPoint(5, 5));
    m_window->events();
    second->mouseEvent(true, 1, 1, false, 0, 100, 100, QSize(), QSize());
    second->keyPress('a', 0, true);
    QCOMPARE(m_window->pointer(), QPoint(5, 5));
    QCOMPARE(m_window->events(), QStringList());
}

void XTestSystemCursorTest::textReachesAQtWindow_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("text");

    // Here the text depends on the modifier state that Qt sees, so "!" and "A" come out right only
    // if the shift level fits the symbol. The events() helper cannot show that.
    QTest::newRow("ASCII, Latin-1, euro, a shifted sign, a capital")
        << typed(QStringLiteral("hé€!A")) << QStringLiteral("hé€!A");
    QTest::newRow("outside the BMP") << typed(QStringLiteral("😀")) << QStringLiteral("😀");
    QTest::newRow("Qt keys: the letter's key and Return") << Input([](SystemCursor &c) {
        tap('A', false)(c);
        tap(0x01000004, false)(c);
    }) << QStringLiteral("a\r");
}

void XTestSystemCursorTest::textReachesAQtWindow()
{
    QFETCH(Input, input);
    QFETCH(QString, text);

    TextWindow window;
    // Leaves a 640 by 512 window in the top-left quarter of the primary screen.
    window.setGeometry(kPrimary.adjusted(0, 0, -640, -512));
    window.show();
    window.requestActivate();
    // Activation is asynchronous, and keys injected before the window has the focus would go
    // elsewhere.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto cursor = SystemCursor::create();
    input(*cursor);
    // Qt delivers the key events only while its event loop runs, which this macro does between its
    // comparisons.
    QTRY_COMPARE(window.text, text);
}

int main(int argc, char *argv[])
{
    // The Qt window of the last test shows on the private server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The server has to be up before runTest, because QGuiApplication connects to it when
    // constructed. The two monitors lie side by side, 1280 + 1280 = 2560 wide, and RIGHT is the
    // primary one.
    CastwellTest::startPrivateDisplay(QSize(2560, 1024), {{QStringLiteral("LEFT"), QRect(0, 0, 1280, 1024), false},
                                                          {QStringLiteral("RIGHT"), kPrimary, true}});
    return CastwellTest::runTest<QGuiApplication, XTestSystemCursorTest>(argc, argv);
}

#include "XTestSystemCursorTest.moc"
