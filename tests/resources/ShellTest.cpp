// The program's shell through the window, in one start: an update service
// that cannot be reached and then offers a version (told in Settings, then
// noticed in the main window, its refused download told there too), a proxy typed and applied (the fixture proxy
// sees the program's test request and the result line comes), the About box,
// a second start (the running window comes forward, the refusal box on the
// pointer's screen) and the one name of window and settings file. Runs in
// private network and mount namespaces with its own X server.
#include "FakeProxyServer.h"
#include "LocalHttpServer.h"
#include "LocalTlsTunnel.h"
#include "PrivateDisplay.h"
#include "PrivateNamespaces.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>

// Last: the X11 headers it brings define names Qt uses.
#include "FrontEndProgram.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::FakeProxyServer;
using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;
using CastwellTest::kAccent;
using CastwellTest::kPanel;
using CastwellTest::pixelsOf;

namespace {

const QSize kScreen(1920, 1080);
const QRect kMainMonitor(QPoint(0, 0), kScreen);
constexpr int kWindowMs = 60000;
constexpr int kAnswerMs = 30000;
// A screen change the window makes by itself (a panel opening, closing).
constexpr int kStepMs = 15000;
const QString kName = QStringLiteral("CastwellApp");

// The top-level windows of the X server, bottom first, as the stacking goes.
class Windows
{
public:
    Windows()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~Windows()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isValid() const { return m_display; }

    QList<Window> stacking() const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        QList<Window> windows;
        if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                windows.append(children[i]);
            XFree(children);
        }
        return windows;
    }

    // The viewable top-level window of that process with a title.
    Window of(qint64 pid) const
    {
        for (Window window : stacking()) {
            XWindowAttributes attributes;
            if (processOf(window) == pid && XGetWindowAttributes(m_display, window, &attributes)
                && attributes.map_state == IsViewable && !title(window).isEmpty())
                return window;
        }
        return 0;
    }

    QString title(Window window) const
    {
        return QString::fromUtf8(property(window, "_NET_WM_NAME", XInternAtom(m_display, "UTF8_STRING", False)));
    }

    // WM_CLASS: instance and class, the names the desktop and AT-SPI go by.
    QStringList windowClass(Window window) const
    {
        const QByteArray value = property(window, "WM_CLASS", XA_STRING);
        QStringList parts = QString::fromLatin1(value).split(QLatin1Char('\0'), Qt::SkipEmptyParts);
        return parts;
    }

    QRect geometry(Window window) const
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes))
            return {};
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return QRect(x, y, attributes.width, attributes.height);
    }

    void movePointer(const QPoint &point)
    {
        XWarpPointer(m_display, None, DefaultRootWindow(m_display), 0, 0, 0, 0, point.x(), point.y());
        XSync(m_display, False);
    }

    // What a window manager sends when the user closes that window.
    void close(Window window)
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XSync(m_display, False);
    }

    // Over the whole screen, above everything, as another program's window.
    bool coverScreen()
    {
        XSetWindowAttributes attributes;
        attributes.override_redirect = True;
        m_cover = XCreateWindow(m_display, DefaultRootWindow(m_display), 0, 0, unsigned(kScreen.width()),
                                unsigned(kScreen.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                CWOverrideRedirect, &attributes);
        XMapRaised(m_display, m_cover);
        XSetInputFocus(m_display, m_cover, RevertToParent, CurrentTime);
        XSync(m_display, False);
        return m_cover != 0;
    }
    Window cover() const { return m_cover; }

private:
    qint64 processOf(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        qint64 pid = 0;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data) == Success
            && data && count == 1 && format == 32)
            pid = qint64(*reinterpret_cast<unsigned long *>(data));
        if (data)
            XFree(data);
        return pid;
    }
    QByteArray property(Window window, const char *name, Atom wanted) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        QByteArray value;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, name, False), 0, 1024, False, wanted, &type,
                               &format, &count, &after, &data) == Success
            && data)
            value = QByteArray(reinterpret_cast<const char *>(data), int(count));
        if (data)
            XFree(data);
        return value;
    }

    Display *m_display = nullptr;
    Window m_cover = 0;
};

