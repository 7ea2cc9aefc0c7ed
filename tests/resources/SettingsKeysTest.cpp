// Settings through the X keyboard on a 1280 x 720 screen, in one start of
// the real program: Tab walks to the last control (Close), which starts
// below the visible part and is scrolled into view; Escape closes Settings
// while a combo box (the language) has the focus, with its list open too
// (the first Escape closes only the list); Escape closes About. Runs in a
// private network namespace with its own X server.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "TestMain.h"

// Last: the X11 headers it brings define names Qt uses.
#include "FrontEndProgram.h"

#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::kAccent;
using CastwellTest::kPanel;

namespace {

const QSize kScreen(1280, 720);
constexpr int kWindowMs = 60000;
constexpr int kStepMs = 15000;
// Settings is the one wide white panel over the join screen.
constexpr int kPanelWidth = 500;

} // namespace

class SettingsKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void settingsThroughTheKeyboard();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(QStringLiteral("keys-") + name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs)
    {
        return m_program.waitFor(check, timeoutMs);
    }
    bool panelShown(const QImage &picture) const { return areaOf(picture, kPanel).width() > kPanelWidth; }
    void openSettings();

    CastwellTest::LoopbackServices m_services;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    QRect m_join;
};

void SettingsKeysTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QVERIFY(m_services.install());
    QVERIFY(m_program.writeConfiguration(m_services.baseUrl()));
    QVERIFY(m_program.start());
}

void SettingsKeysTest::cleanupTestCase()
{
    m_program.stop();
}

void SettingsKeysTest::openSettings()
{
    // The Settings button sits under Join.
    m_user.click(m_join.center() + QPoint(0, m_join.height() + 12));
    QVERIFY2(waitFor([this](const QImage &p) { return panelShown(p); }, kStepMs), qPrintable(m_program.output()));
}

void SettingsKeysTest::settingsThroughTheKeyboard()
{
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kWindowMs),
             qPrintable(m_program.output()));
    m_join = areaOf(screen(QStringLiteral("join")), kAccent);

    // Opened, the language box has the focus: Escape closes Settings.
    openSettings();
    screen(QStringLiteral("settings"));
    m_user.key(XK_Escape);
    QVERIFY2(waitFor([this](const QImage &p) { return !panelShown(p); }, kStepMs), "Escape on the language box");

    // Its list open: the first Escape closes the list, the second Settings.
    openSettings();
    m_user.key(XK_space);
    QTest::qWait(500);
    screen(QStringLiteral("language-list"));
    m_user.key(XK_Escape);
    QTest::qWait(500);
    QVERIFY2(panelShown(screen(QStringLiteral("language-list-closed"))), "the first Escape closed Settings");
    m_user.key(XK_Escape);
    QVERIFY(waitFor([this](const QImage &p) { return !panelShown(p); }, kStepMs));

    // The Close button (the panel's one primary button) is below the fold;
    // Tab reaches it and Settings scrolls it into view.
    openSettings();
    const QRect panel = areaOf(screen(QStringLiteral("settings-top")), kPanel);
    QVERIFY2(!areaOf(screen(QStringLiteral("settings-top")), kAccent, panel).isValid(),
             "Close shows at once: nothing to scroll on this screen");
    bool closeShown = false;
    for (int step = 0; step < 30 && !closeShown; ++step) {
        m_user.key(XK_Tab);
        closeShown = waitFor([&](const QImage &p) { return areaOf(p, kAccent, panel).width() > 40; }, 300);
    }
    screen(QStringLiteral("settings-close-focused"));
    QVERIFY2(closeShown, "Tab never brought Close into view");
    // The control shown is the focused one: Space presses it.
    m_user.key(XK_space);
    QVERIFY2(waitFor([this](const QImage &p) { return !panelShown(p); }, kStepMs), "Close did not have the focus");

    // About (F1) goes on Escape too.
    m_user.key(XK_F1);
    QVERIFY2(waitFor([this](const QImage &p) { return areaOf(p, kPanel).width() > 200; }, kStepMs), "no About box");
    const QRect about = areaOf(screen(QStringLiteral("about")), kPanel);
    m_user.key(XK_Escape);
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kPanel) != about; }, kStepMs), "Escape left About open");
    screen(QStringLiteral("about-closed"));
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, SettingsKeysTest>(argc, argv);
}

#include "SettingsKeysTest.moc"
