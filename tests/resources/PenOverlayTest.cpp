// Drawing on the shared screen and on the whiteboard, as a user does it,
// under a real window manager (openbox) on a private X server, against the
// stand-in receiver in its own process: the overlay covers the screen above
// every window, a stroke drawn with the pointer reaches the room and the
// room's stroke shows, without a compositing manager the overlay shows the
// desktop as it was (here and at the room) rather than black, Clear clears both sides, Escape takes overlay and
// tools away, and the whiteboard's exports are files that open. Screenshots
// under screens-pen/ in the build folder.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

// Last: it brings the X11 headers.
#include "FrontEndProgram.h"
#include "MeetingRoom.h"

#include <X11/Xatom.h>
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
const QString kOverlayTitle = QStringLiteral("Draw on screen");
const QString kToolsTitle = QStringLiteral("Drawing tools");
// The overlay's pen, and the colour the room draws with here.
const QColor kPen(0xe5, 0x39, 0x35);
const QColor kRoomPen(0x00, 0xc8, 0x00);
// A window of upright stripes in the screen's bottom right corner, away from
// the strokes; its place covers whole cells of the receiver's 16 x 9 grid.
const QString kPatternTitle = QStringLiteral("Stripes");
const QRect kPatternArea(1560, 840, 360, 240);
constexpr int kStripeWidth = 40;
const QColor kStripeLight(0xff, 0xff, 0x00);
const QColor kStripeDark(0x00, 0x00, 0xff);

// A top-level X window as the X server stacks it.
struct TopWindow
{
    Window id = 0;
    int stackIndex = -1;
    bool mapped = false;
    QRect geometry;
};

QString windowName(Display *display, Window window)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return QString();
    const QString text = QString::fromUtf8(name);
    XFree(name);
    return text;
}

// The name of a top-level window: its own, or, for a window manager's frame,
// that of the program's window inside it (and whether that one is mapped).
QString nameWithin(Display *display, Window window, bool *mapped, int depth = 0)
{
    const QString own = windowName(display, window);
    if (!own.isEmpty() || depth >= 3)
        return own;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    QString found;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && found.isEmpty(); ++i) {
            found = nameWithin(display, children[i], mapped, depth + 1);
            XWindowAttributes attributes;
            if (!found.isEmpty() && depth == 0 && XGetWindowAttributes(display, children[i], &attributes))
                *mapped = attributes.map_state == IsViewable;
        }
    }
    if (children)
        XFree(children);
    return found;
}

// The children of the root, bottom to top: the mapped ones, and each by name.
QList<TopWindow> mappedTopWindows(Display *display, QMap<QString, TopWindow> *named)
{
    QList<TopWindow> mapped;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return mapped;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes))
            continue;
        TopWindow window{children[i], int(i), attributes.map_state == IsViewable,
                         QRect(attributes.x, attributes.y, attributes.width, attributes.height)};
        bool inner = true;
        const QString name = nameWithin(display, children[i], &inner);
        if (!name.isEmpty() && named) {
            TopWindow entry = window;
            entry.mapped = window.mapped && inner;
            named->insert(name, entry);
        }
        if (window.mapped)
            mapped.append(window);
    }
    if (children)
        XFree(children);
    return mapped;
}

struct Stack
{
    QMap<QString, TopWindow> named;
    QList<TopWindow> mapped;
};

Stack lookAtStack()
{
    Stack stack;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return stack;
    stack.mapped = mappedTopWindows(display, &stack.named);
    XCloseDisplay(display);
    return stack;
}

// For failure messages: the named top-level windows, bottom to top.
QString describe(const Stack &stack)
{
    QStringList lines;
    for (auto it = stack.named.constBegin(); it != stack.named.constEnd(); ++it) {
        const QRect g = it.value().geometry;
        lines << QStringLiteral("%1: #%2 %3 %4,%5 %6x%7").arg(it.key()).arg(it.value().stackIndex)
                     .arg(it.value().mapped ? "mapped" : "unmapped").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    }
    return lines.join(QLatin1Char('\n'));
}

bool shown(const Stack &stack, const QString &title)
{
    return stack.named.contains(title) && stack.named.value(title).mapped;
}

