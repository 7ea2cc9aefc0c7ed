// What the room sends back, and what it may do, as a user meets it in the
// window: the receiver's own screen in the remote-control view (offered only
// to an active teacher) with the pointer arriving in the frame's pixels, the
// presenter's video in the meeting view, the invitation to present, and the
// touch-back state. The stand-in receiver runs on an X server of its own
// whose screen shows a known pattern (red left half, blue right half), so
// the pictures it sends are recognised on this program's screen. Each case
// is checked where it lands (the receiver's messages, records and decoded
// frames) and on the screen (PNGs under screens-received-video/ in the build
// folder).
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>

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
// The receiver's screen: square, so that it is shown with bars on both sides
// in the program's wide view.
const QSize kReceiverScreen(800, 800);
constexpr int kJoinMs = 30000;
constexpr int kMediaMs = 30000;
constexpr int kRemoteControlPacket = 7;
constexpr int kDragStart = 11;
constexpr int kDragEnd = 13;

// The stand-in's X server and the pattern on it, stopped by pid.
class PatternDisplay
{
public:
    ~PatternDisplay()
    {
        if (m_display)
            XCloseDisplay(m_display);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(2000);
        }
    }

    // A named display no other server holds (its lock file in /tmp says so).
    bool start(const QSize &size)
    {
        const int first = 300 + int(QCoreApplication::applicationPid() % 300);
        for (int number = first; number < first + 40; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_name = QStringLiteral(":%1").arg(number);
            m_server.start(QStringLiteral("Xvfb"),
                           {m_name, QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
            if (!m_server.waitForStarted(5000))
                return false;
            if (QTest::qWaitFor([&] { return connect() || m_server.state() == QProcess::NotRunning; }, 10000)
                && m_display)
                return draw(size);
            m_server.kill();
            m_server.waitForFinished(2000);
        }
        return false;
    }

    QString name() const { return m_name; }

private:
    bool connect()
    {
        m_display = XOpenDisplay(m_name.toLatin1().constData());
        return m_display;
    }

    // Two windows the server paints itself (background pixels), kept while
    // this connection lasts.
    bool draw(const QSize &size)
    {
        const auto window = [&](int x, int width, unsigned long pixel) {
            XSetWindowAttributes attributes;
            attributes.override_redirect = True;
            attributes.background_pixel = pixel;
            const Window made = XCreateWindow(m_display, DefaultRootWindow(m_display), x, 0, unsigned(width),
                                              unsigned(size.height()), 0, CopyFromParent, InputOutput,
                                              CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
            XMapRaised(m_display, made);
        };
        window(0, size.width() / 2, 0xff0000);
        window(size.width() / 2, size.width() - size.width() / 2, 0x0000ff);
        XSync(m_display, False);
        return true;
    }

    QProcess m_server;
    QString m_name;
    Display *m_display = nullptr;
};

// Decoded video never keeps a colour exactly: strongly red or blue pixels.
bool patternRed(QRgb p) { return qRed(p) > 215 && qGreen(p) < 60 && qBlue(p) < 60; }
bool patternBlue(QRgb p) { return qBlue(p) > 215 && qRed(p) < 60 && qGreen(p) < 60; }

QRect areaWhere(const QImage &picture, bool (*match)(QRgb), const QRect &within)
{
    QRect found;
    const QRect area = within.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (match(picture.pixel(x, y)))
                found |= QRect(x, y, 2, 2);
        }
    }
    return found;
}

// The receiver's pattern as shown: red beside blue, together a square
// (the frame's shape), at least minWidth wide; null when not there.
QRect shownPattern(const QImage &picture, const QRect &within, int minWidth)
{
    const QRect red = areaWhere(picture, patternRed, within);
    const QRect blue = areaWhere(picture, patternBlue, within);
    if (red.width() < minWidth / 2 || blue.width() < minWidth / 2 || red.right() >= blue.left() + 4)
        return QRect();
    const QRect both = red | blue;
    return qAbs(both.width() - both.height()) <= both.width() / 20 ? both : QRect();
}

