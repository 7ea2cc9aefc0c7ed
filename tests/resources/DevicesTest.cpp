// The devices through the window, as a user meets them: the real program
// under a private X server, driven by X keyboard and pointer events, with a
// private PulseAudio server holding three sinks (the default "Desk speaker",
// a "Headset", and the sink the stand-in receiver plays into) and a
// microphone that is a 880 Hz sine source, while a 440 Hz tone plays into
// the default sink. The devices page lists them and the speaker chosen there
// is the one the program mutes while the computer's sound is shared (and
// unmutes after); the computer's sound, from the source dialog's box and the
// presenting toolbar's button, and the microphone reach the receiver, told
// apart by their pitch there. A chosen speaker that goes away gives way to
// the default, and the page says so. This machine has no camera: the camera
// controls say so and do not switch on. Runs in a private network namespace.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include "FrontEndProgram.h"

#include <QElapsedTimer>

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
constexpr int kMediaMs = 60000;
constexpr double kToneHz = 440;
constexpr double kMicrophoneHz = 880;
// Opus and the zero-crossing count keep a tone's pitch within a few hertz.
constexpr double kPitchTolerance = 30;
constexpr double kSoundEnergy = 0.02;
// Before the ten-second tone ends.
constexpr int kToneReplayMs = 8000;
// The speaker switch follows the sharing at once; generous for a loaded
// machine.
constexpr int kSpeakerMs = 15000;

// Pixels of red text (anti-aliased, so not of the exact danger colour, and
// redder than the coloured fringes of dark text) in
// the area above the camera's red button, over the page's lists.
int redTextAbove(const QImage &picture, const QRect &button)
{
    const QRect area = QRect(button.left(), button.top() - 220, 700, 215).intersected(picture.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            count += pixel.red() > 170 && pixel.green() < 80 && pixel.blue() < 80;
        }
    }
    return count;
}

} // namespace

class DevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void devicesPageListsAndChoosesTheSpeaker();
    void computerSoundReachesTheReceiverWithTheSpeakerMuted();
    void microphoneReachesTheReceiver();
    void cameraOnWithoutCameraDoesNotSwitch();
    void lostSpeakerGivesWayToTheDefault();
    void cleanupTestCase();

private:
    QImage screen(const QString &name) { return m_program.screen(name); }
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return m_program.waitFor(check, timeoutMs, seen);
    }
    QString output(int characters = 6000) const { return m_program.output(characters); }
    // All the program wrote (its calls' negotiation is long).
    QString wholeOutput() const { return m_program.output(1 << 26); }
    bool sinkMuted(const QString &sink) const
    {
        return m_pulse.pactl({QStringLiteral("get-sink-mute"), sink}).contains(QLatin1String("yes"));
    }
    // The tone lasts ten seconds: each check of the computer's sound plays
    // it afresh into the default sink.
    bool playTone() { return m_pulse.startTone(QStringLiteral("speaker")); }
    // Whether the tone reaches the receiver on the computer-sound track
    // within the time: the sharing may take longer to start than the tone
    // lasts on a loaded machine, so it is played afresh while waiting.
    bool toneReaches(int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        QElapsedTimer played;
        played.start();
        while (!hasPitch(QStringLiteral("audioloopback"), kToneHz)) {
            if (waited.elapsed() > timeoutMs)
                return false;
            if (played.elapsed() > kToneReplayMs) {
                if (!playTone())
                    return false;
                played.restart();
            }
            QTest::qWait(100);
        }
        return true;
    }
    bool hasPitch(const QString &track, double hz)
    {
        return m_receiver.audioEnergy(track) > kSoundEnergy
            && qAbs(m_receiver.audioFrequency(track) - hz) < kPitchTolerance;
    }
    QString figures(const QString &track)
    {
        return QString::fromUtf8(QJsonDocument(m_receiver.track(track)).toJson(QJsonDocument::Compact));
    }
    // The settings, then their devices page (Alt+D), with the microphone
    // list under the keyboard.
    void openDevicesPage(const QPoint &settingsButton);

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    QRect m_join;
    QRect m_cameraMissing;
    int m_headsetModule = -1;
};

void DevicesTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QVERIFY(CastwellTest::addCallsLink());
    QVERIFY(m_services.install());
    QVERIFY(m_program.writeConfiguration(m_services.baseUrl()));
    QVERIFY2(m_pulse.start({PulseServer::nullSink(QStringLiteral("speaker"), QStringLiteral("Desk_speaker")),
                            PulseServer::nullSink(QStringLiteral("headset"), QStringLiteral("Headset")),
                            PulseServer::nullSink(QStringLiteral("receiverout"), QStringLiteral("Room_display_out")),
                            QStringLiteral("module-sine-source source_name=microphone rate=48000 frequency=880 "
                                           "source_properties=device.description=Sine_microphone")}),
             qPrintable(m_pulse.error()));
    // The headset's module, to take it away later.
    const QStringList modules = m_pulse.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
                                    .split(QLatin1Char('\n'));
    for (const QString &line : modules) {
        if (line.contains(QLatin1String("sink_name=headset")))
            m_headsetModule = line.section(QLatin1Char('\t'), 0, 0).toInt();
    }
    QVERIFY(m_headsetModule > 0);
    QVERIFY(!m_pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull());
    QVERIFY(!m_pulse.pactl({QStringLiteral("set-default-source"), QStringLiteral("microphone")}).isNull());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("receiverout"));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    QVERIFY(m_program.start());

    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs), qPrintable(output()));
    m_join = areaOf(screen(QStringLiteral("devices-join")), kAccent);
    QVERIFY(m_join.width() >= 300);
}

