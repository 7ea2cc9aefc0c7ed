// The XMPP path through the window, as a user takes it: the real program
// under a private X server joins a 6-digit session id, which no receiver on
// the local network answers, so it logs in to a real prosody and asks the
// test's meetings service for the receiver. Driven by X keyboard and pointer
// events; every outcome is read off the screen (screens/ in the build
// folder keeps each one) and the code of every message off the program's log.
//
// The program trusts the server's certificate the way an administrator
// makes it trust a private authority: through the system store, which this
// test replaces by one holding the test server's certificate alone, in a
// private mount namespace (with a private network namespace: nothing leaves
// loopback).
#include "PrivateDisplay.h"
#include "PrivateNamespaces.h"
#include "TestMain.h"
#include "XmppTestBed.h"

#include "IqNamespaces.h"

#include <QElapsedTimer>
#include <limits>
#include <QRegularExpression>
#include <QTemporaryDir>

// Last: the X11 headers it brings define names Qt uses.
#include "FrontEndProgram.h"

#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::kAccent;
using CastwellTest::kDanger;
using CastwellTest::MeetingsComponent;
using CastwellTest::pixelsOf;
using CastwellTest::XmppTestBed;

namespace {

const QSize kScreen(1920, 1080);
constexpr int kJoinMs = 30000;
const QString kMeetingId = QStringLiteral("123456");
const QString kServiceJid = QStringLiteral("meetings.") + QLatin1String(CASTWELL_MEETINGS_SERVICE_LABEL)
    + QStringLiteral(".service.") + QLatin1String(XmppTestBed::Domain);

// The program's codes for the messages (Connection::SignalingError and the
// session signalling's own).
constexpr int kMeetingFull = 0;
constexpr int kBadStateOfReceiver = 10;
constexpr int kInitializationFailed = 11;
constexpr int kJoinLobbyNotAvailable = 19;
constexpr int kExitLobbyFailed = 20;
constexpr int kDroppedFromLobby = 21;

// Text is drawn smoothed: its strokes are shades of the message colour.
int redInk(const QImage &picture, const QRect &within)
{
    int count = 0;
    const QRect area = within.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            count += qRed(pixel) - qGreen(pixel) > 60 && qRed(pixel) - qBlue(pixel) > 60;
        }
    }
    return count;
}

QString meetings(const QString &type, const QString &own)
{
    return QStringLiteral("<iq type='%1' id='%id' from='%from' to='%to'><meetings xmlns='%2' ts='1767225600123'>%3"
                          "</meetings></iq>")
        .arg(type, xmpp::iq::meetingsNamespace(), own);
}

QString receiverJidAnswer(const QString &receiverJid, int lobbySize)
{
    return meetings(QStringLiteral("result"),
                    QStringLiteral("<receiver-jid meeting-id='123456' meeting-unique-id='u-41' receiver-jid='%1' "
                                   "status='ongoing'><lobby><size>%2</size></lobby></receiver-jid>")
                        .arg(receiverJid)
                        .arg(lobbySize));
}

// The service's answers to a lobby join.
QString lobbyJoined()
{
    return meetings(QStringLiteral("get"),
                    QStringLiteral("<lobby-joined meeting-id='123456' join-ts='1767225600999' client-jid='%to'>"
                                   "<name>Ada</name></lobby-joined>"));
}

QString lobbyExited()
{
    return meetings(QStringLiteral("get"), QStringLiteral("<lobby-exited meeting-id='123456' client-jid='%to'/>"));
}

const QString kPlainRefusal = QStringLiteral(
    "<iq type='error' id='%id' from='%from' to='%to'><error type='cancel'>"
    "<not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>");

const QString kMeetingFullAnswer = QStringLiteral(
    "<iq type='error' id='%id' from='%from' to='%to'><error code='500' type='wait'>"
    "<meetings xmlns='%1' ts='1767225600123' type='lobby'>full</meetings></error></iq>");