// A window manager owns the screen's WM_S0 selection.
bool windowManagerRuns()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool owned = XGetSelectionOwner(display, XInternAtom(display, "WM_S0", False)) != None;
    XCloseDisplay(display);
    return owned;
}

// A compositing manager owns the screen's _NET_WM_CM_S0 selection.
bool compositorRuns()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool owned = XGetSelectionOwner(display, XInternAtom(display, "_NET_WM_CM_S0", False)) != None;
    XCloseDisplay(display);
    return owned;
}

// A pointer drag through the points, with time between the moves as a hand takes.
void drag(const QList<QPoint> &points)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display || points.isEmpty())
        return;
    XTestFakeMotionEvent(display, -1, points.first().x(), points.first().y(), 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XSync(display, False);
    QTest::qWait(50);
    for (const QPoint &point : points.mid(1)) {
        XTestFakeMotionEvent(display, -1, point.x(), point.y(), 0);
        XSync(display, False);
        QTest::qWait(20);
    }
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
    XCloseDisplay(display);
}

QList<QPoint> line(const QPoint &from, const QPoint &to, int steps)
{
    QList<QPoint> points;
    for (int i = 0; i <= steps; ++i)
        points.append(from + (to - from) * i / steps);
    return points;
}

bool near(QRgb pixel, const QColor &colour)
{
    return qAbs(qRed(pixel) - colour.red()) <= 40 && qAbs(qGreen(pixel) - colour.green()) <= 40
        && qAbs(qBlue(pixel) - colour.blue()) <= 40;
}

int pixelsNear(const QImage &picture, const QColor &colour, const QRect &within)
{
    int count = 0;
    const QRect area = within.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(picture.pixel(x, y), colour);
    }
    return count;
}

// Each stripe of the pattern window in its colour, along the middle row.
QString patternMismatch(const QImage &picture)
{
    QStringList wrong;
    const int y = kPatternArea.center().y();
    for (int stripe = 0; stripe * kStripeWidth < kPatternArea.width(); ++stripe) {
        const int x = kPatternArea.left() + stripe * kStripeWidth + kStripeWidth / 2;
        const QColor expected = stripe % 2 ? kStripeDark : kStripeLight;
        const QRgb pixel = picture.pixel(x, y);
        if (!near(pixel, expected))
            wrong << QStringLiteral("%1,%2 is %3, not %4").arg(x).arg(y).arg(QColor(pixel).name(), expected.name());
    }
    return wrong.join(QLatin1Char('\n'));
}

// The receiver's luma grid cells under the pattern: three stripes to a cell,
// light ones near 210, dark ones near 40, so no cell is below 60; a black
// frame is 16 throughout.
QString patternMismatchAtReceiver(const QJsonObject &track)
{
    const QJsonArray luma = track.value(QStringLiteral("luma")).toArray();
    if (luma.size() != 16 * 9)
        return QStringLiteral("no luma grid yet");
    QStringList cells;
    bool dark = false;
    for (int row = kPatternArea.top() / 120; row <= kPatternArea.bottom() / 120; ++row) {
        for (int column = kPatternArea.left() / 120; column <= kPatternArea.right() / 120; ++column) {
            const int value = luma.at(row * 16 + column).toInt();
            cells << QString::number(value);
            dark = dark || value < 60;
        }
    }
    return dark ? QStringLiteral("cells under the pattern: ") + cells.join(QLatin1Char(' ')) : QString();
}

// The pen strokes among the raw-data records: their points, in the
// display's layout (kind 3; point count at byte 40; points from byte 44).
QList<QList<QPoint>> strokesIn(const QList<QByteArray> &records)
{
    QList<QList<QPoint>> strokes;
    for (const QByteArray &record : records) {
        if (record.size() < 44)
            continue;
        QDataStream in(record);
        in.setByteOrder(QDataStream::LittleEndian);
        qint32 kind = 0;
        in >> kind;
        if (kind != 3)
            continue;
        in.skipRawData(36);
        qint32 count = 0;
        in >> count;
        QList<QPoint> points;
        for (int i = 0; i < count && !in.atEnd(); ++i) {
            qint32 x = 0, y = 0;
            in >> x >> y;
            points.append(QPoint(x, y));
        }
        strokes.append(points);
    }
    return strokes;
}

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
                buttons.append(QRect(start, y - 6, x - start, height));
            start = -1;
        }
    }
    return buttons;
}

