/*
 * Checks the stanzas of the commands namespace both when read and when written. The golden rows
 * store closures that golden() runs later: each parses a stanza, writes it back, and confirms that
 * one manager claims it. The remaining cases cover what an exact round trip cannot show, namely
 * refused stanzas, values used for bad or absent attributes, error replies, and input that is
 * written back in a different form. Objects built here carry their own construction time, so that
 * attribute is masked before comparing.
 */
#include "IqGolden.h"
#include "IqNamespaces.h"

#include "TestMain.h"

using namespace xmpp::iq;
using IqGolden::Case;

namespace {

// Wraps a command in a stanza with a fixed id and time. The three texts are filled in by a single
// arg call, so a percent sign inside the command is not taken for another placeholder. Spacing and
// attribute order matter, because the golden rows compare the written stanza with this text
// exactly.
QString commands(const QString &own, const QString &type = QStringLiteral("set"))
{
    return QStringLiteral("<iq id=\"g1\" type=\"%1\"><commands%2 ts=\"1767225600123\">%3</commands></iq>")
        .arg(type, IqGolden::ns(commandsNamespace()), own);
}

QString withoutTs(const QXmppStanza &stanza)
{
    return IqGolden::withoutTs(IqGolden::written(stanza));
}

} // namespace

class CommandsIqTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
    void timedCommandRecognition_data();
    void timedCommandRecognition();
    void answersAndErrors();
    void deviceInfoSections_data();
    void deviceInfoSections();
    void deviceInfoAnswerNeverCarriesTheProxyPassword();
};

// Each check runs twice: on the IQ parsed directly and on the copy the manager emits, so a field
// lost on the way through the signal is noticed. The XML has to be in the form the writer
// produces, with its attribute order and self-closing tags, since the same text is both input and
// expected output.
void CommandsIqTest::golden_data()
{
    QTest::addColumn<Case>("golden");
    QTest::newRow("add-device-request") << IqGolden::received(
        commands("<add-device-request code=\"4711\" timeout=\"60\"/>"),
        &AddDeviceRequestManager::addDeviceRequestIqReceived, [](const AddDeviceRequestIq &iq) {
            // The value needs more than 32 bits, and its last three digits show that milliseconds
            // are kept.
            QCOMPARE(iq.ts().toMSecsSinceEpoch(), qint64(1767225600123));
            QCOMPARE(iq.code(), QStringLiteral("4711"));
            QCOMPARE(iq.timeout(), 60);
        });
    QTest::newRow("timed reboot") << IqGolden::received(
        commands("<reboot immediate=\"false\" when=\"1767225600999\"/>"), &RebootManager::rebootIqReceived,
        [](const RebootIq &iq) {
            QCOMPARE(iq.immediate(), false);
            QCOMPARE(iq.when(), qint64(1767225600999));
        });
    QTest::newRow("immediate update") << IqGolden::received(commands("<update immediate=\"true\"/>"),
                                                            &UpdateManager::updateIqReceived, [](const UpdateIq &iq) {
                                                                QCOMPARE(iq.immediate(), true);
                                                                // An immediate command has no time, which reads as
                                                                // 0.
                                                                QCOMPARE(iq.when(), qint64(0));
                                                            });
    QTest::newRow("add-device-confirmation") << IqGolden::received(
        commands("<add-device-confirmation user-name=\"Ann\" account-name=\"school\"/>"),
        &AddDeviceConfirmationManager::addDeviceConfirmationIqReceived, [](const AddDeviceConfirmationIq &iq) {
            QCOMPARE(iq.userName(), QStringLiteral("Ann"));
            QCOMPARE(iq.accountName(), QStringLiteral("school"));
        });
    QTest::newRow("get-device-info") << IqGolden::received(
        commands("<get-device-info><device-info><pin enabled=\"true\"/></device-info></get-device-info>"),
        &GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived, [](const GetDeviceInfoRequestIq &iq) {
            const DeviceInfoElement info = iq.deviceInfo();
            QVERIFY(info.pin());
            // The changed flags tell which sections the stanza contained. Values alone cannot: the
            // background image reads as "default" here although no such section was sent.
            QVERIFY(info.pinChanged());
            QVERIFY(!info.airplayChanged());
            QVERIFY(!info.backgroundImageChanged());
            QCOMPARE(info.backgroundImage(), QStringLiteral("default"));
        });
    // Fills many sections at once, in the order in which they are written. Since this row is a
    // round trip, the proxy password has to be written back as well, unlike in the answer to
    // get-device-info.
    QTest::newRow("set-device-info") << IqGolden::received(
        commands("<set-device-info><device-info><device name=\"Room 4\"/><net-interfaces><wifi name=\"eth-wlan\" "
                 "address=\"10.0.0.5\" access-point=\"true\" password=\"wpa\" channel=\"6\"/><wired name=\"eth0\" "
                 "dynamic=\"true\" dns1=\"10.0.0.1\"/></net-interfaces><airplay enabled=\"false\"/>"
                 "<lock-settings enabled=\"true\" code=\"1234\"/><proxy type=\"PAC\" pac-url=\"http://127.0.0.1/p.pac\" "
                 "user=\"u\" password=\"p\"/><media-devices><audio type=\"input\" id=\"a1\" name=\"Mic\" "
                 "selected=\"true\"/><video type=\"input\" id=\"v1\" name=\"Cam\" selected=\"false\"/>"
                 "</media-devices></device-info></set-device-info>"),
        &SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived, [](const SetDeviceInfoRequestIq &iq) {
            QCOMPARE(iq.deviceInfo().name(), QStringLiteral("Room 4"));
            QCOMPARE(iq.airplayChanged(), true);
            QCOMPARE(iq.airplay(), false);
            QCOMPARE(iq.lockSettingsCode(), QStringLiteral("1234"));
            QCOMPARE(iq.proxyType(), QStringLiteral("PAC"));
            QCOMPARE(iq.proxyPacUrl(), QStringLiteral("http://127.0.0.1/p.pac"));
            QCOMPARE(iq.proxyPassword(), QStringLiteral("p"));
            // The size is checked first, as the next lines index into the list.
            QCOMPARE(iq.mediaDevices().size(), 2);
            QVERIFY(iq.mediaDevices()[0]->audio);
            QVERIFY(iq.mediaDevices()[0]->selected);
            // The key is the element name "wifi", not the interface's own name "eth-wlan". The
            // cast gives null for a missing entry or another interface type, so it is verified
            // before use.
            const auto wifi = iq.deviceInfo().netInterfaces().value("wifi").dynamicCast<DeviceInfoElement::WifiInterface>();
            QVERIFY(wifi);
            QCOMPARE(wifi->name, QStringLiteral("eth-wlan"));
            QVERIFY(wifi->accessPoint);
        });
}