void DevicesTest::cleanupTestCase()
{
    m_pulse.stopTone();
    m_program.stop();
    m_receiver.stop();
}

void DevicesTest::openDevicesPage(const QPoint &settingsButton)
{
    m_user.click(settingsButton);
    QVERIFY(waitFor([](const QImage &p) { return areaOf(p, kPanel).width() > 600; }, 5000));
    QTest::qWait(300);
    m_user.key(XK_d, XK_Alt_L);
    // Without a camera the page shows its camera button in the danger colour.
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kDanger).isValid(); }, 5000), qPrintable(output()));
    QTest::qWait(300);
}

void DevicesTest::devicesPageListsAndChoosesTheSpeaker()
{
    const int step = m_join.height() + 12;
    openDevicesPage(m_join.center() + QPoint(0, step));
    const QImage page = screen(QStringLiteral("devices-page"));
    // Without a camera its button says so, in the danger colour.
    m_cameraMissing = areaOf(page, kDanger);
    QVERIFY(m_cameraMissing.height() >= 30 && m_cameraMissing.height() <= 60);
    // No notice of a lost device.
    QCOMPARE(redTextAbove(page, m_cameraMissing), 0);

    // The speaker list: the default first (in the server's order), the
    // headset next; Down chooses it at once.
    m_user.key(XK_Tab);
    m_user.key(XK_space);
    QTest::qWait(700);
    screen(QStringLiteral("devices-speakers"));
    m_user.key(XK_Escape);
    QTest::qWait(300);
    m_user.key(XK_Down);
    QTest::qWait(500);
    screen(QStringLiteral("devices-headset-chosen"));
    // The choice is in force at once: the program's speaker switch now
    // acts on the headset (seen below while the sound is shared); nothing
    // muted yet.
    QVERIFY(!sinkMuted(QStringLiteral("headset")));
    QVERIFY(!sinkMuted(QStringLiteral("speaker")));

    m_user.key(XK_Escape);
    QTest::qWait(300);
    m_user.key(XK_Escape);
    QVERIFY(waitFor([&](const QImage &p) { return areaOf(p, kAccent) == m_join; }, 5000));
}

void DevicesTest::computerSoundReachesTheReceiverWithTheSpeakerMuted()
{
    const int step = m_join.height() + 12;
    m_user.click(m_join.center() - QPoint(0, 2 * step));
    m_user.type(QStringLiteral("Ada"));
    m_user.click(m_join.center() - QPoint(0, step));
    m_user.type(m_receiver.sessionId());
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kDanger, QRect(960, 600, 960, 480)).isValid(); }, kJoinMs),
             qPrintable(output() + m_receiver.log().right(3000)));
    QTest::qWait(500);

    // Share: the source dialog; below the screens, "Share computer sound"
    // (Tab from the screens, Space ticks it), then back to the first screen
    // and present it.
    m_user.key(XK_Return);
    QVERIFY(waitFor([](const QImage &p) { return areaOf(p, kPanel).width() > 800; }, 5000));
    QTest::qWait(1500);
    m_user.key(XK_Tab);
    m_user.key(XK_space);
    QTest::qWait(300);
    screen(QStringLiteral("devices-share-sound"));
    m_user.key(XK_Tab, XK_Shift_L);
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kMediaMs), qPrintable(output()));

    // The tone played into the default sink reaches the receiver on the
    // computer-sound track; the chosen speaker (the headset) is muted
    // meanwhile, the default sink (which the sound is taken from) is not.
    // The tone starts now, with the sharing under way: its stream changes
    // the default sink, which the sound server reports to the program, and
    // that must not bring the muted speaker back.
    QVERIFY(playTone());
    QVERIFY2(toneReaches(kMediaMs), qPrintable(figures(QStringLiteral("audioloopback")) + output()));
    QTRY_VERIFY2_WITH_TIMEOUT(sinkMuted(QStringLiteral("headset")), qPrintable(output()), kSpeakerMs);
    QVERIFY(!sinkMuted(QStringLiteral("speaker")));
    screen(QStringLiteral("devices-presenting-with-sound"));
    QVERIFY(sinkMuted(QStringLiteral("headset")));

    // The toolbar's computer-sound switch (Tab from Stop): off, the track
    // goes quiet and the speaker is back; on again, both as before.
    m_user.key(XK_Tab);
    m_user.key(XK_Return);
    QTRY_VERIFY2_WITH_TIMEOUT(!sinkMuted(QStringLiteral("headset")), qPrintable(output()), kSpeakerMs);
    QTRY_VERIFY2_WITH_TIMEOUT(!m_receiver.track(QStringLiteral("audioloopback")).value(QStringLiteral("active")).toBool()
                                  || m_receiver.audioEnergy(QStringLiteral("audioloopback")) < kSoundEnergy / 4,
                              qPrintable(figures(QStringLiteral("audioloopback"))), kMediaMs);
    QVERIFY(playTone());
    m_user.key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(sinkMuted(QStringLiteral("headset")), kMediaMs);
    QVERIFY2(toneReaches(kMediaMs), qPrintable(figures(QStringLiteral("audioloopback"))));
    QVERIFY(sinkMuted(QStringLiteral("headset")));
    m_user.key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!sinkMuted(QStringLiteral("headset")), kSpeakerMs);
    m_pulse.stopTone();
}