// A path typed into a field: letters, digits and the few signs of a path.
void typePath(CastwellTest::X11User &user, const QString &path)
{
    for (const QChar c : path) {
        if (c == QLatin1Char('/'))
            user.key(XK_slash);
        else if (c == QLatin1Char('-'))
            user.key(XK_minus);
        else if (c == QLatin1Char('.'))
            user.key(XK_period);
        else if (c == QLatin1Char('_'))
            user.key(XK_minus, XK_Shift_L);
        else
            user.type(QString(c));
    }
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PenOverlayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void overlayCoversTheScreenAboveEveryWindow();
    void overlayShowsTheDesktopWithoutCompositor();
    void strokeReachesTheRoom();
    void roomStrokeShows();
    void clearClearsBothSides();
    void escapeClosesOverlayAndTools();
    void whiteboardExportsOpen();
    void strokesStayHereWhileTheRoomForbidsDrawing();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(QStringLiteral("pen-") + name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return m_program.waitFor(check, timeoutMs, seen);
    }
    QString output() { return m_program.output() + QStringLiteral("\n--- receiver ---\n") + m_receiver.log().right(3000); }
    // The lowest button in the danger colour (Stop presenting is one too, higher up).
    static QRect leaveButton(const QImage &p)
    {
        const QRect all = areaOf(p, kDanger);
        return all.isValid() ? areaOf(p, kDanger, QRect(0, all.bottom() - 50, p.width(), 51)) : QRect();
    }
    // The meeting's row of buttons left of Leave.
    static QList<QRect> meetingButtons(const QImage &p)
    {
        const QRect leave = leaveButton(p);
        if (!leave.isValid())
            return {};
        QList<QRect> buttons;
        for (const QRect &button : buttonsOnRow(p, leave.top() + 6, leave.height())) {
            if (button.right() < leave.left())
                buttons.append(button);
        }
        return buttons;
    }
    void joinAndPresent();
    void showPattern();
    void openOverlay();
    // Presses the overlay's tool this many Tab presses after Pen.
    void pressTool(int tabs);
    QString myUid();

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    QProcess m_windowManager;
    QRect m_joinButton;
    // The pattern window's own connection, which keeps it on the screen.
    Display *m_patternDisplay = nullptr;
};

void PenOverlayTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(m_windowManager.waitForStarted(10000), "openbox does not start (scripts/install-deps installs it)");
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), 10000);

    QProcessEnvironment environment;
    const QString unprepared = CastwellTest::prepareMeetingRoom(m_services, m_pulse, m_program, environment);
    QVERIFY2(unprepared.isEmpty(), qPrintable(unprepared));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    // The room lets its participants draw.
    QVERIFY(m_receiver.script(QStringLiteral("connect"), QStringLiteral("connected"),
                              {{QStringLiteral("limitations"), QJsonObject{{QStringLiteral("whiteBoardAllow"), true}}}}));
    QVERIFY(m_program.start());

    QImage seen;
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs, &seen),
             qPrintable(output()));
    m_joinButton = areaOf(screen(QStringLiteral("join")), kAccent);
    m_user.click(m_joinButton.center() - QPoint(0, 2 * (m_joinButton.height() + 12)));
    m_user.type(QStringLiteral("Ada"));
    joinAndPresent();
    if (QTest::currentTestFailed())
        return;
    showPattern();
    openOverlay();
}