void CommandsIqTest::golden()
{
    QFETCH(Case, golden);
    // A failed check inside the closure returns only from the closure, but the test framework has
    // already recorded it, so nothing has to be passed back.
    golden.run();
}

// Recognition and parsing are judged separately. A stanza is recognised when it has an immediate
// attribute and, if that says "false", also a when. Parsing takes every other text, and a missing
// attribute, as immediate.
void CommandsIqTest::timedCommandRecognition_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<bool>("immediate");
    QTest::addColumn<qint64>("when");
    QTest::newRow("immediate without when") << "<reboot immediate=\"true\"/>" << true << true << qint64(0);
    QTest::newRow("timed without when") << "<reboot immediate=\"false\"/>" << false << false << qint64(0);
    // "soon" is not "false", so the command counts as immediate and the 5000 is dropped in favour
    // of 0.
    QTest::newRow("other text with when is immediate")
        << "<reboot immediate=\"soon\" when=\"5000\"/>" << true << true << qint64(0);
    QTest::newRow("no immediate") << "<reboot when=\"5000\"/>" << false << true << qint64(0);
    // An unsigned 32-bit number ends at 4294967295, so this time would be cut off if it passed
    // through one.
    QTest::newRow("timed beyond 32 bits")
        << "<reboot immediate=\"false\" when=\"1767225600123\"/>" << true << false << qint64(1767225600123);
}

