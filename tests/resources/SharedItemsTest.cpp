// The meeting's side panels through the window, as a user meets them: the
// attendee list when the room announces a participant twice and then lets
// it go; the shared items (a link opened with the desktop's URL handler, two
// files asked for at once, each landing under its own name with its own
// bytes, then offering its folder; a large upload's progress, and another
// file refused while it goes up); the source picker, whose live thumbnails stop with it and which
// never offers the program's own window. The real program under a private X
// server against a stand-in receiver in its own process; screenshots under
// screens-shared-items/ in the build folder.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

// Last: it brings the X11 headers.
#include "FrontEndProgram.h"
#include "MeetingRoom.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::kAccent;
using CastwellTest::kDanger;
using CastwellTest::kPanel;
using CastwellTest::PulseServer;

namespace {

const QSize kScreen(1920, 1080);
constexpr int kJoinMs = 30000;
constexpr int kWaitMs = 20000;
const QRgb kBackground = qRgb(0xf4, 0xf6, 0xf8);
const QString kReceiverUid = QStringLiteral("admin-receiver");
const QString kForeignTitle = QStringLiteral("lesson notes");

// Bands of the panel colour down one pixel column, at least minHeight tall.
int bandsDown(const QImage &picture, int x, int top, int bottom, int minHeight = 30)
{
    int bands = 0;
    int start = -1;
    for (int y = top; y <= bottom + 1; ++y) {
        const bool panel = y <= bottom && (picture.pixel(x, y) & 0xffffff) == (kPanel & 0xffffff);
        if (panel && start < 0)
            start = y;
        if (!panel && start >= 0) {
            if (y - start >= minHeight)
                ++bands;
            start = -1;
        }
    }
    return bands;
}

// The widest count, over the rows of an area, of runs of one colour between
// minWidth and maxWidth wide: the cells of a grid.
int cellsAcross(const QImage &picture, QRgb colour, const QRect &area, int minWidth, int maxWidth)
{
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int cells = 0;
        int start = -1;
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            const bool inside = x <= area.right() && (picture.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
            if (inside && start < 0)
                start = x;
            if (!inside && start >= 0) {
                if (x - start >= minWidth && x - start <= maxWidth)
                    ++cells;
                start = -1;
            }
        }
        most = std::max(most, cells);
    }
    return most;
}

// The buttons along one pixel row left of a limit: runs of the panel colour.
QList<QRect> buttonsOnRow(const QImage &picture, int y, int height, int right)
{
    QList<QRect> buttons;
    int start = -1;
    for (int x = 0; x <= right; ++x) {
        const bool panel = x < right && (picture.pixel(x, y) & 0xffffff) == (kPanel & 0xffffff);
        if (panel && start < 0)
            start = x;
        if (!panel && start >= 0) {
            if (x - start >= 40)
                buttons.append(QRect(start, y - 4, x - start, height));
            start = -1;
        }
    }
    return buttons;
}

// Red text (the notice colour blended into the panel by its edges).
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

int threadsOf(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The count once it held for a second.
int settledThreadsOf(qint64 pid)
{
    int last = threadsOf(pid);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QTest::qWait(1000);
        const int now = threadsOf(pid);
        if (now == last || waited.elapsed() > kWaitMs)
            return now;
        last = now;
    }
}

// Marks a window as a window manager marks the windows it manages: the
// screen capture offers only those.
void markManaged(Display *display, Window window)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long normal[2] = {1, 0};
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(normal), 2);
    XSync(display, False);
}

// The shown top-level windows whose name is title (a window manager manages
// only those; the toolkit's hidden helper windows bear the program's name
// too).
QList<Window> windowsNamed(Display *display, const QString &title)
{
    QList<Window> found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; ++i) {
        char *name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            XWindowAttributes attributes;
            if (QString::fromUtf8(name) == title && XGetWindowAttributes(display, children[i], &attributes)
                && attributes.map_state == IsViewable)
                found.append(children[i]);
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

QByteArray pattern(int size, char first)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 97) & 0xff);
    bytes[0] = first;
    return bytes;
}

} // namespace

class SharedItemsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void panelsThroughTheWindow();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(QStringLiteral("shared-") + name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return m_program.waitFor(check, timeoutMs, seen);
    }
    QString output() { return m_program.output() + QStringLiteral("\n--- receiver ---\n") + m_receiver.log().right(3000); }
    static QRect leaveButton(const QImage &p) { return areaOf(p, kDanger, QRect(960, 600, 960, 480)); }
    static QRect shareButton(const QImage &p)
    {
        const QRect leave = leaveButton(p);
        return leave.isValid() ? areaOf(p, kAccent, QRect(0, leave.top(), leave.left(), leave.height())) : QRect();
    }
    // The rows of the attendee column: this user's, then one per attendee.
    static int attendeeRows(const QImage &p) { return bandsDown(p, 200, 40, leaveButton(p).top()); }
    bool sendNode(const QString &subject, const QString &uid, const QString &name);

    void join();
    void attendees();
    void sharedItems();
    void uploads();
    void sourcePicker();
    // Opens the shared-items panel from the meeting view; the panel's area.
    QRect openSharedItems();
    // Types a file path into whatever has the keyboard.
    void typePath(const QString &path);

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    QTemporaryDir m_fixtures;
};

void SharedItemsTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QVERIFY(m_fixtures.isValid());
    QProcessEnvironment environment;
    const QString unprepared = CastwellTest::prepareMeetingRoom(m_services, m_pulse, m_program, environment);
    QVERIFY2(unprepared.isEmpty(), qPrintable(unprepared));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));

    // The desktop's URL handler, first on the program's path: it records
    // what it was asked to open.
    const QString handler = m_fixtures.filePath(QStringLiteral("bin/xdg-open"));
    QVERIFY(QDir().mkpath(m_fixtures.filePath(QStringLiteral("bin"))));
    QFile script(handler);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n")
                     .arg(m_fixtures.filePath(QStringLiteral("opened.txt")))
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("PATH"), m_fixtures.filePath(QStringLiteral("bin")) + QLatin1Char(':')
                                             + qEnvironmentVariable("PATH"));
    QVERIFY(m_program.start(extra));
}

void SharedItemsTest::cleanupTestCase()
{
    m_program.stop();
    m_receiver.stop();
}

bool SharedItemsTest::sendNode(const QString &subject, const QString &uid, const QString &name)
{
    QJsonObject message{{"subject", subject}, {"from", kReceiverUid}, {"to", "all"}, {"source", uid}};
    if (subject == QLatin1String("connect")) {
        message.insert("body", QJsonObject{{"node", QJsonObject{{"uid", uid},
                                                                {"name", name},
                                                                {"deviceType", "desktop"},
                                                                {"deviceOS", "linux"},
                                                                {"connection-status", 2}}}});
    }
    return m_receiver.sendMessage(message);
}

QRect SharedItemsTest::openSharedItems()
{
    // "Shared items": the third white button from the row's end (Shared
    // items, Statistics, Settings close the row; what sits between Share and
    // them depends on the meeting).
    const QImage meeting = screen(QStringLiteral("meeting"));
    const QRect share = shareButton(meeting);
    const QList<QRect> row = buttonsOnRow(meeting, share.top() + 6, share.height(), leaveButton(meeting).left());
    QList<QRect> afterShare;
    for (const QRect &button : row) {
        if (button.left() > share.right())
            afterShare << button;
    }
    if (afterShare.size() < 3)
        return QRect();
    const QRect sharedItemsButton = afterShare.at(afterShare.size() - 3);
    m_user.click(sharedItemsButton.center());
    if (!waitFor([](const QImage &p) { return !leaveButton(p).isValid(); }, 5000))
        return QRect();
    QTest::qWait(500);
    return areaOf(m_user.look(), kPanel);
}

void SharedItemsTest::typePath(const QString &path)
{
    for (const QChar c : path) {
        if (c.isLetterOrNumber())
            m_user.type(QString(c));
        else if (c == QLatin1Char('/'))
            m_user.key(XK_slash);
        else if (c == QLatin1Char('.'))
            m_user.key(XK_period);
        else if (c == QLatin1Char('-'))
            m_user.key(XK_minus);
        else if (c == QLatin1Char('_'))
            m_user.key(XK_minus, XK_Shift_L);
    }
}