// An error answer that carries the look-up back inside it.
QString lookUpEcho()
{
    return QStringLiteral("<iq type='error' id='%id' from='%from' to='%to'><meetings xmlns='%1' ts='1'>"
                          "<request-receiver-jid meeting-id='123456' api-version='1.0'/></meetings>"
                          "<error type='cancel'><not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/>"
                          "</error></iq>")
        .arg(xmpp::iq::meetingsNamespace());
}

QString xmppConfiguration(quint16 port)
{
    return QStringLiteral("<xmpp><host>127.0.0.1</host><port>%1</port><domain>%2</domain><node>%3</node>"
                          "<password>%4</password><resource>desktop</resource></xmpp>")
        .arg(port)
        .arg(QLatin1String(XmppTestBed::Domain), QLatin1String(XmppTestBed::ClientUser),
             QLatin1String(XmppTestBed::ClientPassword));
}

// The system store, replaced (in this mount namespace only) by one holding
// the given certificate: as a PEM file and under its OpenSSL subject hash,
// the two ways the TLS library looks certificates up.
bool trustOnly(const QSslCertificate &certificate, const QString &folder)
{
    const QString pem = folder + QStringLiteral("/castwell-test-xmpp.pem");
    QFile file(pem);
    if (!file.open(QIODevice::WriteOnly) || file.write(certificate.toPem()) <= 0)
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
    return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), folder,
                                                       QStringLiteral("/etc/ssl/certs")})
        == 0;
}

} // namespace

class FrontEndXmppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lobby_data();
    void lobby();
    void lookUpFailures_data();
    void lookUpFailures();
    void untrustedServerCertificate();
    void cleanupTestCase();

private:
    bool startProgram(quint16 xmppPort);
    // Types the session id into the join panel and presses Enter.
    void join();
    // The code of the latest message the program reported, or -1.
    int lastErrorCode() const;
    int errorCount() const;
    QRect column() const;
    bool showsJoinPanel(const QImage &p) const;
    bool showsLobby(const QImage &p) const;
    bool waitForJoinPanel(int timeoutMs);
    bool waitForMessage(int timeoutMs);
    bool waitForRequest(const QString &element, int count, int timeoutMs);
    QString output() const { return m_program.output(); }

    XmppTestBed m_bed{kServiceJid};
    QTemporaryDir m_store;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
    CastwellTest::X11User &m_user = m_program.user();
    QRect m_joinButton;
    bool m_nameTyped = false;
};

void FrontEndXmppTest::initTestCase()
{
    QVERIFY(m_user.isValid());
    QVERIFY(m_bed.start());
    QVERIFY(m_store.isValid());
    QVERIFY(trustOnly(m_bed.server().certificate().certificate(), m_store.path()));
    QVERIFY(startProgram(m_bed.server().clientPort()));
}

void FrontEndXmppTest::cleanupTestCase()
{
    m_program.stop();
    m_bed.stop();
}

bool FrontEndXmppTest::startProgram(quint16 xmppPort)
{
    m_program.stop();
    // The other services are never asked for on this path; an address where
    // nothing listens keeps any such request on loopback.
    if (!m_program.writeConfiguration(QStringLiteral("http://127.0.0.1:9"), xmppConfiguration(xmppPort))
        || !m_program.start())
        return false;
    if (!m_program.waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs))
        return false;
    m_joinButton = areaOf(m_program.screen(QStringLiteral("xmpp-join")), kAccent);
    m_nameTyped = false;
    return m_joinButton.width() >= 300;
}

void FrontEndXmppTest::join()
{
    const int step = m_joinButton.height() + 12;
    if (!m_nameTyped) {
        m_user.click(m_joinButton.center() - QPoint(0, 2 * step));
        m_user.key(XK_a, XK_Control_L);
        m_user.type(QStringLiteral("Ada"));
        m_nameTyped = true;
    }
    m_user.click(m_joinButton.center() - QPoint(0, step));
    m_user.key(XK_a, XK_Control_L);
    m_user.type(kMeetingId);
    m_user.key(XK_Return);
}