// A left-button drag through X: press, hold, move in steps, release.
void drag(const QPoint &from, const QPoint &to)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XTestFakeMotionEvent(display, -1, from.x(), from.y(), 0);
    XSync(display, False);
    QTest::qWait(100);
    XTestFakeButtonEvent(display, 1, True, 0);
    XSync(display, False);
    QTest::qWait(400);
    for (int step = 1; step <= 10; ++step) {
        const QPoint at = from + (to - from) * step / 10;
        XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
        XSync(display, False);
        QTest::qWait(30);
    }
    QTest::qWait(100);
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
    XCloseDisplay(display);
}

struct ControlRecord
{
    int type = 0;
    QSizeF size;
    QList<QPointF> points;
};

// The remote-control records (kind 7) the receiver got, decoded: kind,
// type byte, frame width and height (u64), key code, released flag, payload
// size, then the payload's 16-byte points.
QList<ControlRecord> controlRecords(const QList<QByteArray> &records)
{
    QList<ControlRecord> decoded;
    for (const QByteArray &record : records) {
        if (record.size() < 30 || qFromLittleEndian<qint32>(record.constData()) != kRemoteControlPacket)
            continue;
        ControlRecord packet;
        packet.type = quint8(record.at(4));
        packet.size = QSizeF(qFromLittleEndian<quint64>(record.constData() + 5),
                             qFromLittleEndian<quint64>(record.constData() + 13));
        const int payload = qFromLittleEndian<qint32>(record.constData() + 26);
        for (int at = 30; at + 16 <= 30 + payload && at + 16 <= record.size(); at += 16)
            packet.points << QPointF(qFromLittleEndian<quint64>(record.constData() + at),
                                     qFromLittleEndian<quint64>(record.constData() + at + 8));
        decoded << packet;
    }
    return decoded;
}

// The panel-coloured buttons right of x = left and left of x = right, from
// y = top down, in reading order: the meeting's row of buttons wraps on a
// narrow window, so a button may sit on a second row. A button is counted
// at its first inner line (a run of the panel colour at least minWidth
// wide with no panel pixel on the line above: its border), so the lines
// below its text never count as buttons of their own.
QList<QRect> buttonsIn(const QImage &picture, int left, int right, int top, int height, int minWidth = 40)
{
    const auto panel = [&](int x, int y) { return (picture.pixel(x, y) & 0xffffff) == (kPanel & 0xffffff); };
    QList<QRect> buttons;
    left = qMax(left, 0);
    right = qMin(right, picture.width());
    for (int y = qMax(top, 1); y < picture.height(); ++y) {
        int start = -1;
        for (int x = left; x <= right; ++x) {
            const bool inside = x < right && panel(x, y);
            if (inside && start < 0)
                start = x;
            if (!inside && start >= 0) {
                bool below = false;
                for (int above = start; above < x && !below; ++above)
                    below = panel(above, y - 1);
                if (x - start >= minWidth && !below)
                    buttons.append(QRect(start, y, x - start, height));
                start = -1;
            }
        }
    }
    return buttons;
}

} // namespace

class ReceivedVideoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void remoteControlOfferedToTeachersOnly();
    void remoteControlShowsTheReceiverInFramePixels();
    void meetingViewShowsThePresenter();
    void invitationDeclinedThenAccepted();
    void touchbackToldAndShown();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(QStringLiteral("received-video-") + name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return m_program.waitFor(check, timeoutMs, seen);
    }
    QString output() { return m_program.output() + QStringLiteral("\n--- receiver ---\n") + m_receiver.log().right(3000); }

    static QRect leaveButton(const QImage &p) { return areaOf(p, kDanger, QRect(1100, 600, 820, 480)); }
    static QRect shareButton(const QImage &p)
    {
        const QRect leave = leaveButton(p);
        return leave.isValid() ? areaOf(p, kAccent, QRect(0, leave.top(), leave.left(), leave.height())) : QRect();
    }
    // The panel-coloured buttons after Share, left of Leave, on Share's row
    // and any row it wraps onto.
    static QList<QRect> meetingButtons(const QImage &p)
    {
        const QRect leave = leaveButton(p);
        const QRect share = shareButton(p);
        if (!leave.isValid() || !share.isValid())
            return {};
        QList<QRect> buttons;
        for (const QRect &button : buttonsIn(p, share.left(), leave.left(), leave.top() - 4, leave.height())) {
            if (button.top() > share.bottom() || button.left() > share.right())
                buttons << button;
        }
        return buttons;
    }
    // The meeting's picture area: right of the attendees, above the row of
    // buttons.
    static QRect meetingPicture(const QImage &p)
    {
        const QRect leave = leaveButton(p);
        return leave.isValid() ? QRect(400, 0, leave.right() - 400, leave.top() - 10) : QRect();
    }
    static bool showsRoomControl(const QImage &p) { return areaOf(p, qRgb(0xef, 0x6c, 0x00)).width() > 100; }

    void join(const QJsonObject &limitations);
    void leave();
    QString clientUid();
    void sendToClient(QJsonObject message);
    void makeTeacher();

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    PatternDisplay m_receiverDisplay;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    QRect m_joinButton;
    QRect m_remoteControlButton;
};

void ReceivedVideoTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QProcessEnvironment environment;
    const QString unprepared = CastwellTest::prepareMeetingRoom(m_services, m_pulse, m_program, environment);
    QVERIFY2(unprepared.isEmpty(), qPrintable(unprepared));
    QVERIFY(m_receiverDisplay.start(kReceiverScreen));
    environment.insert(QStringLiteral("DISPLAY"), m_receiverDisplay.name());
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    QVERIFY(m_program.start());
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs), qPrintable(output()));
    m_joinButton = areaOf(screen(QStringLiteral("join")), kAccent);
    const int step = m_joinButton.height() + 12;
    m_user.click(m_joinButton.center() - QPoint(0, 2 * step));
    m_user.type(QStringLiteral("Ada"));
}

void ReceivedVideoTest::cleanup()
{
    if (QTest::currentTestFailed())
        screen(QStringLiteral("failed-") + QString::fromLatin1(QTest::currentTestFunction()));
}

void ReceivedVideoTest::cleanupTestCase()
{
    m_program.stop();
    m_receiver.stop();
}

void ReceivedVideoTest::join(const QJsonObject &limitations)
{
    QVERIFY(m_receiver.reset());
    QVERIFY(m_receiver.script(QStringLiteral("connect"), QStringLiteral("connected"),
                              {{QStringLiteral("limitations"), limitations}}));
    const int step = m_joinButton.height() + 12;
    m_user.click(m_joinButton.center() - QPoint(0, step));
    m_user.key(XK_a, XK_Control_L);
    m_user.type(m_receiver.sessionId());
    m_user.key(XK_Return);
    const bool joined = waitFor([](const QImage &p) { return shareButton(p).isValid(); }, kJoinMs);
    screen(QStringLiteral("joined"));
    QVERIFY2(joined, qPrintable(output()));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kMediaMs);
}

void ReceivedVideoTest::leave()
{
    const QRect button = leaveButton(m_user.look());
    if (button.isValid())
        m_user.click(button.center());
    QVERIFY2(waitFor([](const QImage &p) { return !leaveButton(p).isValid() && areaOf(p, kAccent).width() >= 300; },
                     kJoinMs),
             qPrintable(output()));
}

QString ReceivedVideoTest::clientUid()
{
    const QList<QJsonObject> connects = m_receiver.messagesWithSubject(QStringLiteral("connect"));
    return connects.isEmpty() ? QString() : connects.last().value(QStringLiteral("source")).toString();
}

void ReceivedVideoTest::sendToClient(QJsonObject message)
{
    message.insert(QStringLiteral("from"), QStringLiteral("admin-receiver"));
    message.insert(QStringLiteral("source"), QStringLiteral("admin-receiver"));
    message.insert(QStringLiteral("to"), clientUid());
    QVERIFY(m_receiver.sendMessage(message));
}

void ReceivedVideoTest::makeTeacher()
{
    sendToClient({{QStringLiteral("subject"), QStringLiteral("set-teacher")},
                  {QStringLiteral("target"), clientUid()},
                  {QStringLiteral("teacher"), 3}});
}