void SharedItemsTest::join()
{
    QImage seen;
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs, &seen),
             qPrintable(output()));
    const QRect joinButton = areaOf(screen(QStringLiteral("join")), kAccent);
    const int step = joinButton.height() + 12;
    m_user.click(joinButton.center() - QPoint(0, 2 * step));
    m_user.type(QStringLiteral("Ada"));
    m_user.click(joinButton.center() - QPoint(0, step));
    m_user.type(m_receiver.sessionId());
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return shareButton(p).isValid(); }, kJoinMs), qPrintable(output()));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kJoinMs);
}

// Announced twice, one row; one disconnect, no row left behind. This user's
// own row stays throughout.
void SharedItemsTest::attendees()
{
    QVERIFY(waitFor([](const QImage &p) { return attendeeRows(p) == 1; }, kWaitMs));
    QVERIFY(sendNode(QStringLiteral("connect"), QStringLiteral("bo"), QStringLiteral("Bo")));
    QVERIFY(sendNode(QStringLiteral("connect"), QStringLiteral("bo"), QStringLiteral("Bo")));
    QVERIFY(sendNode(QStringLiteral("connect"), QStringLiteral("cy"), QStringLiteral("Cy")));
    QImage seen;
    QVERIFY2(waitFor([](const QImage &p) { return attendeeRows(p) == 3; }, kWaitMs, &seen),
             qPrintable(QString::number(attendeeRows(seen))));
    // A moment later still three: the second announcement made no row.
    QTest::qWait(1000);
    QCOMPARE(attendeeRows(screen(QStringLiteral("attendees-announced-twice"))), 3);

    QVERIFY(sendNode(QStringLiteral("disconnect"), QStringLiteral("bo"), QString()));
    QVERIFY(sendNode(QStringLiteral("disconnect"), QStringLiteral("cy"), QString()));
    QVERIFY2(waitFor([](const QImage &p) { return attendeeRows(p) == 1; }, kWaitMs, &seen),
             qPrintable(QString::number(attendeeRows(seen))));
    QTest::qWait(1000);
    QCOMPARE(attendeeRows(screen(QStringLiteral("attendees-after-disconnect"))), 1);
}