// The system store, replaced (in this mount namespace only) by one holding
// the given certificates, each as a PEM file and under its OpenSSL subject
// hash: the program then trusts the test's services as it would real ones.
bool trustOnly(const QList<QSslCertificate> &certificates, const QString &folder)
{
    for (int i = 0; i < certificates.size(); ++i) {
        const QString pem = folder + QStringLiteral("/castwell-test-%1.pem").arg(i);
        QFile file(pem);
        if (!file.open(QIODevice::WriteOnly) || file.write(certificates.at(i).toPem()) <= 0)
            return false;
        file.close();
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-noout"),
                                                  QStringLiteral("-subject_hash"), QStringLiteral("-in"), pem});
        if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0)
            return false;
        const QString hash = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
        if (!QFile::copy(pem, folder + QLatin1Char('/') + hash + QStringLiteral(".0")))
            return false;
    }
    return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, QStringLiteral("/etc/ssl/certs")})
        == 0;
}

// Where text in the danger colour is: anti-aliased glyphs come in shades of
// it, so any clearly red pixel counts.
// The network-check address answers wherever the fixture serves it.
HttpResponse netCheckAnswer(const HttpRequest &request)
{
    if (request.path == QLatin1String("/favicon.ico"))
        return HttpResponse::text(200, "icon");
    return HttpResponse::text(404, "none");
}

QRect redTextArea(const QImage &picture, const QRect &within)
{
    const QRect area = within.intersected(picture.rect());
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qRed(line[x]) - qGreen(line[x]) > 80 && qRed(line[x]) - qBlue(line[x]) > 80)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shellThroughTheWindow();
    void cleanupTestCase();

private:
    void updateServiceUnreachableIsTold();
    void proxyTypedIsAppliedAndTold();
    void updateOfferIsNoticedOutsideSettings();
    void aboutShowsItself();
    void secondStartBringsTheWindowForward();
    void oneNameForWindowAndSettings();

    QString output() const { return m_program.output(); }
    QImage screen(const QString &name) { return m_program.screen(name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs)
    {
        return m_program.waitFor(check, timeoutMs);
    }
    void typeAddress(const QString &text)
    {
        for (const QChar c : text)
            m_user.key(c == QLatin1Char('.') ? XK_period : XStringToKeysym(QString(c).toLatin1().constData()));
    }

    quint16 m_updatePort = 0;
    CastwellTest::LocalHttpServer m_updates;
    std::unique_ptr<CastwellTest::LocalTlsTunnel> m_tunnel;
    // The network-check host the proxy test asks for, behind the fixture proxy.
    std::unique_ptr<CastwellTest::LocalTlsTunnel> m_netCheck;
    QTemporaryDir m_store;
    FakeProxyServer m_proxy{FakeProxyServer::Protocol::Http};
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    Windows m_windows;
    QRect m_join;
    QRect m_updateStatus;
};

void ShellTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QVERIFY(m_windows.isValid());
    QVERIFY(m_proxy.listen());
    // Every service of the program behind HTTPS at a port where nothing
    // listens yet (the tunnel's, closed): the service cannot be reached.
    QVERIFY(m_updates.listen());
    m_updates.setFallback([](const HttpRequest &request) { return netCheckAnswer(request); });
    m_tunnel = std::make_unique<CastwellTest::LocalTlsTunnel>(m_updates.port());
    QVERIFY(m_tunnel->start());
    m_updatePort = m_tunnel->serverPort();
    const QString baseUrl = m_tunnel->baseUrl();
    m_tunnel->close();
    m_netCheck = std::make_unique<CastwellTest::LocalTlsTunnel>(m_updates.port());
    QVERIFY(m_netCheck->start(QStringLiteral("netcheck.kavora.example")));
    m_proxy.tunnel(QStringLiteral("netcheck.kavora.example"), m_netCheck->serverPort());
    QVERIFY(m_store.isValid());
    QVERIFY(trustOnly({m_tunnel->certificate(), m_netCheck->certificate()}, m_store.path()));
    QVERIFY(m_program.writeConfiguration(baseUrl));
    QVERIFY(m_program.start());
}

