// The main road over XMPP, as a user takes it through the window: the real
// program under a private X server joins a 6-digit session id that no
// receiver on the local network answers, so it logs in to a real prosody,
// where the test's meetings service names the stand-in receiver (its own
// process and media engine, an account on the same server) as the meeting's
// receiver. Then, as on the direct path: the meeting, Share, the screen
// presented with the receiver decoding its frames, a touch-back click from
// the display landing on this computer's screen, stop, leave.
//
// The program trusts the server through the system store, replaced in a
// private mount namespace; a private network namespace keeps every packet
// on this machine, the calls on a veth pair of the private range.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNamespaces.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"
#include "XmppTestBed.h"

#include "IqNamespaces.h"

#include <QTemporaryDir>

// Last: the X11 headers it brings define names Qt uses.
#include "FrontEndProgram.h"
#include "X11ClickWindow.h"

#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::kAccent;
using CastwellTest::kDanger;
using CastwellTest::kPanel;
using CastwellTest::kPresenting;
using CastwellTest::MeetingsComponent;
using CastwellTest::XmppTestBed;
using CastwellTest::PulseServer;

namespace {

const QSize kScreen(1920, 1080);
constexpr int kJoinMs = 30000;
constexpr int kMediaMs = 30000;
const QString kServiceJid = QStringLiteral("meetings.") + QLatin1String(CASTWELL_MEETINGS_SERVICE_LABEL)
    + QStringLiteral(".service.") + QLatin1String(XmppTestBed::Domain);

QString receiverJidAnswer(const QString &receiverJid)
{
    return QStringLiteral("<iq type='result' id='%id' from='%from' to='%to'><meetings xmlns='%1' "
                          "ts='1767225600123'><receiver-jid meeting-id='123456' meeting-unique-id='u-41' "
                          "receiver-jid='%2' status='ongoing'/></meetings></iq>")
        .arg(xmpp::iq::meetingsNamespace(), receiverJid);
}

// The system store, replaced (in this mount namespace only) by one holding
// the given certificate: as a PEM file and under its OpenSSL subject hash,
// the two ways the TLS library looks certificates up.
bool trustOnly(const QString &pem, const QString &folder)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-noout"),
                                              QStringLiteral("-subject_hash"), QStringLiteral("-in"), pem});
    if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0)
        return false;
    const QString hash = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    return QFile::copy(pem, folder + QStringLiteral("/castwell-test-xmpp.pem"))
        && QFile::copy(pem, folder + QLatin1Char('/') + hash + QStringLiteral(".0"))
        && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), folder,
                                                       QStringLiteral("/etc/ssl/certs")})
        == 0;
}

} // namespace

class FrontEndXmppMeetingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void joinPresentTouchStopLeave();
    void cleanupTestCase();

private:
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs)
    {
        return m_program.waitFor(check, timeoutMs);
    }
    QString output() const { return m_program.output() + QString::fromUtf8(m_receiver.log().right(3000)); }

    XmppTestBed m_bed{kServiceJid};
    QTemporaryDir m_store;
    QTemporaryDir m_scratch;
    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
};

void FrontEndXmppMeetingTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QVERIFY(CastwellTest::addCallsLink());

    QVERIFY(m_bed.start());
    QVERIFY(m_store.isValid() && m_scratch.isValid());
    const QString pem = m_scratch.path() + QStringLiteral("/server.pem");
    QFile pemFile(pem);
    QVERIFY(pemFile.open(QIODevice::WriteOnly));
    QVERIFY(pemFile.write(m_bed.server().certificate().certificate().toPem()) > 0);
    pemFile.close();
    QVERIFY(trustOnly(pem, m_store.path()));

    QVERIFY(m_services.install());
    const QString xmpp = QStringLiteral("<xmpp><host>127.0.0.1</host><port>%1</port><domain>%2</domain>"
                                        "<node>%3</node><password>%4</password><resource>desktop</resource></xmpp>")
                             .arg(m_bed.server().clientPort())
                             .arg(QLatin1String(XmppTestBed::Domain), QLatin1String(XmppTestBed::ClientUser),
                                  QLatin1String(XmppTestBed::ClientPassword));
    QVERIFY(m_program.writeConfiguration(m_services.baseUrl(), xmpp));
    QVERIFY2(m_pulse.start({PulseServer::nullSink(QStringLiteral("speaker")),
                            PulseServer::nullSink(QStringLiteral("receiverout"))}),
             qPrintable(m_pulse.error()));
    QVERIFY(!m_pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("receiverout"));
    m_receiver.setEnvironment(environment);
    m_receiver.setXmppAccount(m_bed.server().clientPort(), QLatin1String(XmppTestBed::Domain),
                              QLatin1String(XmppTestBed::ReceiverUser), QLatin1String(XmppTestBed::ReceiverPassword),
                              pem);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    QVERIFY2(!m_receiver.xmppJid().isEmpty(), qPrintable(m_receiver.log()));

    // The meetings service names the stand-in as the meeting's receiver, no
    // lobby, no service for a direct connection: XMPP carries the meeting.
    const QString receiverJid = m_receiver.xmppJid();
    m_bed.component().setScript([receiverJid](const MeetingsComponent::Request &request) {
        if (request.element == QLatin1String("request-receiver-jid"))
            return QStringList{receiverJidAnswer(receiverJid)};
        return QStringList{};
    });
    QVERIFY(m_program.start());
}