int FrontEndXmppTest::errorCount() const
{
    return m_program.output(std::numeric_limits<int>::max()).count(QStringLiteral("The attempt ended with error"));
}

int FrontEndXmppTest::lastErrorCode() const
{
    const QRegularExpression line(QStringLiteral("The attempt ended with error (\\d+)"));
    int code = -1;
    auto it = line.globalMatch(m_program.output(std::numeric_limits<int>::max()));
    while (it.hasNext())
        code = it.next().captured(1).toInt();
    return code;
}

// The column of the join panel re-centres as messages come and go, so the
// screens are told apart by how much of each colour the column holds: a
// filled button, or the thin strokes of a message's text.
QRect FrontEndXmppTest::column() const
{
    return m_joinButton.adjusted(-40, -150, 40, 200);
}

bool FrontEndXmppTest::showsJoinPanel(const QImage &p) const
{
    const int button = m_joinButton.width() * m_joinButton.height();
    return pixelsOf(p, kAccent, column()) > 0.8 * button && pixelsOf(p, kDanger, column()) < 0.3 * button;
}

bool FrontEndXmppTest::showsLobby(const QImage &p) const
{
    const int button = m_joinButton.width() * m_joinButton.height();
    return pixelsOf(p, kDanger, column()) > 0.8 * button && pixelsOf(p, kAccent, column()) < 0.1 * button;
}

bool FrontEndXmppTest::waitForJoinPanel(int timeoutMs)
{
    return m_program.waitFor([this](const QImage &p) { return showsJoinPanel(p); }, timeoutMs);
}

// The join panel with a message in red.
bool FrontEndXmppTest::waitForMessage(int timeoutMs)
{
    const bool shown = m_program.waitFor(
        [&](const QImage &p) { return showsJoinPanel(p) && redInk(p, column()) > 50; }, timeoutMs);
    if (!shown)
        m_program.screen(QStringLiteral("no-message-") + QString::fromLatin1(QTest::currentTestFunction()));
    return shown;
}

bool FrontEndXmppTest::waitForRequest(const QString &element, int count, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            int seen = 0;
            for (const MeetingsComponent::Request &request : m_bed.component().requests())
                seen += request.element == element ? 1 : 0;
            return seen >= count;
        },
        timeoutMs);
}

void FrontEndXmppTest::lobby_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("exitAnswer");
    QTest::addColumn<int>("expectedError"); // -1: none
    QTest::newRow("admitted") << lobbyJoined() << lobbyExited() << -1;
    QTest::newRow("refused") << kPlainRefusal << lobbyExited() << kJoinLobbyNotAvailable;
    QTest::newRow("full") << kMeetingFullAnswer.arg(xmpp::iq::meetingsNamespace()) << lobbyExited() << kMeetingFull;
    QTest::newRow("taken out while waiting")
        << meetings(QStringLiteral("set"), QStringLiteral("<dropped-from-lobby meeting-id='123456' client-jid='%to' "
                                                          "method='rejected'/>"))
        << lobbyExited() << kDroppedFromLobby;
    // No answer: the user presses Leave while waiting.
    QTest::newRow("left while waiting") << QString() << lobbyExited() << -1;
    // Left, but the service refused the exit: that is said, not a failed join.
    QTest::newRow("left, the exit refused") << QString() << kPlainRefusal << kExitLobbyFailed;
}