void ShellTest::cleanupTestCase()
{
    m_program.stop();
}

void ShellTest::shellThroughTheWindow()
{
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent, kMainMonitor).width() > 200; }, kWindowMs),
             qPrintable(output()));
    m_join = areaOf(screen(QStringLiteral("shell-join")), kAccent, kMainMonitor);

    // Each step starts where the one before left the window.
    for (void (ShellTest::*step)() : {&ShellTest::updateServiceUnreachableIsTold, &ShellTest::proxyTypedIsAppliedAndTold,
                                       &ShellTest::updateOfferIsNoticedOutsideSettings, &ShellTest::aboutShowsItself,
                                       &ShellTest::secondStartBringsTheWindowForward,
                                       &ShellTest::oneNameForWindowAndSettings}) {
        (this->*step)();
        if (QTest::currentTestFailed())
            return;
    }
}

// The check at start-up found no service: Settings says so, in red.
void ShellTest::updateServiceUnreachableIsTold()
{
    const QPoint settingsButton = m_join.center() + QPoint(0, m_join.height() + 12);
    m_user.click(settingsButton);
    QVERIFY(waitFor([&](const QImage &p) { return areaOf(p, kPanel, kMainMonitor).width() > 600; }, kStepMs));
    screen(QStringLiteral("shell-settings"));
    QVERIFY2(waitFor([](const QImage &p) { return redTextArea(p, kMainMonitor).isValid(); }, kAnswerMs),
             qPrintable(output()));
    m_updateStatus = redTextArea(screen(QStringLiteral("shell-update-unreachable")), kMainMonitor);
}

// HTTP proxy chosen and typed from the keyboard: Apply has the program test
// it through the typed address and port (the fixture proxy tunnels the
// network-check host to the test's server), stores it and says so above the
// updates' line, not in red.
void ShellTest::proxyTypedIsAppliedAndTold()
{
    m_user.key(XK_Tab); // the language box has the focus; next the proxy kind
    m_user.key(XK_Down); // "HTTP proxy"
    m_user.key(XK_Tab);
    typeAddress(m_proxy.address());
    m_user.key(XK_Tab);
    typeAddress(QString::number(m_proxy.port()));
    m_user.key(XK_Tab); // user name
    m_user.key(XK_Tab); // password
    m_user.key(XK_Tab); // Apply proxy
    screen(QStringLiteral("shell-proxy-typed"));
    m_user.key(XK_Return);

    QTRY_VERIFY2_WITH_TIMEOUT(!m_proxy.requests().isEmpty(), qPrintable(output()), kAnswerMs);
    QCOMPARE(m_proxy.requests().first().method, QStringLiteral("CONNECT"));
    QCOMPARE(m_proxy.requests().first().host, QStringLiteral("netcheck.kavora.example"));
    const QString settingsPath = qEnvironmentVariable("XDG_CONFIG_HOME")
        + QStringLiteral("/" ORGANISATION_FOLDER "/") + kName + QStringLiteral(".conf");
    const auto stored = [&](const char *key) { return QSettings(settingsPath, QSettings::NativeFormat).value(QLatin1String(key)); };
    // The program writes the keys one by one: read once all of them are there.
    QTRY_VERIFY_WITH_TIMEOUT(stored("proxy-type").toInt() == 1 && stored("proxy-ip").toString() == m_proxy.address()
                                 && stored("proxy-port").toString() == QString::number(m_proxy.port()),
                             kAnswerMs);
    // The result line came below the Apply button, not in red: the only red
    // text is still the updates' line, pushed down by it.
    QVERIFY(waitFor([&](const QImage &p) { return redTextArea(p, kMainMonitor).top() > m_updateStatus.top() + 20; },
                    kStepMs));
    const QImage result = screen(QStringLiteral("shell-proxy-result"));
    QCOMPARE(redTextArea(result, kMainMonitor).size(), m_updateStatus.size());
    QVERIFY(m_updates.requestCount(QStringLiteral("/favicon.ico")) >= 1);
}