// A link and two files from another participant: the link's Open reaches the
// desktop's handler; both Downloads, asked before either file arrives, land
// under their own names with their own bytes.
void SharedItemsTest::sharedItems()
{
    const QString link = QStringLiteral("https://example.org/lesson?part=2");
    const QStringList names{QStringLiteral("alpha.pdf"), QStringLiteral("beta.pdf")};
    QList<QByteArray> contents{pattern(40000, 'a'), pattern(30000, 'b')};
    QStringList ids;
    QJsonArray items{QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"type", 3},
                                 {"status", 3}, {"name", link}, {"url", link}, {"owner", "Bo"}, {"ownerId", "bo"},
                                 {"sequence", "1"}}};
    for (int i = 0; i < names.size(); ++i) {
        ids << QUuid::createUuid().toString(QUuid::WithoutBraces);
        items.append(QJsonObject{{"id", ids.last()}, {"type", 6}, {"status", 3}, {"name", names.at(i)},
                                 {"owner", "Bo"}, {"ownerId", "bo"}, {"sequence", QString::number(i + 2)},
                                 {"fileSize", contents.at(i).size()}});
    }
    QVERIFY(m_receiver.sendMessage(
        {{"subject", "mediaList"}, {"from", kReceiverUid}, {"to", "all"}, {"mediaList", items}}));

    openSharedItems();
    screen(QStringLiteral("items"));

    // By keyboard: the list, then the link's Open.
    m_user.key(XK_Tab);
    m_user.key(XK_Tab);
    m_user.key(XK_space);
    QFile opened(m_fixtures.filePath(QStringLiteral("opened.txt")));
    QTRY_VERIFY_WITH_TIMEOUT(opened.exists() && opened.size() > 0, kWaitMs);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(opened.readAll()).trimmed(), link);

    // Both Downloads, one right after the other: the panel's rows are one
    // button and a gap tall, the first below the title; Download is the
    // button left of Remove at the right end of a file's row.
    const QRect panel = areaOf(m_user.look(), kPanel);
    QVERIFY(panel.width() > 600);
    constexpr int kFirstRow = 80;
    constexpr int kRowStep = 50;
    constexpr int kDownloadFromRight = 158;
    for (int i = 1; i <= names.size(); ++i)
        m_user.click(QPoint(panel.right() - kDownloadFromRight, panel.top() + kFirstRow + i * kRowStep));
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("downloadMedia")).size(), 2, kWaitMs);
    screen(QStringLiteral("items-downloading"));
    for (int i = 0; i < ids.size(); ++i) {
        const QString offered = m_fixtures.filePath(QStringLiteral("offered-%1.bin").arg(i));
        QFile file(offered);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents.at(i));
        file.close();
        QVERIFY(m_receiver.sendFile(offered, QUuid(ids.at(i))));
    }
    // Each under its own name in the program's media folder (inside the
    // test's own data folder).
    const QString data = CastwellTest::TestEnvironment::current()->processEnvironment().value(
        QStringLiteral("XDG_DATA_HOME"));
    const auto landed = [&data](const QString &name) {
        QDirIterator found(data, {name}, QDir::Files, QDirIterator::Subdirectories);
        return found.hasNext() ? found.next() : QString();
    };
    for (int i = 0; i < names.size(); ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(!landed(names.at(i)).isEmpty(), kWaitMs);
        QFile file(landed(names.at(i)));
        QTRY_COMPARE_WITH_TIMEOUT(file.size(), qint64(contents.at(i).size()), kWaitMs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == contents.at(i), qPrintable(names.at(i)));
    }
    QVERIFY(landed(QStringLiteral("beta_1.pdf")).isEmpty());
    QTest::qWait(500);
    screen(QStringLiteral("items-received"));

    // A received file's row now offers its folder, in the same place.
    opened.close();
    QVERIFY(opened.remove());
    m_user.click(QPoint(panel.right() - kDownloadFromRight, panel.top() + kFirstRow + kRowStep));
    QTRY_VERIFY_WITH_TIMEOUT(opened.exists() && opened.size() > 0, kWaitMs);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl(QString::fromUtf8(opened.readAll()).trimmed()),
             QUrl::fromLocalFile(QFileInfo(landed(names.first())).absolutePath()));
    m_user.key(XK_Escape);
    QVERIFY(waitFor([](const QImage &p) { return leaveButton(p).isValid(); }, 5000));
}

// The picker's thumbnails are captured by threads of their own: more while
// it shows, back to the count before once it closes. Another program's
// window is offered, the program's own is not.
// A large file going up shows how far it got; another file asked for
// meanwhile is refused with the reason, in the panel.
void SharedItemsTest::uploads()
{
    const QString large = m_fixtures.filePath(QStringLiteral("talk.mp4"));
    const QString small = m_fixtures.filePath(QStringLiteral("notes.txt"));
    for (const auto &[path, size] : {std::pair{large, 48 * 1024 * 1024}, std::pair{small, 1000}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(pattern(size, 'u')) == size);
    }
    const QRect panel = openSharedItems();
    QVERIFY(panel.width() > 600);
    // "Share a file": the first button of the panel's bottom row.
    const QPoint shareFile(panel.left() + 76, panel.bottom() - 46);
    const auto chooseFile = [&](const QString &path) {
        m_user.click(shareFile);
        QTest::qWait(2000);
        typePath(path);
        m_user.key(XK_Return);
    };
    chooseFile(large);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("addMedia")).size(), 1, kWaitMs);
    const QJsonObject added = m_receiver.messagesWithSubject(QStringLiteral("addMedia")).first();
    const QString uid = added.value(QStringLiteral("from")).toString();
    const QString id = added.value(QStringLiteral("media")).toObject().value(QStringLiteral("id")).toString();
    QVERIFY(m_receiver.sendMessage({{"subject", "mediaAdded"}, {"from", kReceiverUid}, {"to", uid}, {"mediaId", id}}));

    // The progress bar (the style's dark fill) grows along its row while
    // the file goes up.
    const QRgb fill = qRgb(0x35, 0x36, 0x37);
    QImage seen;
    QVERIFY2(waitFor([&](const QImage &p) {
                 const int shown = CastwellTest::pixelsOf(p, fill, panel);
                 return shown > 40 && areaOf(p, fill, panel).width() < panel.width() * 0.8;
             },
                     kWaitMs, &seen),
             qPrintable(output()));
    m_program.screen(QStringLiteral("shared-upload-progress"));

    // Another file while this one goes up: refused, and the panel says why
    // in red.
    chooseFile(small);
    const bool told = waitFor([&](const QImage &p) { return reddishPixels(p, panel) > 50; }, kWaitMs, &seen);
    m_program.screen(QStringLiteral("shared-another-upload"));
    QVERIFY2(told, qPrintable(output()));
    QCOMPARE(m_receiver.messagesWithSubject(QStringLiteral("addMedia")).size(), 1);
    // Close: the last button of the bottom row (the file dialog took the
    // keyboard from the panel).
    m_user.click(QPoint(panel.right() - 54, panel.bottom() - 46));
    QVERIFY(waitFor([](const QImage &p) { return leaveButton(p).isValid(); }, 5000));
}