// The meeting has a waiting room: the window says so, with its size, and
// offers Leave while the service decides; admission moves on to the meeting,
// a refusal or a full meeting back to the join panel with its message.
void FrontEndXmppTest::lobby()
{
    QFETCH(QString, answer);
    QFETCH(QString, exitAnswer);
    QFETCH(int, expectedError);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    MeetingsComponent &service = m_bed.component();
    const QString receiverJid = m_bed.receiver().jid();
    service.setScript([=](const MeetingsComponent::Request &request) {
        if (request.element == QLatin1String("request-receiver-jid"))
            return QStringList{receiverJidAnswer(receiverJid, 5)};
        if (request.element == QLatin1String("exit-lobby"))
            return QStringList{exitAnswer};
        return QStringList{}; // the lobby join is answered by the test, below
    });
    const auto countOf = [&service](const char *element) {
        return int(std::count_if(service.requests().cbegin(), service.requests().cend(),
                                 [element](const auto &r) { return r.element == QLatin1String(element); }));
    };
    const int joinsBefore = countOf("join-lobby");
    const int exitsBefore = countOf("exit-lobby");
    const int errorsBefore = errorCount();
    join();

    // Waiting: no join panel, Leave in red in the middle of the window.
    QVERIFY2(waitForRequest(QStringLiteral("join-lobby"), joinsBefore + 1, kJoinMs), qPrintable(output()));
    QImage seen;
    QVERIFY2(m_program.waitFor([this](const QImage &p) { return showsLobby(p); }, 10000, &seen),
             qPrintable(output()));
    m_program.screen(QStringLiteral("lobby-waiting-") + QString(tag).replace(QLatin1Char(' '), QLatin1Char('-')));
    const MeetingsComponent::Request joinRequest = service.requests().last();
    QCOMPARE(joinRequest.element, QStringLiteral("join-lobby"));
    QCOMPARE(joinRequest.own.attribute(QStringLiteral("meeting-id")), kMeetingId);
    QCOMPARE(joinRequest.own.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("Ada"));

    if (answer.isEmpty()) {
        // Leave: out of the lobby at the service, back at the join panel, no message.
        m_user.click(areaOf(m_user.look(), kDanger, column()).center());
        QVERIFY2(waitForRequest(QStringLiteral("exit-lobby"), exitsBefore + 1, 10000), qPrintable(output()));
        if (expectedError >= 0) {
            QVERIFY2(waitForMessage(10000), qPrintable(output()));
            QTRY_COMPARE_WITH_TIMEOUT(errorCount(), errorsBefore + 1, 5000);
            QCOMPARE(lastErrorCode(), expectedError);
        }
        QVERIFY2(waitForJoinPanel(kJoinMs), qPrintable(output()));
        m_program.screen(QStringLiteral("lobby-") + QString(tag).replace(QLatin1Char(' '), QLatin1Char('-')));
        QTest::qWait(1000);
        QCOMPARE(errorCount(), errorsBefore + (expectedError >= 0 ? 1 : 0));
        return;
    }
    service.sendRaw(service.answerFor(answer, joinRequest));
    if (expectedError >= 0) {
        QVERIFY2(waitForMessage(10000), qPrintable(output()));
        m_program.screen(QStringLiteral("lobby-") + QString(tag).replace(QLatin1Char(' '), QLatin1Char('-')));
        QTRY_COMPARE_WITH_TIMEOUT(errorCount(), errorsBefore + 1, 5000);
        QCOMPARE(lastErrorCode(), expectedError);
        return;
    }

    // Admitted: the meeting, with Leave in red at the bottom right.
    const QRect bottomRight(960, 600, 960, 480);
    QVERIFY2(m_program.waitFor([&](const QImage &p) { return areaOf(p, kDanger, bottomRight).isValid(); }, 10000),
             qPrintable(output()));
    m_program.screen(QStringLiteral("lobby-admitted"));
    // Leave: out of the lobby at the service, back at the join panel, no message.
    m_user.click(areaOf(m_user.look(), kDanger, bottomRight).center());
    QVERIFY2(waitForRequest(QStringLiteral("exit-lobby"), exitsBefore + 1, 10000), qPrintable(output()));
    QVERIFY2(waitForJoinPanel(kJoinMs), qPrintable(output()));
    QTest::qWait(1000);
    QCOMPARE(errorCount(), errorsBefore);
}