// The service comes up and offers 2.36.0: Check finds it, and once Settings
// is closed the main window still shows it, with its own Install button at
// the top; a refused download is told there.
void ShellTest::updateOfferIsNoticedOutsideSettings()
{
    // The installer itself is refused (403).
    const QString installerUrl = QStringLiteral("https://127.0.0.1:%1/files/installer").arg(m_updatePort);
    m_updates.setFallback([installerUrl](const HttpRequest &request) {
        if (request.path == QLatin1String("/files/installer"))
            return HttpResponse::text(403, "{\"message\":\"not for you\"}");
        if (!request.path.endsWith(QLatin1String("/update/info")))
            return netCheckAnswer(request);
        return HttpResponse::json(200, QJsonDocument(QJsonObject{
                                           {QStringLiteral("downloadUrl"), installerUrl},
                                           {QStringLiteral("downloadSize"), 100},
                                           {QStringLiteral("md5Sum"), QStringLiteral("00000000000000000000000000000000")},
                                           {QStringLiteral("appVersionCode"), 3600},
                                           {QStringLiteral("appVersionTag"), QStringLiteral("2.36.0")},
                                           {QStringLiteral("updateMethod"), QStringLiteral("installer")},
                                           {QStringLiteral("releaseNotes"), QStringLiteral("Faster sharing")},
                                           {QStringLiteral("forced"), false}}));
    });
    QVERIFY(m_tunnel->listen(QHostAddress::LocalHost, m_updatePort));
    const QRect topBand(kMainMonitor.left(), 0, kMainMonitor.width(), 90);
    QVERIFY(!areaOf(m_user.look(), kAccent, topBand).isValid());

    m_user.key(XK_Tab); // About…
    m_user.key(XK_Tab); // Check for updates
    m_user.key(XK_Return);
    QTRY_VERIFY2_WITH_TIMEOUT(!m_updates.requests().isEmpty(), qPrintable(output()), kAnswerMs);
    m_user.key(XK_Escape);
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kAccent, topBand).isValid(); }, kAnswerMs),
             qPrintable(output()));
    const QImage notice = screen(QStringLiteral("shell-update-notice"));
    // The join panel below it is still there.
    QVERIFY(areaOf(notice, kAccent, m_join.adjusted(-4, -4, 4, 4)).width() >= m_join.width() - 8);

    // Install from the band: the service refuses the installer, and the band says so.
    QVERIFY(!redTextArea(notice, topBand).isValid());
    m_user.click(areaOf(notice, kAccent, topBand).center());
    QTRY_VERIFY2_WITH_TIMEOUT(m_updates.requestCount(QStringLiteral("/files/installer")) == 1, qPrintable(output()),
                              kAnswerMs);
    QVERIFY2(waitFor([&](const QImage &p) { return redTextArea(p, topBand).isValid(); }, kAnswerMs), qPrintable(output()));
    screen(QStringLiteral("shell-download-refused"));
}

// F1: a box over the window with its primary Close button; Escape closes it.
void ShellTest::aboutShowsItself()
{
    m_user.key(XK_F1);
    const QRect middle = m_join.adjusted(-300, -300, 300, 300);
    QVERIFY2(waitFor([&](const QImage &p) { return pixelsOf(p, kPanel, m_join) > 0.9 * m_join.width() * m_join.height(); },
                     kStepMs),
             qPrintable(output()));
    const QImage about = screen(QStringLiteral("shell-about"));
    QVERIFY(areaOf(about, kAccent, middle).isValid());
    m_user.key(XK_Escape);
    QVERIFY(waitFor([&](const QImage &p) { return areaOf(p, kAccent, m_join.adjusted(-4, -4, 4, 4)).width() >= m_join.width() - 8; },
                    kStepMs));
}