void FrontEndXmppMeetingTest::cleanupTestCase()
{
    m_program.stop();
    m_receiver.stop();
    m_bed.stop();
}

void FrontEndXmppMeetingTest::joinPresentTouchStopLeave()
{
    // The join panel; the name and the 6-digit session id, then Enter.
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs), qPrintable(output()));
    const QRect join = areaOf(m_program.screen(QStringLiteral("join")), kAccent);
    const int step = join.height() + 12;
    m_user.click(join.center() - QPoint(0, 2 * step));
    m_user.type(QStringLiteral("Ada"));
    m_user.click(join.center() - QPoint(0, step));
    m_user.type(QStringLiteral("123456"));
    m_user.key(XK_Return);

    // The meeting, reached over XMPP: Leave in red at the bottom right.
    const QRect bottomRight(960, 600, 960, 480);
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kDanger, bottomRight).isValid(); }, kJoinMs),
             qPrintable(output()));
    QTest::qWait(500);
    m_program.screen(QStringLiteral("meeting"));
    QVERIFY(m_bed.component().requests().first().element == QLatin1String("request-receiver-jid"));
    QVERIFY(m_receiver.subjects().contains(QStringLiteral("connect")));

    // Share, then Enter on the first screen: presenting, the receiver decodes it.
    m_user.key(XK_Return);
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kPanel).width() > 800; }, 10000), qPrintable(output()));
    QTest::qWait(1500);
    m_program.screen(QStringLiteral("sources"));
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kMediaMs),
             qPrintable(m_receiver.subjects().join(QLatin1Char(' ')) + QStringLiteral(" | ") + output()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 10, qPrintable(output()),
                              kMediaMs);
    m_program.screen(QStringLiteral("presenting"));

    // Touch-back: a click from the display lands on this computer's screen.
    {
        CastwellTest::ClickWindow window(kScreen);
        QVERIFY(window.isValid());
        const QPoint at(640, 360);
        for (int buttons : {1, 0}) {
            QVERIFY2(m_receiver.sendTouchback(QStringLiteral("mouse"), {{QStringLiteral("accepted"), true},
                                                                         {QStringLiteral("button"), 1},
                                                                         {QStringLiteral("buttons"), buttons},
                                                                         {QStringLiteral("x"), at.x()},
                                                                         {QStringLiteral("y"), at.y()}}),
                     qPrintable(output()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(window.presses(), QStringList{QStringLiteral("press 1 at 640,360")}, 5000);
    }

    // Stop has the keyboard while presenting.
    m_user.key(XK_Return);
    QVERIFY2(waitFor([](const QImage &p) { return !areaOf(p, kPresenting).isValid(); }, kMediaMs),
             qPrintable(output()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(QStringLiteral("screen")).value(QStringLiteral("active")).toBool(),
                             kMediaMs);

    // Leave: back at the join panel, the receiver told.
    m_user.click(areaOf(m_user.look(), kDanger, bottomRight).center());
    QVERIFY2(waitFor([&](const QImage &p) { return areaOf(p, kAccent).width() >= 300; }, kJoinMs),
             qPrintable(output()));
    m_program.screen(QStringLiteral("left"));
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("hang-up"))
                                  || m_receiver.subjects().contains(QStringLiteral("disconnect")),
                              qPrintable(output()), kJoinMs);
}

int main(int argc, char *argv[])
{
    // A private network (loopback and the veth pair only) and mount
    // namespace: the system store can be replaced for this test and the
    // programs it starts.
    CastwellTest::reenterInNamespaces(argv, "CASTWELL_PRIVATE_NETWORK", "-rnm", "ip link set lo up");
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, FrontEndXmppMeetingTest>(argc, argv);
}

#include "FrontEndXmppMeetingTest.moc"
