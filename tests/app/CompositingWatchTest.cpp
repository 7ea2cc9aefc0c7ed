// The compositing manager's coming and going, on a private X server: a
// client of our own takes and gives up the screen's _NET_WM_CM_S0 selection
// as a compositor does.
#include "CompositingWatch.h"
#include "TestMain.h"
#include "XvfbServer.h"

#include <QSignalSpy>
#include <QTest>

// Last: the X11 headers define macros that clash with Qt's names.
#include <X11/Xlib.h>

using orvel::CompositingWatch;

namespace {

// Owns the selection for as long as it lives, through its own connection.
class FakeCompositor
{
public:
    FakeCompositor()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(m_display, XInternAtom(m_display, "_NET_WM_CM_S0", False), m_window, CurrentTime);
        XSync(m_display, False);
    }
    ~FakeCompositor() { quit(); }

    bool owns() const
    {
        return m_display
            && XGetSelectionOwner(m_display, XInternAtom(m_display, "_NET_WM_CM_S0", False)) == m_window;
    }
    // As when the compositor exits: its connection closes and the selection goes with it.
    void quit()
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
    }

private:
    Display *m_display = nullptr;
    Window m_window = 0;
};

} // namespace

class CompositingWatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheSelectionOwner();
};

void CompositingWatchTest::followsTheSelectionOwner()
{
    CompositingWatch watch;
    watch.setWatching(true);
    QSignalSpy changed(&watch, &CompositingWatch::compositingChanged);
    QVERIFY(!watch.compositing());

    FakeCompositor compositor;
    QVERIFY(compositor.owns());
    // Asked at once, it knows without waiting for its next look.
    watch.check();
    QVERIFY(watch.compositing());
    QCOMPARE(changed.count(), 1);
    // Looking again at an unchanged owner tells nobody.
    watch.check();
    QCOMPARE(changed.count(), 1);

    // Noticed by itself when the compositor goes, and when one comes back.
    compositor.quit();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.compositing(), 10 * CompositingWatch::checkIntervalMs);
    QCOMPARE(changed.count(), 2);
    FakeCompositor another;
    QVERIFY(another.owns());
    QTRY_VERIFY_WITH_TIMEOUT(watch.compositing(), 10 * CompositingWatch::checkIntervalMs);
    QCOMPARE(changed.count(), 3);
}

int main(int argc, char *argv[])
{
    CastwellTest::startXvfb({"-screen", "0", "640x480x24"});
    qputenv("QT_QPA_PLATFORM", "xcb");
    return CastwellTest::runTest<QGuiApplication, CompositingWatchTest>(argc, argv);
}

#include "CompositingWatchTest.moc"