// Another program's window covers the screen and has the keyboard; the user
// starts the program again with the pointer in a corner of the screen.
void ShellTest::secondStartBringsTheWindowForward()
{
    const qint64 firstPid = m_program.process().processId();
    const Window main = m_windows.of(firstPid);
    QVERIFY(main != 0);
    QVERIFY(m_windows.coverScreen());
    QTRY_VERIFY_WITH_TIMEOUT(m_windows.stacking().indexOf(m_windows.cover()) > m_windows.stacking().indexOf(main), kStepMs);
    // Far from the window's middle, where a box of its own would stand.
    m_windows.movePointer(QPoint(kScreen.width() - 40, kScreen.height() - 40));

    QProcess second;
    second.setProcessEnvironment(m_program.process().processEnvironment());
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(CASTWELL_APP_PATH), QStringList());
    QVERIFY(second.waitForStarted(10000));

    QTRY_VERIFY2_WITH_TIMEOUT(m_windows.stacking().indexOf(main) > m_windows.stacking().indexOf(m_windows.cover()),
                              qPrintable(output()), kAnswerMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_windows.of(second.processId()) != 0, kAnswerMs);
    const Window box = m_windows.of(second.processId());
    screen(QStringLiteral("shell-second-start"));
    QCOMPARE(m_windows.title(box), kName);
    const QRect boxGeometry = m_windows.geometry(box);
    // In the middle of the screen under the pointer (Qt sees this X server's
    // monitors as one screen, so the middle of the whole).
    QVERIFY2(qAbs(boxGeometry.center().x() - kScreen.width() / 2) < 10
                 && qAbs(boxGeometry.center().y() - kScreen.height() / 2) < 10, qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                                                .arg(boxGeometry.x()).arg(boxGeometry.y())
                                                                .arg(boxGeometry.width()).arg(boxGeometry.height())));

    m_windows.close(box);
    QVERIFY(second.waitForFinished(kAnswerMs));
    QCOMPARE(second.exitCode(), 255);
    // The running window still stands above the other program's. (Who has
    // the keyboard then is the window manager's to decide; this X server
    // has none.)
    QVERIFY(m_windows.stacking().indexOf(main) > m_windows.stacking().indexOf(m_windows.cover()));
    QVERIFY(m_program.process().state() == QProcess::Running);
}

// The window, its class (what the desktop and AT-SPI name it by) and the
// user settings file all say the application's name.
void ShellTest::oneNameForWindowAndSettings()
{
    const Window main = m_windows.of(m_program.process().processId());
    QCOMPARE(m_windows.title(main), kName);
    QVERIFY2(m_windows.windowClass(main).contains(kName), qPrintable(m_windows.windowClass(main).join(QLatin1Char(','))));
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/" ORGANISATION_FOLDER "/");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + kName + QStringLiteral(".conf")), kStepMs);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("TessaroApp.conf")));
    QVERIFY(m_user.closeWindow(kName));
    QVERIFY2(m_program.process().waitForFinished(kAnswerMs), qPrintable(output()));
    QCOMPARE(m_program.process().exitCode(), 0);
}

int main(int argc, char *argv[])
{
    // A private network (loopback only) and mount namespace: the system
    // store can be replaced for this test and the programs it starts.
    CastwellTest::reenterInNamespaces(argv, "CASTWELL_PRIVATE_NETWORK", "-rnm", "ip link set lo up");
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), kMainMonitor, true}});
    return CastwellTest::runTest<QGuiApplication, ShellTest>(argc, argv);
}

#include "ShellTest.moc"