void FrontEndXmppTest::lookUpFailures_data()
{
    QTest::addColumn<QString>("answer"); // empty: the service stays silent
    QTest::addColumn<int>("earliestMs");
    QTest::addColumn<int>("latestMs");
    QTest::newRow("error answer echoing the look-up") << lookUpEcho() << 0 << 5000;
    // Not a lobby's refusal: no word of a waiting room.
    QTest::newRow("meeting error answering the look-up")
        << QStringLiteral("<iq type='error' id='%id' from='%from' to='%to'><error code='404' type='cancel'>"
                          "<meetings xmlns='%1' ts='1767225600123' type='meeting'>unknown</meetings></error></iq>")
               .arg(xmpp::iq::meetingsNamespace())
        << 0 << 5000;
    // The look-up waits 10 s for its answer, to the millisecond.
    QTest::newRow("silent meetings service") << QString() << 9900 << 13000;
}

// The receiver look-up fails: the join panel comes back with its message
// within the bound, never stuck on "Joining…".
void FrontEndXmppTest::lookUpFailures()
{
    QFETCH(QString, answer);
    QFETCH(int, earliestMs);
    QFETCH(int, latestMs);
    MeetingsComponent &service = m_bed.component();
    service.setScript([=](const MeetingsComponent::Request &request) {
        if (request.element == QLatin1String("request-receiver-jid") && !answer.isEmpty())
            return QStringList{answer};
        return QStringList{};
    });
    int lookUps = 0;
    for (const MeetingsComponent::Request &request : service.requests())
        lookUps += request.element == QLatin1String("request-receiver-jid") ? 1 : 0;
    const int errorsBefore = errorCount();
    join();
    QVERIFY2(waitForRequest(QStringLiteral("request-receiver-jid"), lookUps + 1, kJoinMs), qPrintable(output()));
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    QVERIFY2(waitForMessage(latestMs + 2000), qPrintable(output()));
    const qint64 elapsed = sinceRequest.elapsed();
    m_program.screen(QStringLiteral("look-up-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY2(elapsed >= earliestMs - 200 && elapsed <= latestMs,
             qPrintable(QStringLiteral("the message came after %1 ms").arg(elapsed)));
    QTRY_COMPARE_WITH_TIMEOUT(errorCount(), errorsBefore + 1, 5000);
    QCOMPARE(lastErrorCode(), kBadStateOfReceiver);
}

// A server whose certificate the system store does not vouch for: no login,
// and the join panel says that the connection could not be set up.
void FrontEndXmppTest::untrustedServerCertificate()
{
    CastwellTest::ProsodyServer untrusted(QLatin1String(XmppTestBed::Domain));
    QVERIFY2(untrusted.registerAccount(QLatin1String(XmppTestBed::ClientUser),
                                       QLatin1String(XmppTestBed::ClientPassword)),
             qPrintable(untrusted.errorString()));
    QVERIFY2(untrusted.start(), qPrintable(untrusted.errorString()));
    QVERIFY(startProgram(untrusted.clientPort()));
    join();
    QVERIFY2(waitForMessage(15000), qPrintable(output()));
    m_program.screen(QStringLiteral("untrusted-certificate"));
    QTRY_COMPARE_WITH_TIMEOUT(errorCount(), 1, 5000);
    QCOMPARE(lastErrorCode(), kInitializationFailed);
    QVERIFY2(!untrusted.logText().contains(QStringLiteral("Authenticated as")), qPrintable(untrusted.logText()));
    // Join is offered again.
    QVERIFY(waitForJoinPanel(5000));
}

int main(int argc, char *argv[])
{
    // A private network (loopback only) and mount namespace: the system
    // store can be replaced for this test and the programs it starts.
    CastwellTest::reenterInNamespaces(argv, "CASTWELL_PRIVATE_NETWORK", "-rnm", "ip link set lo up");
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, FrontEndXmppTest>(argc, argv);
}

#include "FrontEndXmppTest.moc"