void CommandsIqTest::timedCommandRecognition()
{
    QFETCH(QString, own);
    QFETCH(bool, recognised);
    QFETCH(bool, immediate);
    QFETCH(qint64, when);
    const IqGolden::Stanza stanza(commands(own));
    QCOMPARE(RebootIq::isRebootIq(stanza.iq()), recognised);
    // The managers have to agree with isRebootIq: a refused stanza leaves the list empty, so no
    // other manager picks it up either.
    QCOMPARE(IqGolden::claimants(stanza.iq()),
             recognised ? QStringList{QStringLiteral("xmpp::iq::RebootManager")} : QStringList());
    // The stanza is parsed even when it was refused, which pins down the values a reader would
    // then see.
    RebootIq iq;
    iq.parse(stanza.iq());
    QCOMPARE(iq.immediate(), immediate);
    QCOMPARE(iq.when(), when);
}

void CommandsIqTest::answersAndErrors()
{
    AddDeviceRequestIqResult result;
    result.setId(QStringLiteral("r1"));
    // The expected text comes from the same helper, with the id swapped and the time masked, so
    // that both sides carry T.
    QCOMPARE(withoutTs(result), commands("<add-device-request/>", "result").replace("g1", "r1").replace(
                                    QRegularExpression(" ts=\"[0-9]+\""), " ts=\"T\""));

    // One object goes through three written forms: timed with its when, immediate without it, and
    // as a result a bare element with neither.
    RebootIq reboot;
    reboot.setId(QStringLiteral("g1"));
    reboot.setWhen(5000);
    QVERIFY(withoutTs(reboot).contains("<reboot immediate=\"false\" when=\"5000\"/>"));
    reboot.setImmediate(true);
    QVERIFY(withoutTs(reboot).contains("<reboot immediate=\"true\"/>"));
    reboot.setType(QXmppIq::Result);
    QVERIFY(withoutTs(reboot).contains("<reboot/>"));

    const IqGolden::Stanza negative(commands("<add-device-request code=\"1\" timeout=\"-5\"/>"));
    AddDeviceRequestIq request;
    request.parse(negative.iq());
    // A negative timeout reads as 0 instead of being passed on.
    QCOMPARE(request.timeout(), 0);

    // Only the id is set, so the code 400, the type "wait" and the condition come with the class.
    // The refused command is repeated inside the error element, not beside it.
    UpdateIqError refusal;
    refusal.setId(QStringLiteral("u1"));
    QCOMPARE(withoutTs(refusal),
             QStringLiteral("<iq id=\"u1\" type=\"error\"><error code=\"400\" type=\"wait\"><unexpected-request/>"
                            "<commands%1 ts=\"T\"><update/></commands></error></iq>")
                 .arg(IqGolden::ns(commandsNamespace())));

    // A section is listed because its error flag is set; a reason only adds an attribute. So pin
    // appears bare, net-interfaces carries its reason, and proxy is left out although it has one.
    // Pin comes first even though it was set later, because the writer fixes the order.
    SetDeviceInfoIqError conflict;
    conflict.setId(QStringLiteral("s1"));
    conflict.setNetInterfacesError(true);
    conflict.setNetInterfacesErrorReason(QStringLiteral("no wifi"));
    conflict.setPinError(true);
    conflict.setProxyErrorReason(QStringLiteral("not failed, not listed"));
    QCOMPARE(withoutTs(conflict),
             QStringLiteral("<iq id=\"s1\" type=\"error\"><error code=\"409\" type=\"cancel\"><conflict/>"
                            "<commands%1 ts=\"T\"><set-device-info><device-info><pin/>"
                            "<net-interfaces reason=\"no wifi\"/></device-info></set-device-info></commands></error></iq>")
                 .arg(IqGolden::ns(commandsNamespace())));
}