// Placed by the test, not the window manager, above the program's window;
// the X server paints it from its background, so nothing here must answer.
void PenOverlayTest::showPattern()
{
    m_patternDisplay = XOpenDisplay(nullptr);
    QVERIFY(m_patternDisplay);
    Display *display = m_patternDisplay;
    const int screenNumber = DefaultScreen(display);
    const Window root = RootWindow(display, screenNumber);
    const int depth = DefaultDepth(display, screenNumber);
    const Pixmap stripes = XCreatePixmap(display, root, kPatternArea.width(), kPatternArea.height(), depth);
    const GC gc = XCreateGC(display, stripes, 0, nullptr);
    for (int stripe = 0; stripe * kStripeWidth < kPatternArea.width(); ++stripe) {
        const QColor colour = stripe % 2 ? kStripeDark : kStripeLight;
        XSetForeground(display, gc, colour.rgb() & 0xffffff);
        XFillRectangle(display, stripes, gc, stripe * kStripeWidth, 0, kStripeWidth, kPatternArea.height());
    }
    XFreeGC(display, gc);
    XSetWindowAttributes attributes;
    attributes.override_redirect = True;
    attributes.background_pixmap = stripes;
    const Window window = XCreateWindow(display, root, kPatternArea.x(), kPatternArea.y(), kPatternArea.width(),
                                        kPatternArea.height(), 0, depth, InputOutput, CopyFromParent,
                                        CWOverrideRedirect | CWBackPixmap, &attributes);
    XFreePixmap(display, stripes);
    XStoreName(display, window, kPatternTitle.toUtf8().constData());
    XMapRaised(display, window);
    XSync(display, False);
    QVERIFY(waitFor([](const QImage &p) { return patternMismatch(p).isEmpty(); }, 10000));
}

// Join (the session id above the wide primary button), then present the first screen.
void PenOverlayTest::joinAndPresent()
{
    m_user.click(m_joinButton.center() - QPoint(0, m_joinButton.height() + 12));
    m_user.key(XK_a, XK_Control_L);
    m_user.type(m_receiver.sessionId());
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return leaveButton(p).isValid() && areaOf(p, kAccent).isValid(); }, kJoinMs),
             qPrintable(output()));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kMediaMs);

    QTest::qWait(500);
    const QImage meeting = screen(QStringLiteral("meeting"));
    const QRect leave = leaveButton(meeting);
    m_user.click(areaOf(meeting, kAccent, QRect(0, leave.top(), leave.left(), leave.height())).center());
    QVERIFY(waitFor([](const QImage &p) { return !leaveButton(p).isValid(); }, 5000));
    QTest::qWait(1500);
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kMediaMs), qPrintable(output()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 5, qPrintable(output()), kMediaMs);
}

void PenOverlayTest::cleanupTestCase()
{
    screen(QStringLiteral("end"));
    if (m_patternDisplay)
        XCloseDisplay(m_patternDisplay);
    m_program.stop();
    m_receiver.stop();
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(5000))
            m_windowManager.kill();
        m_windowManager.waitForFinished(5000);
    }
}

// "Draw on screen" is the first button of the meeting's row while presenting.
void PenOverlayTest::openOverlay()
{
    QImage seen;
    QVERIFY2(waitFor([](const QImage &p) { return !meetingButtons(p).isEmpty(); }, 10000, &seen), qPrintable(output()));
    m_user.click(meetingButtons(seen).first().center());
    QTRY_VERIFY2_WITH_TIMEOUT(shown(lookAtStack(), kOverlayTitle) && shown(lookAtStack(), kToolsTitle),
                              qPrintable(describe(lookAtStack())), 10000);
    QTest::qWait(500);
}

void PenOverlayTest::pressTool(int tabs)
{
    for (int i = 0; i < tabs; ++i)
        m_user.key(XK_Tab);
    m_user.key(XK_Return);
    for (int i = 0; i < tabs; ++i)
        m_user.key(XK_Tab, XK_Shift_L);
}

QString PenOverlayTest::myUid()
{
    for (const QJsonObject &message : m_receiver.messagesWithSubject(QStringLiteral("connect"))) {
        const QString uid = message.value(QStringLiteral("from")).toString();
        if (!uid.isEmpty())
            return uid;
    }
    return QString();
}

// The program sets the overlay's size and place and keeps it and its tools
// above what the window manager stacks.
void PenOverlayTest::overlayCoversTheScreenAboveEveryWindow()
{
    const Stack stack = lookAtStack();
    screen(QStringLiteral("overlay"));
    QVERIFY(shown(stack, kOverlayTitle));
    QCOMPARE(stack.named.value(kOverlayTitle).geometry, QRect(QPoint(0, 0), kScreen));
    QVERIFY(stack.mapped.size() >= 2);
    QCOMPARE(stack.mapped.at(stack.mapped.size() - 2).id, stack.named.value(kOverlayTitle).id);
    QCOMPARE(stack.mapped.last().id, stack.named.value(kToolsTitle).id);
    const QRect tools = stack.named.value(kToolsTitle).geometry;
    QVERIFY2(tools.top() < 100 && qAbs(tools.center().x() - kScreen.width() / 2) <= 2,
             qPrintable(QStringLiteral("tools at %1,%2 %3x%4").arg(tools.x()).arg(tools.y()).arg(tools.width())
                            .arg(tools.height())));
}