void DevicesTest::microphoneReachesTheReceiver()
{
    // The meeting's microphone switch, next after the computer-sound switch.
    m_user.key(XK_Tab);
    m_user.key(XK_Return);
    QTRY_VERIFY2_WITH_TIMEOUT(hasPitch(QStringLiteral("audio"), kMicrophoneHz),
                              qPrintable(figures(QStringLiteral("audio")) + output()), kMediaMs);
    screen(QStringLiteral("devices-microphone-on"));
    m_user.key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(QStringLiteral("audio")).value(QStringLiteral("active")).toBool()
                                 || m_receiver.audioEnergy(QStringLiteral("audio")) < kSoundEnergy / 4,
                             kMediaMs);
}

void DevicesTest::cameraOnWithoutCameraDoesNotSwitch()
{
    // The camera switch, next after the microphone's: pressed, nothing is
    // sent and the program says why.
    m_user.key(XK_Tab);
    m_user.key(XK_Return);
    QTRY_VERIFY2_WITH_TIMEOUT(wholeOutput().contains(QLatin1String("No camera found")), qPrintable(output()), 5000);
    QTest::qWait(2000);
    QVERIFY(m_receiver.track(QStringLiteral("camera")).isEmpty());
    QVERIFY(m_receiver.messagesWithSubject(QStringLiteral("active-camera")).isEmpty());
}

void DevicesTest::lostSpeakerGivesWayToTheDefault()
{
    // The headset goes; the program falls back to the default sink. That
    // sink is the one whose sound is shared, and the sound server mutes it
    // in software (which would silence what is recorded from it): sharing
    // the sound leaves it on, and the tone still reaches the receiver.
    QVERIFY(!m_pulse.pactl({QStringLiteral("unload-module"), QString::number(m_headsetModule)}).isNull());
    QTRY_VERIFY2_WITH_TIMEOUT(wholeOutput().contains(QLatin1String("has gone")), qPrintable(output()), 15000);
    // Back from the camera switch to the computer-sound switch.
    m_user.key(XK_Tab, XK_Shift_L);
    m_user.key(XK_Tab, XK_Shift_L);
    QVERIFY(playTone());
    m_user.key(XK_Return);
    QVERIFY2(toneReaches(kMediaMs), qPrintable(figures(QStringLiteral("audioloopback")) + output()));
    QVERIFY(wholeOutput().contains(QLatin1String("The speaker stays on")));
    QVERIFY(!sinkMuted(QStringLiteral("speaker")));
    m_user.key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(QStringLiteral("audioloopback")).value(QStringLiteral("active")).toBool()
                                 || m_receiver.audioEnergy(QStringLiteral("audioloopback")) < kSoundEnergy / 4,
                             kMediaMs);
    QVERIFY(!sinkMuted(QStringLiteral("speaker")));
    m_pulse.stopTone();

    // Leave; the devices page says which speaker went and which plays now,
    // in red above the lists.
    m_user.click(areaOf(m_user.look(), kDanger, QRect(960, 600, 960, 480)).center());
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kAccent).width() >= 300; }, kJoinMs), qPrintable(output()));
    QTest::qWait(500);
    const int step = m_join.height() + 12;
    openDevicesPage(m_join.center() + QPoint(0, step));
    const QImage page = screen(QStringLiteral("devices-lost-speaker"));
    QVERIFY(redTextAbove(page, areaOf(page, kDanger)) > 50);
    m_user.key(XK_Escape);
    QTest::qWait(300);
    m_user.key(XK_Escape);

    QVERIFY(m_user.closeWindow(QStringLiteral("CastwellApp")));
    QProcess &program = m_program.process();
    QVERIFY2(program.waitForFinished(kJoinMs), qPrintable(output()));
    QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, DevicesTest>(argc, argv);
}

#include "DevicesTest.moc"