// Each row gives a device-info as read and as written back. The two differ where reading drops or
// fills in something, or where the writer uses its own order.
void CommandsIqTest::deviceInfoSections_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty document") << "<device-info/>" << "<device-info/>";
    QTest::newRow("background without url") << "<device-info><background-image/></device-info>"
                                             << "<device-info><background-image/></device-info>";
    // The second wifi replaces the first, and the unknown element x is dropped. Attributes missing
    // from the input are written with their defaults, here access-point and dynamic as "false".
    QTest::newRow("second wifi wins, wifi before wired")
        << "<device-info><net-interfaces><wired name=\"e\"/><x/><wifi name=\"a\"/><wifi name=\"b\"/></net-interfaces>"
           "</device-info>"
        << "<device-info><net-interfaces><wifi name=\"b\" access-point=\"false\"/><wired name=\"e\" "
           "dynamic=\"false\"/></net-interfaces></device-info>";
    QTest::newRow("empty net-interfaces") << "<device-info><net-interfaces/></device-info>"
                                          << "<device-info><net-interfaces/></device-info>";
    QTest::newRow("no proxy reads no host")
        << "<device-info><proxy type=\"NO_PROXY\" host=\"h\" port=\"8\"/></device-info>"
        << "<device-info><proxy type=\"NO_PROXY\"/></device-info>";
    // The type is written back in the letter case it came in, not normalised to NO_PROXY.
    QTest::newRow("lower-case no_proxy read as manual, written bare")
        << "<device-info><proxy type=\"no_proxy\" host=\"h\" port=\"8\"/></device-info>"
        << "<device-info><proxy type=\"no_proxy\"/></device-info>";
    // A port that is not a number reads as 0 and is still written, while the missing password adds
    // no attribute.
    QTest::newRow("manual proxy with port 0")
        << "<device-info><proxy type=\"HTTP\" host=\"127.0.0.1\" port=\"x\" user=\"u\"/></device-info>"
        << "<device-info><proxy type=\"HTTP\" host=\"127.0.0.1\" port=\"0\" user=\"u\"/></device-info>";
    // A device without a selected attribute counts as not selected and is written that way; the
    // speaker entry does not come back.
    QTest::newRow("only audio and video devices written back")
        << "<device-info><media-devices><audio id=\"1\"/><video id=\"2\"/><speaker id=\"3\"/></media-devices>"
           "</device-info>"
        << "<device-info><media-devices><audio id=\"1\" selected=\"false\"/><video id=\"2\" selected=\"false\"/>"
           "</media-devices></device-info>";
    // The order written is the writer's own: pin, share-internet, device goes in and device,
    // share-internet, pin comes out.
    QTest::newRow("sections in document order")
        << "<device-info><pin enabled=\"true\"/><share-internet enabled=\"true\"/><device name=\"d\"/></device-info>"
        << "<device-info><device name=\"d\"/><share-internet enabled=\"true\"/><pin enabled=\"true\"/></device-info>";
}

void CommandsIqTest::deviceInfoSections()
{
    QFETCH(QString, info);
    QFETCH(QString, written);
    QDomDocument document;
    // parse expects the element that contains device-info, as a command element would, so the
    // section is wrapped in a parent first.
    document.setContent(QStringLiteral("<own>%1</own>").arg(info));
    DeviceInfoElement element;
    element.parse(document.documentElement());
    QString xml;
    QXmlStreamWriter writer(&xml);
    element.toXml(&writer);
    QCOMPARE(xml, written);
}

// The answer to "get-device-info" goes to whoever asks: the proxy password
// stays on this device.
void CommandsIqTest::deviceInfoAnswerNeverCarriesTheProxyPassword()
{
    GetDeviceInfoRequestIq answer;
    answer.setType(QXmppIq::Result);
    answer.setProxyType(QStringLiteral("HTTP"));
    answer.setProxyHost(QStringLiteral("127.0.0.1"));
    answer.setProxyPort(3128);
    answer.setProxyUser(QStringLiteral("u"));
    // The password is set on purpose, so its absence below is the work of the writer and not of an
    // empty field.
    answer.setProxyPassword(QStringLiteral("s3cret"));
    // An empty name must leave the device element out altogether, which the last check on this
    // answer confirms.
    answer.setDeviceName(QString());
    const QString xml = IqGolden::written(answer);
    QVERIFY2(xml.contains("<proxy type=\"HTTP\" host=\"127.0.0.1\" port=\"3128\" user=\"u\"/>"), qPrintable(xml));
    // The whole text is searched, so the password may not turn up in another place either.
    QVERIFY(!xml.contains("s3cret"));
    QVERIFY(!xml.contains("<device/>"));

    // With nothing set, the request is a bare element without even an empty device-info inside.
    SetDeviceInfoRequestIq unnamed;
    QVERIFY(IqGolden::written(unnamed).contains("<set-device-info/>"));
}

CASTWELL_TEST_MAIN(CommandsIqTest)
#include "CommandsIqTest.moc"