// With no compositing manager (the test's openbox runs none) a transparent
// window would show black: the overlay shows the screen as it was when it
// opened, here and in the shared screen. The pattern window lies beneath the
// overlay, so its stripes on the screen are the overlay's picture of them.
void PenOverlayTest::overlayShowsTheDesktopWithoutCompositor()
{
    QVERIFY(!compositorRuns());
    const Stack stack = lookAtStack();
    QVERIFY2(stack.named.contains(kPatternTitle) && shown(stack, kOverlayTitle), qPrintable(describe(stack)));
    QVERIFY2(stack.named.value(kPatternTitle).stackIndex < stack.named.value(kOverlayTitle).stackIndex,
             qPrintable(describe(stack)));
    const QImage seen = screen(QStringLiteral("frozen-desktop"));
    const QString mismatch = patternMismatch(seen);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The room sees the desktop too, not a black screen.
    QTRY_VERIFY2_WITH_TIMEOUT(patternMismatchAtReceiver(m_receiver.track(QStringLiteral("screen"))).isEmpty(),
                              qPrintable(patternMismatchAtReceiver(m_receiver.track(QStringLiteral("screen")))),
                              kMediaMs);
}

void PenOverlayTest::strokeReachesTheRoom()
{
    const int before = strokesIn(m_receiver.records()).size();
    drag(line(QPoint(400, 500), QPoint(900, 620), 25));
    QTRY_VERIFY2_WITH_TIMEOUT(strokesIn(m_receiver.records()).size() == before + 1, qPrintable(output()), 10000);
    // A second stroke goes too.
    drag(line(QPoint(400, 700), QPoint(900, 700), 25));
    QTRY_VERIFY2_WITH_TIMEOUT(strokesIn(m_receiver.records()).size() == before + 2, qPrintable(output()), 10000);
    const QList<QList<QPoint>> strokes = strokesIn(m_receiver.records());
    const QList<QPoint> first = strokes.at(before);
    QVERIFY(first.size() >= 2);
    QVERIFY2((first.first() - QPoint(400, 500)).manhattanLength() <= 6
                 && (first.last() - QPoint(900, 620)).manhattanLength() <= 6,
             qPrintable(QStringLiteral("from %1,%2 to %3,%4").arg(first.first().x()).arg(first.first().y())
                            .arg(first.last().x()).arg(first.last().y())));
    const QImage drawn = screen(QStringLiteral("stroke"));
    QVERIFY(pixelsNear(drawn, kPen, QRect(600, 520, 100, 80)) > 20);
    QVERIFY(pixelsNear(drawn, kPen, QRect(600, 690, 100, 20)) > 20);
}

void PenOverlayTest::roomStrokeShows()
{
    QVERIFY(m_receiver.sendStroke(line(QPoint(300, 850), QPoint(1500, 850), 10), kRoomPen.name(QColor::HexArgb), 8));
    QImage seen;
    QVERIFY2(waitFor([](const QImage &p) { return pixelsNear(p, kRoomPen, QRect(300, 830, 1200, 40)) > 2000; }, 10000,
                     &seen),
             qPrintable(output()));
    screen(QStringLiteral("room-stroke"));
    // Drawn once, not sent back to the room.
    QTest::qWait(500);
    for (const QList<QPoint> &stroke : strokesIn(m_receiver.records()))
        QVERIFY(stroke.isEmpty() || stroke.first().y() != 850);
}