// The meeting allows remote control; only once the room makes this computer
// an active teacher is it offered, and then it starts a period at the
// receiver instead of failing at once.
void ReceivedVideoTest::remoteControlOfferedToTeachersOnly()
{
    join({{QStringLiteral("remoteControlAllow"), true}});
    const QImage attendee = screen(QStringLiteral("attendee"));
    const int attendeeButtons = meetingButtons(attendee).size();
    QVERIFY(attendeeButtons > 0);
    QTest::qWait(2000);
    QCOMPARE(meetingButtons(m_user.look()).size(), attendeeButtons);
    QVERIFY(m_receiver.messagesWithSubject(QStringLiteral("begin-remote-control")).isEmpty());

    makeTeacher();
    QImage seen;
    QVERIFY2(waitFor([&](const QImage &p) { return meetingButtons(p).size() == attendeeButtons + 1; }, 10000, &seen),
             qPrintable(output()));
    screen(QStringLiteral("teacher"));
    // The control button is the one that came: the first place where the
    // row differs from the attendee's (across: a row wrapping onto a second
    // one lifts them all).
    const QList<QRect> before = meetingButtons(attendee);
    const QList<QRect> after = meetingButtons(seen);
    int added = 0;
    while (added < before.size() && before.at(added).left() == after.at(added).left()
           && before.at(added).width() == after.at(added).width())
        ++added;
    m_remoteControlButton = after.at(added);
}

// The control button (the one offered to the teacher) opens the view;
// the receiver's screen appears there with bars on its sides, and a drag
// across the picture reaches the receiver in the frame's own pixels.
void ReceivedVideoTest::remoteControlShowsTheReceiverInFramePixels()
{
    QVERIFY(m_remoteControlButton.isValid());
    m_user.click(m_remoteControlButton.center());
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.messagesWithSubject(QStringLiteral("begin-remote-control")).isEmpty(), 10000);

    QImage seen;
    const QRect whole(QPoint(0, 0), kScreen);
    const bool shown = waitFor([&](const QImage &p) { return shownPattern(p, whole, 300).isValid(); }, kMediaMs, &seen);
    screen(QStringLiteral("remote-control"));
    QVERIFY2(shown, qPrintable(output()));
    const QRect picture = shownPattern(seen, whole, 300);
    // The view is wider than the square picture: bars on both sides, none
    // above and below beyond the view's own margins.
    QVERIFY2(picture.left() > 100 && picture.right() < kScreen.width() - 100,
             qPrintable(QStringLiteral("picture at %1,%2 %3x%4")
                            .arg(picture.x()).arg(picture.y()).arg(picture.width()).arg(picture.height())));

    // The pointer only counts once the period is connected (3 s at least).
    QTest::qWait(3500);
    const QPointF from(0.25, 0.3);
    const QPointF to(0.75, 0.6);
    const auto onPicture = [&](const QPointF &fraction) {
        return QPoint(picture.left() + int(fraction.x() * picture.width()),
                      picture.top() + int(fraction.y() * picture.height()));
    };
    drag(onPicture(from), onPicture(to));

    QList<ControlRecord> packets;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            packets = controlRecords(m_receiver.records());
            return std::any_of(packets.cbegin(), packets.cend(), [](const ControlRecord &r) { return r.type == kDragEnd; });
        }(),
        qPrintable(output()), 10000);
    const auto start = std::find_if(packets.cbegin(), packets.cend(), [](const ControlRecord &r) { return r.type == kDragStart; });
    const auto end = std::find_if(packets.cbegin(), packets.cend(), [](const ControlRecord &r) { return r.type == kDragEnd; });
    QVERIFY(start != packets.cend());
    QVERIFY(end->points.size() >= 2);
    // The frame the client was shown: square, as the receiver's screen.
    const QSizeF frame = end->size;
    QVERIFY2(frame.width() > 0 && qAbs(frame.width() - frame.height()) <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    const auto near = [&](const QPointF &point, const QPointF &fraction) {
        const QPointF expected(fraction.x() * frame.width(), fraction.y() * frame.height());
        return qAbs(point.x() - expected.x()) <= frame.width() * 0.02
            && qAbs(point.y() - expected.y()) <= frame.height() * 0.02;
    };
    const auto describe = [&](const QPointF &point) {
        return QStringLiteral("%1,%2 in %3x%4").arg(point.x()).arg(point.y()).arg(frame.width()).arg(frame.height());
    };
    QVERIFY2(near(start->points.first(), from), qPrintable(describe(start->points.first())));
    QVERIFY2(near(end->points.first(), from), qPrintable(describe(end->points.first())));
    QVERIFY2(near(end->points.last(), to), qPrintable(describe(end->points.last())));

    // Stop control: the view closes and the receiver is told.
    const QRect stop = areaOf(m_user.look(), kDanger);
    QVERIFY(stop.isValid());
    m_user.click(stop.center());
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.messagesWithSubject(QStringLiteral("end-remote-control")).isEmpty(), 10000);
    QVERIFY(waitFor([](const QImage &p) { return shareButton(p).isValid(); }, 10000));
}