void SharedItemsTest::sourcePicker()
{
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const QList<Window> own = windowsNamed(display, QStringLiteral("CastwellApp"));
    QVERIFY(!own.isEmpty());
    for (const Window window : own)
        markManaged(display, window);
    XSetWindowAttributes attributes;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    const Window foreign = XCreateWindow(display, DefaultRootWindow(display), 1400, 100, 300, 200, 0, CopyFromParent,
                                         InputOutput, CopyFromParent, CWBackPixel, &attributes);
    XStoreName(display, foreign, kForeignTitle.toUtf8().constData());
    XMapWindow(display, foreign);
    markManaged(display, foreign);

    const qint64 pid = m_program.process().processId();
    const auto openPicker = [this] {
        m_user.click(shareButton(m_user.look()).center());
        return waitFor([](const QImage &p) { return !leaveButton(p).isValid() && areaOf(p, kPanel).width() > 800; },
                       5000);
    };
    const auto closePicker = [this] {
        m_user.key(XK_Escape);
        return waitFor([](const QImage &p) { return leaveButton(p).isValid(); }, 5000);
    };
    // Once, so that whatever the engine keeps for good is there before counting.
    QVERIFY(openPicker());
    QTest::qWait(3000);
    QVERIFY(closePicker());
    const int before = settledThreadsOf(pid);

    QVERIFY(openPicker());
    QTest::qWait(3000);
    const int during = threadsOf(pid);
    screen(QStringLiteral("picker-screens"));
    // The discovery and at least the screen's and the foreign window's thumbnails.
    QVERIFY2(during >= before + 3, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(during)));

    // The Windows tab: the button right of the chosen (primary) Screens tab.
    const QImage picker = m_user.look();
    const QRect screensTab = areaOf(picker, kAccent, QRect(0, 0, kScreen.width(), kScreen.height() / 3));
    QVERIFY(screensTab.isValid());
    m_user.click(QPoint(screensTab.right() + 60, screensTab.center().y()));
    QTest::qWait(2500);
    const QImage windows = screen(QStringLiteral("picker-windows"));
    const QRect panel = areaOf(windows, kPanel);
    const QRect grid(panel.left(), screensTab.bottom() + 4, panel.width(), 80);
    QCOMPARE(cellsAcross(windows, kBackground, grid, 200, 340), 1);

    QVERIFY(closePicker());
    QTRY_VERIFY2_WITH_TIMEOUT(threadsOf(pid) <= before,
                              qPrintable(QStringLiteral("%1 then %2").arg(before).arg(threadsOf(pid))), kWaitMs);
    QCOMPARE(settledThreadsOf(pid), before);
    XDestroyWindow(display, foreign);
    XCloseDisplay(display);
}

void SharedItemsTest::panelsThroughTheWindow()
{
    join();
    if (QTest::currentTestFailed())
        return;
    attendees();
    if (QTest::currentTestFailed())
        return;
    sharedItems();
    if (QTest::currentTestFailed())
        return;
    // Before the uploads, whose file dialog and sender leave threads that
    // end in their own time.
    sourcePicker();
    if (QTest::currentTestFailed())
        return;
    uploads();
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, SharedItemsTest>(argc, argv);
}

#include "SharedItemsTest.moc"