void PenOverlayTest::clearClearsBothSides()
{
    // Around the strokes only: the desktop beneath the overlay has red
    // buttons of its own (Stop presenting) below them.
    const auto empty = [](const QImage &p) {
        return pixelsNear(p, kPen, QRect(380, 480, 540, 235)) == 0 && pixelsNear(p, kRoomPen, QRect(300, 800, 1300, 100)) == 0;
    };
    QVERIFY(!empty(m_user.look()));
    // Clear, the fourth tool (no Pointer without a compositor): the strokes
    // here go and the room is told.
    pressTool(3);
    QVERIFY2(waitFor(empty, 10000), qPrintable(output()));
    screen(QStringLiteral("cleared"));
    const QString uid = myUid();
    QVERIFY(!uid.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.messagesWithSubject(QStringLiteral("drawing_cleared")).isEmpty(), 10000);
    const QJsonObject cleared = m_receiver.messagesWithSubject(QStringLiteral("drawing_cleared")).last();
    QCOMPARE(cleared.value(QStringLiteral("from")).toString(), uid);
    QCOMPARE(cleared.value(QStringLiteral("body")).toObject().value(QStringLiteral("target")).toString(), uid);

    // The room clears this computer's drawing: both strokes go.
    drag(line(QPoint(400, 500), QPoint(900, 620), 25));
    QVERIFY(m_receiver.sendStroke(line(QPoint(300, 850), QPoint(1500, 850), 10), kRoomPen.name(QColor::HexArgb), 8));
    QVERIFY(waitFor([&](const QImage &p) { return !empty(p); }, 10000));
    QVERIFY(m_receiver.sendMessage({{QStringLiteral("subject"), QStringLiteral("drawing_cleared")},
                                    {QStringLiteral("from"), QStringLiteral("admin-receiver")},
                                    {QStringLiteral("source"), QStringLiteral("admin-receiver")},
                                    {QStringLiteral("to"), QStringLiteral("all")},
                                    {QStringLiteral("body"), QJsonObject{{QStringLiteral("target"), uid}}}}));
    QVERIFY2(waitFor(empty, 10000), qPrintable(output()));
    screen(QStringLiteral("cleared-by-room"));
}