// Someone else presents: the room forwards the presenter's screen, and the
// meeting view shows it in its picture area.
void ReceivedVideoTest::meetingViewShowsThePresenter()
{
    QVERIFY(m_receiver.script(QStringLiteral("view-active-display"), QStringLiteral("forward")));
    const QString presenter = QStringLiteral("presenter-uid");
    sendToClient({{QStringLiteral("subject"), QStringLiteral("connect")},
                  {QStringLiteral("source"), presenter},
                  {QStringLiteral("body"),
                   QJsonObject{{QStringLiteral("node"),
                                QJsonObject{{QStringLiteral("uid"), presenter},
                                            {QStringLiteral("name"), QStringLiteral("Grace")},
                                            {QStringLiteral("deviceType"), QStringLiteral("desktop")},
                                            {QStringLiteral("deviceOS"), QStringLiteral("linux")},
                                            {QStringLiteral("connection-status"), 2}}}}}});
    QTest::qWait(500);
    sendToClient({{QStringLiteral("subject"), QStringLiteral("active-display")}, {QStringLiteral("target"), presenter}});

    QImage seen;
    const bool shown = waitFor(
        [&](const QImage &p) {
            const QRect area = meetingPicture(p);
            return area.isValid() && shownPattern(p, area, 150).isValid();
        },
        kMediaMs, &seen);
    screen(QStringLiteral("presenter-video"));
    QVERIFY2(shown, qPrintable(output()));
    const QList<QJsonObject> views = m_receiver.messagesWithSubject(QStringLiteral("view-active-display"));
    QVERIFY(!views.isEmpty());
    QCOMPARE(views.last().value(QStringLiteral("view")).toBool(), true);

    // Nobody presents any more: the picture goes.
    sendToClient({{QStringLiteral("subject"), QStringLiteral("active-display")}, {QStringLiteral("target"), QString()}});
    QVERIFY2(waitFor([&](const QImage &p) { return !shownPattern(p, meetingPicture(p), 150).isValid(); }, kMediaMs),
             qPrintable(output()));
    QVERIFY(m_receiver.script(QStringLiteral("view-active-display"), QString()));
}

// The room invites this computer to present: the prompt appears; "Not now"
// tells the room (an active-display-change that does not activate) and
// closes it; a second invitation accepted makes this computer present, its
// screen decoded at the receiver.
void ReceivedVideoTest::invitationDeclinedThenAccepted()
{
    const auto invite = [this] {
        sendToClient({{QStringLiteral("subject"), QStringLiteral("active-display")},
                      {QStringLiteral("target"), clientUid()}});
    };
    // The prompt is modal: the meeting behind it is dimmed (no exact danger
    // colour on Leave, no exact accent on Share), and its Present button is
    // the one control in the accent colour, Not now (panel) right of it.
    const auto present = [](const QImage &p) {
        return leaveButton(p).isValid() ? QRect() : areaOf(p, kAccent);
    };
    const int changesBefore = m_receiver.messagesWithSubject(QStringLiteral("active-display-change")).size();
    invite();
    QImage seen;
    QVERIFY2(waitFor([&](const QImage &p) { return present(p).isValid(); }, 10000, &seen), qPrintable(output()));
    screen(QStringLiteral("invitation"));
    const QRect presentButton = present(seen);
    // Not now sits one spacing right of Present and is a little wider (its
    // white face merges with the dialog's).
    m_user.click(QPoint(presentButton.right() + presentButton.width() * 3 / 4 + 10, presentButton.center().y()));
    QVERIFY(waitFor([&](const QImage &p) { return !present(p).isValid(); }, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("active-display-change")).size()
                                 > changesBefore,
                             10000);
    QCOMPARE(m_receiver.messagesWithSubject(QStringLiteral("active-display-change")).last()
                 .value(QStringLiteral("activate")).toBool(true),
             false);
    QCOMPARE(m_receiver.framesDecoded(QStringLiteral("screen")), 0);

    invite();
    QVERIFY2(waitFor([&](const QImage &p) { return present(p).isValid(); }, 10000, &seen), qPrintable(output()));
    m_user.click(present(seen).center());
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kMediaMs),
             qPrintable(output()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 10, qPrintable(output()), kMediaMs);
    QCOMPARE(m_receiver.messagesWithSubject(QStringLiteral("active-display-change")).last()
                 .value(QStringLiteral("activate")).toBool(),
             true);
    screen(QStringLiteral("presenting"));
}

// The touch-back switch of the settings panel: the topmost checked switch,
// whose track is a run of one neutral dark grey (text is bluish and never
// runs that long); null when none is on.
QRect checkedSwitch(const QImage &p)
{
    const QRect panel = areaOf(p, kPanel);
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        int start = -1;
        for (int x = panel.left(); x <= panel.right() + 1; ++x) {
            const QRgb c = x <= panel.right() ? p.pixel(x, y) : 0xffffffff;
            const bool track = qRed(c) >= 40 && qRed(c) <= 70 && qAbs(qRed(c) - qBlue(c)) < 6
                && qAbs(qRed(c) - qGreen(c)) < 6;
            if (track && start < 0)
                start = x;
            if (!track && start >= 0) {
                if (x - start >= 20)
                    return QRect(start, y, x - start, 10);
                start = -1;
            }
        }
    }
    return QRect();
}

// While this computer presents its primary screen with touch-back on, the
// window says the room may control it; turning touch-back off in the
// settings tells the room at once ("client-info") and takes the notice
// away; on again, both come back.
void ReceivedVideoTest::touchbackToldAndShown()
{
    const QImage presenting = screen(QStringLiteral("touchback-presenting"));
    QVERIFY(showsRoomControl(presenting));
    // Settings: the last of the meeting's buttons, right of the attendees
    // ("Draw on screen" stands in Share's place while presenting).
    const QRect leaveAt = leaveButton(presenting);
    const QList<QRect> row = buttonsIn(presenting, 400, leaveAt.left(), leaveAt.top() - 4, leaveAt.height());
    QVERIFY(!row.isEmpty());
    m_user.click(row.last().center());
    QImage seen;
    QVERIFY(waitFor([](const QImage &p) { return checkedSwitch(p).isValid(); }, 10000, &seen));
    const QRect touchback = checkedSwitch(seen);

    const auto toldTouchback = [this]() -> QJsonValue {
        const QList<QJsonObject> infos = m_receiver.messagesWithSubject(QStringLiteral("client-info"));
        return infos.isEmpty() ? QJsonValue()
                               : infos.last().value(QStringLiteral("body")).toObject().value(QStringLiteral("touchback-control"));
    };
    const int infosBefore = m_receiver.messagesWithSubject(QStringLiteral("client-info")).size();
    m_user.click(touchback.center());
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("client-info")).size() > infosBefore,
                              qPrintable(output()), 10000);
    QCOMPARE(toldTouchback(), QJsonValue(false));
    m_user.key(XK_Escape);
    QVERIFY2(waitFor([](const QImage &p) { return leaveButton(p).isValid() && !showsRoomControl(p); }, 10000),
             qPrintable(output()));
    screen(QStringLiteral("touchback-off"));

    // On again: told, and shown.
    m_user.click(row.last().center());
    QVERIFY(waitFor([](const QImage &p) { return areaOf(p, kPanel).width() > 600; }, 10000));
    const int infosAtOff = m_receiver.messagesWithSubject(QStringLiteral("client-info")).size();
    m_user.click(touchback.center());
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("client-info")).size() > infosAtOff,
                              qPrintable(output()), 10000);
    QCOMPARE(toldTouchback(), QJsonValue(true));
    m_user.key(XK_Escape);
    QVERIFY2(waitFor([](const QImage &p) { return leaveButton(p).isValid() && showsRoomControl(p); }, 10000),
             qPrintable(output()));
    screen(QStringLiteral("touchback-on"));
    leave();
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, ReceivedVideoTest>(argc, argv);
}

#include "ReceivedVideoTest.moc"