void PenOverlayTest::escapeClosesOverlayAndTools()
{
    m_user.key(XK_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(!shown(lookAtStack(), kOverlayTitle) && !shown(lookAtStack(), kToolsTitle),
                              qPrintable(output()), 10000);
    screen(QStringLiteral("closed"));
    // Opened again, it comes back whole, and Close in its tools takes both away.
    openOverlay();
    QCOMPARE(lookAtStack().named.value(kOverlayTitle).geometry, QRect(QPoint(0, 0), kScreen));
    pressTool(4);
    QTRY_VERIFY2_WITH_TIMEOUT(!shown(lookAtStack(), kOverlayTitle) && !shown(lookAtStack(), kToolsTitle),
                              qPrintable(output()), 10000);
}

// The whiteboard opens from the meeting's row ("Whiteboard", after "Draw on
// screen"); a stroke on it, then each export through its file dialog.
void PenOverlayTest::whiteboardExportsOpen()
{
    QImage seen;
    QVERIFY(waitFor([](const QImage &p) { return meetingButtons(p).size() >= 2; }, 10000, &seen));
    m_user.click(meetingButtons(seen).at(1).center());
    QTRY_VERIFY2_WITH_TIMEOUT(shown(lookAtStack(), QStringLiteral("Whiteboard")), qPrintable(output()), 10000);
    QTest::qWait(1000);
    screen(QStringLiteral("whiteboard"));
    // Its canvas fills the window below the tools: a stroke across its middle.
    const QRect window = lookAtStack().named.value(QStringLiteral("Whiteboard")).geometry;
    QVERIFY(window.width() > 600 && window.height() > 500);
    const QPoint middle = window.center() + QPoint(0, 80);
    drag(line(middle - QPoint(150, 50), middle + QPoint(150, 50), 20));
    const QColor ink(0x1d, 0x27, 0x33);
    const QRect around(middle - QPoint(100, 40), QSize(200, 80));
    const auto strokeShown = [&](const QImage &p) { return pixelsNear(p, ink, around) > 50; };
    QVERIFY(waitFor(strokeShown, 5000));
    // New page (2 Tab presses after Pen) puts the stroke away, Reload page (3) brings it back.
    for (const int tabs : {2, 3}) {
        for (int i = 0; i < tabs; ++i)
            m_user.key(XK_Tab);
        m_user.key(XK_Return);
        for (int i = 0; i < tabs; ++i)
            m_user.key(XK_Tab, XK_Shift_L);
        const bool back = tabs == 3;
        QVERIFY2(waitFor([&](const QImage &p) { return strokeShown(p) == back; }, 5000),
                 back ? "the page did not come back" : "the new page is not empty");
        screen(back ? QStringLiteral("page-reloaded") : QStringLiteral("page-new"));
    }

    // The line under the tools says where each export went: empty until then.
    const QRect resultLine(window.left() + 8, window.top() + 78, 600, 34);
    const auto resultShown = [&resultLine, &ink](const QImage &p) {
        return pixelsNear(p, ink, resultLine) > 30;
    };
    QVERIFY(!resultShown(m_user.look()));
    const QString folder = QStringLiteral(SCREENS_FOLDER);
    const QString pdf = folder + QStringLiteral("/board-export.pdf");
    const QString png = folder + QStringLiteral("/board-export.png");
    QFile::remove(pdf);
    QFile::remove(png);
    // Pen has the keyboard: Export as PDF is 7 Tab presses on, Export as PNG 8.
    const struct { int tabs; QString path; } exports[] = {{7, pdf}, {8, png}};
    for (const auto &target : exports) {
        for (int i = 0; i < target.tabs; ++i)
            m_user.key(XK_Tab);
        m_user.key(XK_Return);
        // The file dialog has the name field: a full path and Enter.
        QTest::qWait(2000);
        screen(QStringLiteral("dialog-") + QFileInfo(target.path).suffix());
        typePath(m_user, target.path);
        m_user.key(XK_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(target.path).size() > 0, qPrintable(output()), 15000);
        QVERIFY2(waitFor(resultShown, 10000), qPrintable(output()));
        screen(QStringLiteral("exported-") + QFileInfo(target.path).suffix());
        for (int i = 0; i < target.tabs; ++i)
            m_user.key(XK_Tab, XK_Shift_L);
    }

    // The PNG is the board with the stroke on it.
    const QImage picture(png);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() > 400 && picture.height() > 300);
    QVERIFY(pixelsNear(picture, ink, picture.rect()) > 50);
    // The PDF is one page.
    QVERIFY(readAll(pdf).startsWith("%PDF"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(15000));
    QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             qPrintable(QString::fromUtf8(info.readAllStandardError())));
    m_user.key(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!shown(lookAtStack(), QStringLiteral("Whiteboard")), 10000);
}

// A room that does not let its participants draw gets no strokes, and its
// own are not shown; the pen still draws here.
void PenOverlayTest::strokesStayHereWhileTheRoomForbidsDrawing()
{
    m_user.click(leaveButton(m_user.look()).center());
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() >= 300 && !leaveButton(p).isValid(); },
                     kJoinMs),
             qPrintable(output()));
    QVERIFY(m_receiver.reset());
    QVERIFY(m_receiver.script(QStringLiteral("connect"), QStringLiteral("connected"),
                              {{QStringLiteral("limitations"), QJsonObject{{QStringLiteral("whiteBoardAllow"), false}}}}));
    joinAndPresent();
    if (QTest::currentTestFailed())
        return;
    openOverlay();
    drag(line(QPoint(400, 500), QPoint(900, 620), 25));
    QVERIFY(waitFor([](const QImage &p) { return pixelsNear(p, kPen, QRect(600, 520, 100, 80)) > 20; }, 10000));
    QVERIFY(m_receiver.sendStroke(line(QPoint(300, 850), QPoint(1500, 850), 10), kRoomPen.name(QColor::HexArgb), 8));
    QTest::qWait(3000);
    const QImage drawn = screen(QStringLiteral("drawing-forbidden"));
    QCOMPARE(pixelsNear(drawn, kRoomPen, QRect(300, 830, 1200, 40)), 0);
    QVERIFY(strokesIn(m_receiver.records()).isEmpty());
    m_user.key(XK_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(!shown(lookAtStack(), kOverlayTitle) && !shown(lookAtStack(), kToolsTitle),
                              qPrintable(describe(lookAtStack())), 10000);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, PenOverlayTest>(argc, argv);
}

#include "PenOverlayTest.moc"
