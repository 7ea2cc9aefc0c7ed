/*
 * Checks the signalling family of IQ stanzas from four sides: golden stanzas that must reach the
 * right manager, recognition of incomplete or foreign ones, parsing of edge values, and the exact
 * XML of default objects. Most tests are tables, where a _data slot fills rows and the slot of the
 * same name runs once for each. Recogniser and Reading hide the concrete IQ class behind
 * std::function, so rows about different classes fit in one column. Recognition and parsing are
 * kept apart: the reading rows call parse() without asking the recogniser, so they can leave out
 * attributes it demands. Several values read from XML differ from those of a default-constructed
 * object, and the reading and writing tables pin both.
 */
#include "IqGolden.h"
#include "IqNamespaces.h"

#include "TestMain.h"

using namespace xmpp::iq;
using IqGolden::Case;

namespace {

const qint64 kTs = 1767225600123; // 13 digits: beyond the 32-bit range

// A signalling stanza around one own element, family attributes set.
QString signaling(const QString &own, const QString &type = QStringLiteral("set"))
{
    // All four strings go in through one arg() call, which fills the markers in a single pass and
    // never scans inserted text again. That call takes strings only, hence QString::number() for
    // the timestamp.
    return QStringLiteral("<iq id=\"g1\" type=\"%1\"><kavora-signaling%2 ts=\"%3\" from=\"alice\" to=\"bob\" "
                          "source=\"carol\">%4</kavora-signaling></iq>")
        .arg(type, IqGolden::ns(signalingNamespace()), QString::number(kTs), own);
}

// The envelope and family fields every golden stanza carries.
template <typename Iq>
void checkFamily(const Iq &iq, QXmppIq::Type type = QXmppIq::Set)
{
    // The expected values repeat what signaling() writes, so both must change together. A failing
    // QCOMPARE leaves only this function: the calling check goes on with its own comparisons, but
    // the test is already marked as failed.
    QCOMPARE(iq.id(), QStringLiteral("g1"));
    QCOMPARE(iq.type(), type);
    QCOMPARE(iq.ts().toMSecsSinceEpoch(), kTs);
    QCOMPARE(iq.fromUuid(), QStringLiteral("alice"));
    QCOMPARE(iq.toUuid(), QStringLiteral("bob"));
    QCOMPARE(iq.sourceUuid(), QStringLiteral("carol"));
}

// Being generic, this one lambda serves each IQ class that has callId(), and the compiler makes a
// separate version for each class it is used with. The value c-1 comes from the rows that use it.
const auto callIdIs = [](const auto &iq) {
    checkFamily(iq);
    QCOMPARE(iq.callId(), QStringLiteral("c-1"));
};
const auto fileIs = [](const auto &iq) {
    checkFamily(iq);
    QCOMPARE(iq.callId(), QStringLiteral("c-1"));
    QCOMPARE(iq.fileId(), QStringLiteral("f-9"));
};
const auto valueIsTrue = [](const auto &iq) {
    checkFamily(iq);
    QCOMPARE(iq.value(), true);
};
// The same check as valueIsTrue apart from the type. The two remote control responses arrive as
// result, and checkFamily() expects set unless told otherwise.
const auto valueIsTrueInResult = [](const auto &iq) {
    checkFamily(iq, QXmppIq::Result);
    QCOMPARE(iq.value(), true);
};
// The wrapper is needed because checkFamily() is a function template with a default argument and
// cannot be handed over by name as a check. The lambda is an object that can be called with one
// argument.
const auto onlyFamily = [](const auto &iq) { checkFamily(iq); };

// A recognition test with the manager that must (or must not) claim the stanza.
struct Recogniser
{
    std::function<bool(const QDomElement &)> test;
    // Must be the full class name, since recognition() compares it with the names in the list of
    // claimants. It is not used in rows that expect no claim, so those may leave it empty.
    QString manager;
};

// Takes the name from the manager's meta-object, so renaming the class cannot leave a stale string
// in the rows. Neither type can be deduced from an argument, so both are always spelled out at the
// call.
template <typename Iq, typename Manager>
Recogniser recogniser()
{
    return {&Iq::recognise, QString::fromLatin1(Manager::staticMetaObject.className())};
}

// Reads a stanza without recognising it first and checks the result.
struct Reading
{
    // Wraps parsing and checking in one call, so that the table needs no column for the IQ class.
    std::function<void(const QDomElement &)> check;
};

// Only Iq has to be named in a call, as Check is deduced from the lambda. The check is captured by
// value because the row runs after the _data slot that created it has returned. The IQ comes from
// forReceipt(), not from the default constructor, whose starting values can differ from what an
// absent attribute should read as.
template <typename Iq, typename Check>
Reading reading(Check check)
{
    return {[check](const QDomElement &iq) {
        Iq parsed = Iq::forReceipt();
        parsed.parse(iq);
        check(parsed);
    }};
}

} // namespace

// Both types travel through QVariant in addColumn() and QFETCH, which needs them declared as
// meta-types. The macro has to stand at global scope, after the types are defined and before the
// first slot that uses them.
Q_DECLARE_METATYPE(Recogniser)
Q_DECLARE_METATYPE(Reading)

class SignalingIqTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
    void recognition_data();
    void recognition();
    void readsEdgeValues_data();
    void readsEdgeValues();
    void writesDefaults_data();
    void writesDefaults();
    void typeName_data();
    void typeName();
    void debugFormOfTeacherChange();
};

void SignalingIqTest::golden_data()
{
    QTest::addColumn<Case>("golden");

    // Call and file transfer.
    QTest::newRow("call-up") << IqGolden::received(signaling("<call-up call-id=\"c-1\"/>"),
                                                   &CallUpManager::callUpIqReceived, callIdIs);
    QTest::newRow("accept-call") << IqGolden::received(signaling("<accept-call call-id=\"c-1\"/>"),
                                                       &AcceptCallManager::acceptCallIqReceived, callIdIs);
    QTest::newRow("hang-up") << IqGolden::received(signaling("<hang-up call-id=\"c-1\"/>"),
                                                   &HangUpManager::hangUpIqReceived, callIdIs);
    QTest::newRow("negotiation offer") << IqGolden::received(
        signaling("<webrtc-negotiation type=\"offer\" call-id=\"c-1\" sdp-m-line-index=\"-1\">"
                  "<![CDATA[v=0\no=- 46 2 IN IP4 127.0.0.1\n]]></webrtc-negotiation>"),
        &WebrtcNegotiationManager::webrtcNegotiationIqReceived, [](const WebrtcNegotiationIq &iq) {
            checkFamily(iq);
            // The offer covers an absent sdp-m-id, which reads as an empty string, and a line
            // index of -1 given explicitly. The payload is compared with its line breaks,
            // including the last one, so trimming or folding the CDATA text would fail here.
            QCOMPARE(iq.negotiationType(), QStringLiteral("offer"));
            QCOMPARE(iq.callId(), QStringLiteral("c-1"));
            QCOMPARE(iq.sdpMid(), QString());
            QCOMPARE(iq.sdpMLineIndex(), -1);
            QCOMPARE(iq.payload(), QStringLiteral("v=0\no=- 46 2 IN IP4 127.0.0.1\n"));
        });
    QTest::newRow("negotiation candidate at index 0") << IqGolden::received(
        signaling("<webrtc-negotiation type=\"candidate\" call-id=\"c-1\" sdp-m-id=\"0\" sdp-m-line-index=\"0\">"
                  "<![CDATA[candidate:1 1 udp 2122260223 127.0.0.1 40000 typ host]]></webrtc-negotiation>"),
        &WebrtcNegotiationManager::webrtcNegotiationIqReceived, [](const WebrtcNegotiationIq &iq) {
            // An index of 0 is a real position and must not be confused with -1, which the offer
            // above carries. The sdp-m-id is text even when it looks like a number, so it stays
            // the string 0.
            QCOMPARE(iq.sdpMid(), QStringLiteral("0"));
            QCOMPARE(iq.sdpMLineIndex(), 0);
            QCOMPARE(iq.payload(), QStringLiteral("candidate:1 1 udp 2122260223 127.0.0.1 40000 typ host"));
        });
    // Note the attribute mediaStream-id with its capital S among lower-case names. XML names are
    // case sensitive, so a tidied spelling would no longer be found.
    QTest::newRow("track-uuid") << IqGolden::received(
        signaling("<track-uuid call-id=\"c-1\" track-id=\"t-2\" uuid=\"u-3\" mediaStream-id=\"s-4\"/>"),
        &TrackUuidManager::trackUuidIqReceived, [](const TrackUuidIq &iq) {
            checkFamily(iq);
            QCOMPARE(iq.callId(), QStringLiteral("c-1"));
            QCOMPARE(iq.trackId(), QStringLiteral("t-2"));
            QCOMPARE(iq.uuid(), QStringLiteral("u-3"));
            QCOMPARE(iq.mediaStreamId(), QStringLiteral("s-4"));
        });
    QTest::newRow("mediastream-label") << IqGolden::received(
        signaling("<mediastream-label stream=\"s-4\" label=\"screen\"/>"),
        &MediaStreamLabelManager::mediaStreamLabelIqReceived, [](const MediaStreamLabelIq &iq) {
            checkFamily(iq);
            QCOMPARE(iq.stream(), QStringLiteral("s-4"));
            QCOMPARE(iq.label(), QStringLiteral("screen"));
        });
    // One template for the five file stanzas, which differ in nothing but the element name:
    // arg("send-file") gives <send-file call-id="c-1" file-id="f-9"/>. The same fileIs check
    // therefore fits all five rows.
    const QString file = QStringLiteral("<%1 call-id=\"c-1\" file-id=\"f-9\"/>");
    QTest::newRow("send-file") << IqGolden::received(signaling(file.arg("send-file")),
                                                     &SendFileManager::sendFileIqReceived, fileIs);
    QTest::newRow("accept-file") << IqGolden::received(signaling(file.arg("accept-file")),
                                                       &AcceptFileManager::acceptFileIqReceived, fileIs);
    QTest::newRow("reject-file") << IqGolden::received(signaling(file.arg("reject-file")),
                                                       &RejectFileManager::rejectFileIqReceived, fileIs);
    QTest::newRow("cancel-send-file") << IqGolden::received(
        signaling(file.arg("cancel-send-file")), &CancelSendFileManager::cancelSendFileIqReceived, fileIs);
    QTest::newRow("cancel-receive-file") << IqGolden::received(
        signaling(file.arg("cancel-receive-file")), &CancelReceiveFileManager::cancelReceiveFileIqReceived, fileIs);

    // Presenter, remote control and shared state.
    const QString value = QStringLiteral("<%1 value=\"true\"/>");
    // This row and the eight after it fill the value template. It always says true, so the check
    // cannot pass by mistake on a field that was left at false.
    QTest::newRow("show-active-display") << IqGolden::received(
        signaling(value.arg("show-active-display")), &ShowActiveDisplayManager::showActiveDisplayIqReceived,
        valueIsTrue);
    QTest::newRow("active-display-camera-status") << IqGolden::received(
        signaling(value.arg("active-display-camera-status")),
        &ActiveDisplayCameraStatusManager::activeDisplayCameraStatusIqReceived, valueIsTrue);
    QTest::newRow("presentation-mode") << IqGolden::received(
        signaling(value.arg("presentation-mode")), &PresentationModeManager::presentationModeIqReceived, valueIsTrue);
    QTest::newRow("mute-screen") << IqGolden::received(signaling(value.arg("mute-screen")),
                                                       &MuteScreenManager::muteScreenIqReceived, valueIsTrue);
    QTest::newRow("mute-mic") << IqGolden::received(signaling(value.arg("mute-mic")),
                                                    &MuteMicManager::muteMicIqReceived, valueIsTrue);
    QTest::newRow("camera-activated") << IqGolden::received(
        signaling(value.arg("camera-activated")), &CameraActivatedManager::cameraActivatedIqReceived, valueIsTrue);
    QTest::newRow("enable-file-sharing") << IqGolden::received(
        signaling(value.arg("enable-file-sharing")), &EnableFileSharingManager::enableFileSharingIqReceived,
        valueIsTrue);
    // Responses to remote control carry the IQ type result, so the type is passed to signaling()
    // and checked by valueIsTrueInResult.
    QTest::newRow("begin-remote-control-response") << IqGolden::received(
        signaling(value.arg("begin-remote-control-response"), "result"),
        &BeginRemoteControlResponseManager::beginRemoteControlResponseIqReceived, valueIsTrueInResult);
    QTest::newRow("end-remote-control-response") << IqGolden::received(
        signaling(value.arg("end-remote-control-response"), "result"),
        &EndRemoteControlResponseManager::endRemoteControlResponseIqReceived, valueIsTrueInResult);
    QTest::newRow("become-active-display") << IqGolden::received(
        signaling("<become-active-display target=\"dave\" name=\"Dave\"/>"),
        &BecomeActiveDisplayManager::becomeActiveDisplayIqReceived, [](const BecomeActiveDisplayIq &iq) {
            checkFamily(iq);
            QCOMPARE(iq.target(), QStringLiteral("dave"));
            QCOMPARE(iq.name(), QStringLiteral("Dave"));
        });
    // A response that says false is still delivered in full. The false is stated in the stanza,
    // which matters because a response without any value is not recognised at all.
    QTest::newRow("become-active-display-response") << IqGolden::received(
        signaling("<become-active-display-response target=\"dave\" value=\"false\"/>"),
        &BecomeActiveDisplayResponseManager::becomeActiveDisplayResponseIqReceived,
        [](const BecomeActiveDisplayResponseIq &iq) {
            checkFamily(iq);
            QCOMPARE(iq.target(), QStringLiteral("dave"));
            QCOMPARE(iq.value(), false);
        });
    // The attribute names mix styles: presentationId is in camel case while share-audio has a
    // hyphen. Both must be matched as they stand.
    QTest::newRow("presentation") << IqGolden::received(
        signaling("<presentation message=\"invite\" presentationId=\"p-1\" quality=\"high\" share-audio=\"false\"/>"),
        &PresentationManager::presentationIqReceived, [](const PresentationIq &iq) {
            checkFamily(iq);
            QCOMPARE(iq.message(), QStringLiteral("invite"));
            QCOMPARE(iq.presentationId(), QStringLiteral("p-1"));
            QCOMPARE(iq.quality(), QStringLiteral("high"));
            QCOMPARE(iq.shareAudio(), false);
        });
    // Local to this function because only the two rows below share it. It is generic since they
    // deliver different IQ classes.
    const auto filenameIs = [](const auto &iq) {
        checkFamily(iq);
        QCOMPARE(iq.filename(), QStringLiteral("notes.pdf"));
    };
    QTest::newRow("share-file") << IqGolden::received(signaling("<share-file filename=\"notes.pdf\"/>"),
                                                      &ShareFileManager::shareFileIqReceived, filenameIs);
    // The element name and the class name do not line up here: file-downloaded is handled by
    // ShareFileDownloadedManager. Searching the code for one does not lead to the other.
    QTest::newRow("file-downloaded") << IqGolden::received(
        signaling("<file-downloaded filename=\"notes.pdf\"/>"),
        &ShareFileDownloadedManager::shareFileDownloadedIqReceived, filenameIs);
    QTest::newRow("share-file-response") << IqGolden::received(
        signaling("<share-file-response filename=\"notes.pdf\" accepted=\"false\"/>"),
        &ShareFileResponseManager::shareFileResponseIqReceived, [](const ShareFileResponseIq &iq) {
            QCOMPARE(iq.filename(), QStringLiteral("notes.pdf"));
            QCOMPARE(iq.accepted(), false);
        });
    // The element has no attributes or content of its own, so the family fields are all there is
    // to check.
    QTest::newRow("share-file-cancel") << IqGolden::received(
        signaling("<share-file-cancel/>"), &ShareFileCancelManager::shareFileCancelIqReceived, onlyFamily);
    QTest::newRow("airplay-rotate") << IqGolden::received(
        signaling("<airplay-rotate angle=\"90\"/>"), &AirplayRotateManager::airplayRotateIqReceived,
        [](const AirplayRotateIq &iq) { QCOMPARE(iq.angle(), 90); });
    QTest::newRow("clear-drawings") << IqGolden::received(
        signaling("<clear-drawings target=\"dave\"/>"), &ClearDrawingsManager::clearDrawingsIqReceived,
        [](const ClearDrawingsIq &iq) { QCOMPARE(iq.target(), QStringLiteral("dave")); });
    // A negative reason must survive reading, which rules out an unsigned type for this field.
    QTest::newRow("remote-control-finished negative") << IqGolden::received(
        signaling("<remote-control-finished reason=\"-3\"/>"),
        &RemoteControlFinishedManager::remoteControlFinishedIqReceived,
        [](const RemoteControlFinishedIq &iq) { QCOMPARE(iq.reason(), -3); });
    // Checked as a sent stanza, with no manager signal named. The recognition table has the
    // counterpart: the same element coming in from a peer is claimed by no manager.
    QTest::newRow("begin-remote-control (sent)")
        << IqGolden::sent<BeginRemoteControlIq>(signaling("<begin-remote-control/>"), onlyFamily);
    QTest::newRow("end-remote-control (sent)")
        << IqGolden::sent<EndRemoteControlIq>(signaling("<end-remote-control/>"), onlyFamily);

    // Meeting connection.
    QTest::newRow("connect-to-meeting") << IqGolden::received(
        signaling("<connect-to-meeting client-jid=\"ann@xmpp.local/desk\" kavora-version=\"4.2\" branding=\"edu\" "
                  "name=\"Ann\" device-type=\"desktop\" device-os=\"Linux\" screen-label=\"s1\" camera-label=\"c1\" "
                  "audio-label=\"a1\" meeting-id=\"123456\" pin=\"0042\" rotate=\"90\" width=\"1920\" height=\"1080\" "
                  "muted-screen=\"true\" muted-mic=\"false\" touchback-control=\"true\" teacher=\"2\" "
                  "connection-status=\"3\"><teacher-credentials token=\"tok\"/></connect-to-meeting>"),
        &ConnectToMeetingManager::connectToMeetingIqReceived, [](const ConnectToMeetingIq &iq) {
            checkFamily(iq);
            QCOMPARE(iq.clientJid(), QStringLiteral("ann@xmpp.local/desk"));
            QCOMPARE(iq.kavoraVersion(), QStringLiteral("4.2"));
            QCOMPARE(iq.branding(), QStringLiteral("edu"));
            QCOMPARE(iq.name(), QStringLiteral("Ann"));
            QCOMPARE(iq.deviceType(), QStringLiteral("desktop"));
            QCOMPARE(iq.deviceOs(), QStringLiteral("Linux"));
            QCOMPARE(iq.screenLabel(), QStringLiteral("s1"));
            QCOMPARE(iq.cameraLabel(), QStringLiteral("c1"));
            QCOMPARE(iq.audioLabel(), QStringLiteral("a1"));
            QCOMPARE(iq.meetingId(), QStringLiteral("123456"));
            // The PIN is text: read as a number, 0042 would lose its leading zeros.
            QCOMPARE(iq.pin(), QStringLiteral("0042"));
            QCOMPARE(iq.rotate(), 90);
            QCOMPARE(iq.width(), 1920);
            QCOMPARE(iq.height(), 1080);
            // The three flags are true, false and true, so two neighbours swapped by mistake would
            // be noticed.
            QCOMPARE(iq.mutedScreen(), true);
            QCOMPARE(iq.mutedMic(), false);
            QCOMPARE(iq.touchbackControl(), true);
            QCOMPARE(iq.teacher(), 2);
            QCOMPARE(iq.connectionStatus(), 3);
            // The token is not an attribute of the join request but of its teacher-credentials
            // child, so reading has to go one level deeper for it.
            QCOMPARE(iq.teacherToken(), QStringLiteral("tok"));
        });
    QTest::newRow("connection-refused") << IqGolden::received(
        signaling("<connection-refused reason=\"2\"/>"), &ConnectionRefusedManager::connectionRefusedIqReceived,
        [](const ConnectionRefusedIq &iq) { QCOMPARE(iq.reason(), 2); });
    QTest::newRow("connected-to-meeting") << IqGolden::received(
        signaling("<connected-to-meeting active-display-allow=\"true\" audio-allow=\"false\" camera-allow=\"true\" "
                  "file-share-allow=\"false\" active-camera=\"true\" realtime-stats-enabled=\"true\" "
                  "whiteboard-allow=\"true\" login-as-teacher-allow=\"false\" moderator-mode=\"true\" max-users=\"30\" "
                  "vidrel-allow=\"true\" broadcast-to-displays-allow=\"false\" meeting-unique-id=\"m-77\" "
                  "remote-control-allow=\"true\"><kavora-clients>"
                  "<kavora-client client-jid=\"rx@xmpp.local\" uid=\"rx\" name=\"Room\" width=\"3840\" height=\"2160\" "
                  "device-type=\"receiver\" device-os=\"Android\" receiver=\"true\" active-display=\"false\" "
                  "screen-label=\"s\" camera-label=\"c\" audio-label=\"a\" rotate=\"0\" muted-screen=\"false\" "
                  "muted-mic=\"true\" touchback-control=\"false\" teacher=\"0\" connection-status=\"1\"/>"
                  "<kavora-client uid=\"bo\" name=\"Bo\" width=\"1280\" height=\"800\" receiver=\"false\" "
                  "active-display=\"true\" rotate=\"270\" muted-screen=\"true\" muted-mic=\"false\" "
                  "touchback-control=\"true\" teacher=\"1\" connection-status=\"2\"/>"
                  "</kavora-clients></connected-to-meeting>"),
        &ConnectedToMeetingManager::connectedToMeetingIqReceived, [](const ConnectedToMeetingIq &iq) {
            checkFamily(iq);
            // The permission flags alternate between true and false for much of this list, so a
            // getter wired to a neighbouring attribute tends to fail rather than pass by luck.
            QCOMPARE(iq.activeDisplayAllow(), true);
            QCOMPARE(iq.audioAllow(), false);
            QCOMPARE(iq.cameraAllow(), true);
            QCOMPARE(iq.fileShareAllow(), false);
            QCOMPARE(iq.activeCamera(), true);
            QCOMPARE(iq.realtimeStatsEnabled(), true);
            QCOMPARE(iq.whiteboardAllow(), true);
            QCOMPARE(iq.loginAsTeacherAllow(), false);
            QCOMPARE(iq.moderatorMode(), true);
            QCOMPARE(iq.maxUsers(), 30);
            QCOMPARE(iq.vidrelAllow(), true);
            QCOMPARE(iq.broadcastToDisplaysAllow(), false);
            QCOMPARE(iq.meetingUniqueId(), QStringLiteral("m-77"));
            QCOMPARE(iq.remoteControlAllow(), true);
            // The participants are read from the kavora-clients element inside the acceptance. The
            // size is compared before any index is used, and since a failed QCOMPARE returns at
            // once, a short list cannot lead to access beyond its end.
            const QList<ClientInfo> clients = iq.clients();
            QCOMPARE(clients.size(), 2);
            QCOMPARE(clients[0].clientJid(), QStringLiteral("rx@xmpp.local"));
            QCOMPARE(clients[0].receiver(), true);
            QCOMPARE(clients[0].width(), 3840);
            QCOMPARE(clients[0].deviceOs(), QStringLiteral("Android"));
            QCOMPARE(clients[0].screenLabel(), QStringLiteral("s"));
            QCOMPARE(clients[0].connectionStatus(), 1);
            // The second participant has no client-jid, device or label attributes and is still
            // listed in full, so an entry does not need them to count.
            QCOMPARE(clients[1].uid(), QStringLiteral("bo"));
            QCOMPARE(clients[1].activeDisplay(), true);
            QCOMPARE(clients[1].rotate(), 270);
            QCOMPARE(clients[1].mutedScreen(), true);
            QCOMPARE(clients[1].mutedMic(), false);
            QCOMPARE(clients[1].touchbackControl(), true);
            QCOMPARE(clients[1].teacher(), 1);
        });
    // The element speaks of connecting to a meeting, while the manager and IQ class are called
    // ConnectToKavoraNotification. The signal named here is what links the two.
    QTest::newRow("connect-to-meeting-notification") << IqGolden::received(
        signaling("<connect-to-meeting-notification client-jid=\"bo@xmpp.local\" uid=\"bo\" name=\"Bo\" "
                  "device-type=\"mobile\" device-os=\"iOS\" screen-label=\"s\" camera-label=\"c\" audio-label=\"a\" "
                  "rotate=\"180\"/>"),
        &ConnectToKavoraNotificationManager::connectToKavoraNotificationIqReceived,
        [](const ConnectToKavoraNotificationIq &iq) {
            QCOMPARE(iq.clientJid(), QStringLiteral("bo@xmpp.local"));
            QCOMPARE(iq.uid(), QStringLiteral("bo"));
            QCOMPARE(iq.deviceType(), QStringLiteral("mobile"));
            QCOMPARE(iq.audioLabel(), QStringLiteral("a"));
            QCOMPARE(iq.rotate(), 180);
        });
    QTest::newRow("set-screen-size") << IqGolden::received(
        signaling("<set-screen-size width=\"2560\" height=\"1440\"/>"), &SetScreenSizeManager::setScreenSizeIqReceived,
        [](const SetScreenSizeIq &iq) {
            QCOMPARE(iq.width(), 2560);
            QCOMPARE(iq.height(), 1440);
        });
    QTest::newRow("disconnect-from-meeting") << IqGolden::received(
        signaling("<disconnect-from-meeting/>"), &DisconnectFromMeetingManager::disconnectFromMeetingIqReceived,
        onlyFamily);
    // The 0 is telling: a default-constructed SetTeacherIq writes teacher 1, so a 0 here can only
    // have come from the stanza. The status of 4 in the next row differs from its default of 1 in
    // the same way.
    QTest::newRow("set-teacher") << IqGolden::received(
        signaling("<set-teacher target=\"bo\" teacher=\"0\"/>"), &SetTeacherManager::setTeacherIqReceived,
        [](const SetTeacherIq &iq) {
            QCOMPARE(iq.target(), QStringLiteral("bo"));
            QCOMPARE(iq.teacher(), 0);
        });
    QTest::newRow("set-connection-status") << IqGolden::received(
        signaling("<set-connection-status target=\"bo\" connection-status=\"4\"/>"),
        &SetConnectionStatusManager::setConnectionStatusIqReceived, [](const SetConnectionStatusIq &iq) {
            QCOMPARE(iq.target(), QStringLiteral("bo"));
            QCOMPARE(iq.connectionStatus(), 4);
        });
    // These attributes overlap with those of connected-to-meeting, but lobby-mode and pin-enabled
    // appear only here, while active-camera and the participants appear only there.
    QTest::newRow("result-capabilities") << IqGolden::received(
        signaling("<result-capabilities active-display-allow=\"true\" audio-allow=\"true\" camera-allow=\"false\" "
                  "file-share-allow=\"true\" realtime-stats-enabled=\"false\" whiteboard-allow=\"true\" "
                  "login-as-teacher-allow=\"true\" moderator-mode=\"false\" lobby-mode=\"true\" pin-enabled=\"true\" "
                  "max-users=\"12\" vidrel-allow=\"false\" broadcast-to-displays-allow=\"true\" "
                  "remote-control-allow=\"false\"/>"),
        &ResultCapabilitiesManager::resultCapabilitiesIqReceived, [](const ResultCapabilitiesIq &iq) {
            QCOMPARE(iq.cameraAllow(), false);
            QCOMPARE(iq.loginAsTeacherAllow(), true);
            QCOMPARE(iq.lobbyMode(), true);
            QCOMPARE(iq.pinEnabled(), true);
            QCOMPARE(iq.maxUsers(), 12);
            QCOMPARE(iq.broadcastToDisplaysAllow(), true);
            QCOMPARE(iq.remoteControlAllow(), false);
        });
    // The participant's data sits directly on the client-info element, not in a nested
    // kavora-client, yet it is read into the same ClientInfo type.
    QTest::newRow("client-info (sent)") << IqGolden::sent<ClientInfoIq>(
        signaling("<client-info client-jid=\"ann@xmpp.local/desk\" uid=\"ann\" name=\"Ann\" width=\"1920\" "
                  "height=\"1080\" device-type=\"desktop\" device-os=\"Linux\" receiver=\"false\" "
                  "active-display=\"true\" screen-label=\"s\" camera-label=\"c\" audio-label=\"a\" rotate=\"0\" "
                  "muted-screen=\"false\" muted-mic=\"true\" touchback-control=\"true\" teacher=\"1\" "
                  "connection-status=\"2\"/>"),
        [](const ClientInfoIq &iq) {
            checkFamily(iq);
            QCOMPARE(iq.clientInfo().uid(), QStringLiteral("ann"));
            QCOMPARE(iq.clientInfo().activeDisplay(), true);
            QCOMPARE(iq.clientInfo().touchbackControl(), true);
            QCOMPARE(iq.clientInfo().connectionStatus(), 2);
        });
    // Although it asks for something, this stanza is of type set and not get, and the answer has
    // an element of its own, result-capabilities.
    QTest::newRow("get-capabilities (sent)") << IqGolden::sent<GetCapabilitiesIq>(
        signaling("<get-capabilities client-jid=\"ann@xmpp.local\" kavora-version=\"4.2\" branding=\"edu\" "
                  "name=\"Ann\" device-type=\"desktop\" device-os=\"Linux\"/>"),
        [](const GetCapabilitiesIq &iq) {
            QCOMPARE(iq.kavoraVersion(), QStringLiteral("4.2"));
            QCOMPARE(iq.deviceOs(), QStringLiteral("Linux"));
        });
}

void SignalingIqTest::golden()
{
    QFETCH(Case, golden);
    golden.run();
}

void SignalingIqTest::recognition_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<Recogniser>("recogniser");
    QTest::addColumn<bool>("recognised");

    // Bundles the class whose recognise() is called with the manager that must claim the stanza,
    // so that both rows below agree on them.
    const auto trackUuid = recogniser<TrackUuidIq, TrackUuidManager>();
    // The pair marks the line recognition draws: an absent attribute refuses the stanza, an empty
    // one does not. Other pairs in this table repeat the pattern for other elements.
    QTest::newRow("track-uuid without mediaStream-id")
        << signaling("<track-uuid call-id=\"c\" track-id=\"t\" uuid=\"u\"/>") << trackUuid << false;
    QTest::newRow("track-uuid with empty mediaStream-id")
        << signaling("<track-uuid call-id=\"c\" track-id=\"t\" uuid=\"u\" mediaStream-id=\"\"/>") << trackUuid << true;

    const auto callUp = recogniser<CallUpIq, CallUpManager>();
    const QString ns = IqGolden::ns(signalingNamespace());
    // The envelope and the own element are complete but for the source attribute. In the
    // signalling family source is required, while media stanzas are recognised without one.
    QTest::newRow("payload without source")
        << QStringLiteral("<iq type=\"set\"><kavora-signaling%1 ts=\"1\" from=\"a\" to=\"b\">"
                          "<call-up call-id=\"c\"/></kavora-signaling></iq>").arg(ns)
        << callUp << false;
    QTest::newRow("payload without ts")
        << QStringLiteral("<iq type=\"set\"><kavora-signaling%1 from=\"a\" to=\"b\" source=\"a\">"
                          "<call-up call-id=\"c\"/></kavora-signaling></iq>").arg(ns)
        << callUp << false;
    // A ts must be present, but its content is not looked at during recognition. The stanza is
    // delivered, and the reading table shows that such a ts then comes out as the epoch.
    QTest::newRow("ts that is no number")
        << QStringLiteral("<iq type=\"set\"><kavora-signaling%1 ts=\"soon\" from=\"a\" to=\"b\" source=\"a\">"
                          "<call-up call-id=\"c\"/></kavora-signaling></iq>").arg(ns)
        << callUp << true;
    QTest::newRow("payload in another namespace")
        << QStringLiteral("<iq type=\"set\"><kavora-signaling xmlns=\"urn:other\" ts=\"1\" from=\"a\" to=\"b\" "
                          "source=\"a\"><call-up call-id=\"c\"/></kavora-signaling></iq>")
        << callUp << false;
    // The own element is right and the surrounding media element is valid for its family, which
    // shows that a recogniser checks the family first and does not go by the own element alone.
    QTest::newRow("own element in the media family")
        << QStringLiteral("<iq type=\"set\"><media%1 ts=\"1\" from=\"a\" to=\"b\"><call-up call-id=\"c\"/></media></iq>")
               .arg(IqGolden::ns(mediaNamespace()))
        << callUp << false;
    // The first payload is empty and the second holds a complete call-up. Recognition stops at the
    // first, so the stanza is refused. The marker %1 occurs twice and a single arg() fills both.
    QTest::newRow("only the first payload element counts")
        << QStringLiteral("<iq type=\"set\"><kavora-signaling%1 ts=\"1\" from=\"a\" to=\"b\" source=\"a\"/>"
                          "<kavora-signaling%1 ts=\"1\" from=\"a\" to=\"b\" source=\"a\"><call-up call-id=\"c\"/>"
                          "</kavora-signaling></iq>").arg(ns)
        << callUp << false;
    // No recogniser is asked here: the lambda always answers false, so the first comparison in
    // recognition() holds trivially. The row's real test is that no manager claims a message
    // stanza with an otherwise valid payload.
    QTest::newRow("not an iq stanza")
        << QStringLiteral("<message><kavora-signaling%1 ts=\"1\" from=\"a\" to=\"b\" source=\"a\">"
                          "<call-up call-id=\"c\"/></kavora-signaling></message>").arg(ns)
        << Recogniser{[](const QDomElement &) { return false; }, QString()} << false;
    // Recognition does not filter by IQ type, so a receiver of the signal has to look at type()
    // itself if an error answer needs other treatment.
    QTest::newRow("error type still delivered")
        << signaling("<call-up call-id=\"c\"/>", "error") << callUp << true;

    const auto connect = recogniser<ConnectToMeetingIq, ConnectToMeetingManager>();
    // Leaves out width but keeps height, and is refused. With width present and empty, as in the
    // next row, the request passes and the width reads as 0.
    QTest::newRow("join request without width")
        << signaling("<connect-to-meeting name=\"A\" device-type=\"d\" device-os=\"o\" meeting-id=\"1\" height=\"1\"/>")
        << connect << false;
    QTest::newRow("join request with empty width")
        << signaling("<connect-to-meeting name=\"A\" device-type=\"d\" device-os=\"o\" meeting-id=\"1\" width=\"\" "
                     "height=\"1\"/>")
        << connect << true;
    QTest::newRow("mute-mic without value")
        << signaling("<mute-mic/>") << recogniser<MuteMicIq, MuteMicManager>() << false;
    const auto response = recogniser<BecomeActiveDisplayResponseIq, BecomeActiveDisplayResponseManager>();
    QTest::newRow("presenter response without value")
        << signaling("<become-active-display-response target=\"t\"/>") << response << false;
    // Of the two attributes only value is needed: without it the response is refused, as in the
    // row above, but without a target it still goes through.
    QTest::newRow("presenter response without target")
        << signaling("<become-active-display-response value=\"true\"/>") << response << true;
    // The request is looser than its response: neither target nor name is required.
    QTest::newRow("presenter request without attributes")
        << signaling("<become-active-display/>") << recogniser<BecomeActiveDisplayIq, BecomeActiveDisplayManager>()
        << true;
    QTest::newRow("presentation without presentationId")
        << signaling("<presentation message=\"invite\"/>") << recogniser<PresentationIq, PresentationManager>()
        << false;
    const auto capabilities = recogniser<ResultCapabilitiesIq, ResultCapabilitiesManager>();
    // The flags shared by the two rows below. Neither pin-enabled nor lobby-mode is among them, so
    // each row decides on those itself.
    const QString capabilityFlags = QStringLiteral(
        "active-display-allow=\"true\" audio-allow=\"true\" camera-allow=\"true\" file-share-allow=\"true\" "
        "realtime-stats-enabled=\"true\" whiteboard-allow=\"true\" moderator-mode=\"true\"");
    QTest::newRow("capabilities without pin-enabled")
        << signaling("<result-capabilities " + capabilityFlags + "/>") << capabilities << false;
    // Adding pin-enabled to the shared flags is enough to be recognised, even with the value
    // false. It follows that pin-enabled is required, while lobby-mode, max-users and the other
    // flags that are still absent are not.
    QTest::newRow("capabilities without lobby-mode")
        << signaling("<result-capabilities " + capabilityFlags + " pin-enabled=\"false\"/>") << capabilities << true;
    // Unknown attributes and children are ignored, so a peer may add to an element without its
    // stanza being refused.
    QTest::newRow("disconnect with extra content")
        << signaling("<disconnect-from-meeting reason=\"x\"><why/></disconnect-from-meeting>")
        << recogniser<DisconnectFromMeetingIq, DisconnectFromMeetingManager>() << true;
    QTest::newRow("join notice without device-os")
        << signaling("<connect-to-meeting-notification client-jid=\"j\" uid=\"u\" name=\"n\" device-type=\"d\"/>")
        << recogniser<ConnectToKavoraNotificationIq, ConnectToKavoraNotificationManager>() << false;
    QTest::newRow("acceptance without moderator-mode")
        << signaling("<connected-to-meeting active-display-allow=\"true\" audio-allow=\"true\" camera-allow=\"true\" "
                     "file-share-allow=\"true\" active-camera=\"true\" whiteboard-allow=\"true\"/>")
        << recogniser<ConnectedToMeetingIq, ConnectedToMeetingManager>() << false;
    // This client only sends begin-remote-control, so there is no recogniser to name, and the
    // constant lambda takes its place. The claim check then makes sure that nothing reacts to the
    // stanza.
    QTest::newRow("peer asks this client for remote control")
        << signaling("<begin-remote-control/>") << Recogniser{[](const QDomElement &) { return false; }, QString()}
        << false;
}

// Recognition decides alone whether a manager claims a stanza: a recognised
// one reaches exactly its manager, a refused one reaches none.
void SignalingIqTest::recognition()
{
    QFETCH(QString, xml);
    QFETCH(Recogniser, recogniser);
    QFETCH(bool, recognised);

    const IqGolden::Stanza stanza(xml);
    // Without this check a typing error in a row's XML would look just like a stanza refused by
    // recognition, and rows that expect false would pass for the wrong reason.
    QVERIFY2(stanza.error().isEmpty(), qPrintable(stanza.error()));
    QCOMPARE(recogniser.test(stanza.iq()), recognised);
    // Comparing the whole list means that no second manager may claim the stanza either. When
    // nothing is expected, the manager name in the row is ignored.
    QCOMPARE(IqGolden::claimants(stanza.iq()), recognised ? QStringList{recogniser.manager} : QStringList());
}

void SignalingIqTest::readsEdgeValues_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<Reading>("reading");

    // The time becomes 0 milliseconds, not an invalid date and not the current time. Code that
    // shows or sorts by ts has to expect this value.
    QTest::newRow("ts that is no number reads as the epoch")
        << QStringLiteral("<iq type=\"set\"><kavora-signaling%1 ts=\"soon\" from=\"a\" to=\"b\" source=\"a\">"
                          "<call-up call-id=\"c\"/></kavora-signaling></iq>").arg(IqGolden::ns(signalingNamespace()))
        << reading<CallUpIq>([](const CallUpIq &iq) { QCOMPARE(iq.ts().toMSecsSinceEpoch(), qint64(0)); });
    // Only the exact text true counts as true. Capitals here and the 1 in the next row both read
    // as false, although XML Schema would accept 1 as a boolean.
    QTest::newRow("value TRUE in capitals")
        << signaling("<mute-mic value=\"TRUE\"/>") << reading<MuteMicIq>([](const MuteMicIq &iq) {
               QCOMPARE(iq.value(), false);
           });
    QTest::newRow("value 1") << signaling("<mute-mic value=\"1\"/>") << reading<MuteMicIq>([](const MuteMicIq &iq) {
        QCOMPARE(iq.value(), false);
    });
    // A line index that is present but no number gives 0, while an absent one gives -1 in the next
    // row. An unreadable index therefore looks like the first media line, not like "none given".
    QTest::newRow("m-line index in letters")
        << signaling("<webrtc-negotiation type=\"candidate\" call-id=\"c\" sdp-m-line-index=\"abc\">x</webrtc-negotiation>")
        << reading<WebrtcNegotiationIq>([](const WebrtcNegotiationIq &iq) { QCOMPARE(iq.sdpMLineIndex(), 0); });
    QTest::newRow("m-line index absent")
        << signaling("<webrtc-negotiation type=\"answer\" call-id=\"c\">x</webrtc-negotiation>")
        << reading<WebrtcNegotiationIq>([](const WebrtcNegotiationIq &iq) {
               QCOMPARE(iq.sdpMLineIndex(), -1);
               QCOMPARE(iq.sdpMid(), QString());
           });
    QTest::newRow("angle in words")
        << signaling("<airplay-rotate angle=\"ninety\"/>")
        << reading<AirplayRotateIq>([](const AirplayRotateIq &iq) { QCOMPARE(iq.angle(), 0); });
    // The recogniser demands message and presentationId but not share-audio, so this stanza can
    // arrive from a peer. The absent flag then means false.
    QTest::newRow("presentation without share-audio")
        << signaling("<presentation message=\"invite\" presentationId=\"p\"/>")
        << reading<PresentationIq>([](const PresentationIq &iq) { QCOMPARE(iq.shareAudio(), false); });
    QTest::newRow("join request with empty and missing optionals")
        << signaling("<connect-to-meeting name=\"A\" device-type=\"d\" device-os=\"o\" meeting-id=\"1\" width=\"\" "
                     "height=\"5\" screen-label=\"\" camera-label=\"cam2\"/>")
        << reading<ConnectToMeetingIq>([](const ConnectToMeetingIq &iq) {
               // The labels fall back to fixed names both when the attribute is empty, like
               // screen-label here, and when it is absent, like audio-label. A label that is
               // given, like cam2, is kept.
               QCOMPARE(iq.screenLabel(), QStringLiteral("screen"));
               QCOMPARE(iq.cameraLabel(), QStringLiteral("cam2"));
               QCOMPARE(iq.audioLabel(), QStringLiteral("audio"));
               QCOMPARE(iq.branding(), QString());
               QCOMPARE(iq.pin(), QString());
               QCOMPARE(iq.width(), 0);
               QCOMPARE(iq.rotate(), 0);
               QCOMPARE(iq.mutedScreen(), false);
               // An absent muted-mic reads as false, although a default-constructed join request
               // writes true. Using the default constructor in place of forReceipt() could blur
               // that difference.
               QCOMPARE(iq.mutedMic(), false);
               QCOMPARE(iq.touchbackControl(), false);
               QCOMPARE(iq.teacher(), 0);
               QCOMPARE(iq.connectionStatus(), 0);
               QCOMPARE(iq.teacherToken(), QString());
           });
    QTest::newRow("join notice without labels")
        << signaling("<connect-to-meeting-notification client-jid=\"j\" uid=\"u\" name=\"n\" device-type=\"d\" "
                     "device-os=\"o\"/>")
        << reading<ConnectToKavoraNotificationIq>([](const ConnectToKavoraNotificationIq &iq) {
               // The join notice has no fallback names: absent labels stay empty here, whereas a
               // join request turns them into screen, camera-label aside, and audio.
               QCOMPARE(iq.screenLabel(), QString());
               QCOMPARE(iq.cameraLabel(), QString());
               QCOMPARE(iq.audioLabel(), QString());
           });
    QTest::newRow("acceptance without max-users and participants")
        << signaling("<connected-to-meeting/>") << reading<ConnectedToMeetingIq>([](const ConnectedToMeetingIq &iq) {
               // An absent max-users reads as 0, while a default-constructed acceptance writes -1.
               // Code that tests for "not given" has to know which way the object was made.
               QCOMPARE(iq.maxUsers(), 0);
               QCOMPARE(iq.meetingUniqueId(), QString());
               QCOMPARE(iq.clients().size(), 0);
           });
    // Once the first kavora-client is found, each following sibling is taken as a participant, so
    // the guest element becomes the second of three. Only the starting point depends on the name.
    QTest::newRow("participants after the first kavora-client, whatever their names")
        << signaling("<connected-to-meeting><kavora-clients><kavora-client uid=\"1\"/><guest uid=\"2\"/>"
                     "<kavora-client uid=\"3\"/></kavora-clients></connected-to-meeting>")
        << reading<ConnectedToMeetingIq>([](const ConnectedToMeetingIq &iq) {
               const QList<ClientInfo> clients = iq.clients();
               QCOMPARE(clients.size(), 3);
               QCOMPARE(clients[1].uid(), QStringLiteral("2"));
               QCOMPARE(clients[2].uid(), QStringLiteral("3"));
           });
    // The counterpart to the row above: the guest comes before the first kavora-client, so reading
    // starts after it and one participant is left. Changing the order of the children thus changes
    // the result.
    QTest::newRow("participants before the first kavora-client are skipped")
        << signaling("<connected-to-meeting><kavora-clients><guest uid=\"1\"/><kavora-client uid=\"2\"/>"
                     "</kavora-clients></connected-to-meeting>")
        << reading<ConnectedToMeetingIq>([](const ConnectedToMeetingIq &iq) {
               QCOMPARE(iq.clients().size(), 1);
               QCOMPARE(iq.clients().first().uid(), QStringLiteral("2"));
           });
    QTest::newRow("participant without width and muted-mic")
        << signaling("<connected-to-meeting><kavora-clients><kavora-client uid=\"1\"/></kavora-clients>"
                     "</connected-to-meeting>")
        << reading<ConnectedToMeetingIq>([](const ConnectedToMeetingIq &iq) {
               const ClientInfo client = iq.clients().first();
               // Absent sizes read as 0 and muted-mic as false. A default-constructed ClientInfo
               // writes -1, -1 and true for the same fields, as the writing table shows.
               QCOMPARE(client.width(), 0);
               QCOMPARE(client.height(), 0);
               QCOMPARE(client.mutedMic(), false);
           });
    // The nested kavora-client has a uid and a width, but neither is picked up: client-info is
    // read from its own attributes alone, so the fields keep their empty values.
    QTest::newRow("client-info reads its own attributes only")
        << signaling("<client-info><kavora-client uid=\"1\" width=\"5\"/></client-info>")
        << reading<ClientInfoIq>([](const ClientInfoIq &iq) {
               QCOMPARE(iq.clientInfo().uid(), QString());
               QCOMPARE(iq.clientInfo().width(), 0);
               QCOMPARE(iq.clientInfo().mutedMic(), false);
           });
}

void SignalingIqTest::readsEdgeValues()
{
    QFETCH(QString, xml);
    QFETCH(Reading, reading);
    const IqGolden::Stanza stanza(xml);
    // Stops at malformed XML before the check runs. Otherwise the empty values of an unread stanza
    // could satisfy a row that expects just those.
    QVERIFY2(stanza.error().isEmpty(), qPrintable(stanza.error()));
    reading.check(stanza.iq());
}

void SignalingIqTest::writesDefaults_data()
{
    QTest::addColumn<Case>("writing");

    // Builds the full expected stanza around the own element. The envelope has no from, to or
    // source, because fresh IQs leave them empty and empty ones are not written.
    const auto expect = [](const QString &own) {
        return QStringLiteral("<iq id=\"w1\" type=\"set\"><kavora-signaling%1 ts=\"T\">%2</kavora-signaling></iq>")
            .arg(IqGolden::ns(signalingNamespace()), own);
    };
    // Sets a fixed id so that the output can be compared with w1 in the expected text. The IQ is
    // taken and returned by value, so one generic lambda serves each class in the table.
    const auto fresh = [](auto iq) {
        iq.setId(QStringLiteral("w1"));
        return iq;
    };
    // Shows the rule for defaults in this element: empty texts such as the name or PIN are left
    // out, while numbers and flags are written even at 0 or false. The teacher-credentials child
    // is written too, without a token. Note that muted-mic starts as true.
    QTest::newRow("default join request") << IqGolden::writes<ConnectToMeetingIq>(
        [&] { return fresh(ConnectToMeetingIq()); },
        expect("<connect-to-meeting rotate=\"0\" width=\"0\" height=\"0\" muted-screen=\"false\" muted-mic=\"true\" "
               "touchback-control=\"false\" teacher=\"0\" connection-status=\"0\"><teacher-credentials/>"
               "</connect-to-meeting>"));
    // A new acceptance forbids everything: its flags are false and max-users is -1. The
    // participant container is written even when empty, but the empty meeting-unique-id is not.
    QTest::newRow("default acceptance") << IqGolden::writes<ConnectedToMeetingIq>(
        [&] { return fresh(ConnectedToMeetingIq()); },
        expect("<connected-to-meeting active-display-allow=\"false\" audio-allow=\"false\" camera-allow=\"false\" "
               "file-share-allow=\"false\" active-camera=\"false\" realtime-stats-enabled=\"false\" "
               "whiteboard-allow=\"false\" login-as-teacher-allow=\"false\" moderator-mode=\"false\" "
               "max-users=\"-1\" vidrel-allow=\"false\" broadcast-to-displays-allow=\"false\" "
               "remote-control-allow=\"false\"><kavora-clients/></connected-to-meeting>"));
    QTest::newRow("acceptance with a default participant") << IqGolden::writes<ConnectedToMeetingIq>(
        [&] {
            ConnectedToMeetingIq iq = fresh(ConnectedToMeetingIq());
            // A default participant is still added and written as an element of its own, so the
            // list can hold entries without a uid. Its sizes start at -1 and its microphone as
            // muted.
            iq.addClient(ClientInfo());
            return iq;
        },
        expect("<connected-to-meeting active-display-allow=\"false\" audio-allow=\"false\" camera-allow=\"false\" "
               "file-share-allow=\"false\" active-camera=\"false\" realtime-stats-enabled=\"false\" "
               "whiteboard-allow=\"false\" login-as-teacher-allow=\"false\" moderator-mode=\"false\" "
               "max-users=\"-1\" vidrel-allow=\"false\" broadcast-to-displays-allow=\"false\" "
               "remote-control-allow=\"false\"><kavora-clients><kavora-client width=\"-1\" height=\"-1\" "
               "receiver=\"false\" active-display=\"false\" rotate=\"0\" muted-screen=\"false\" muted-mic=\"true\" "
               "touchback-control=\"false\" teacher=\"0\" connection-status=\"0\"/></kavora-clients>"
               "</connected-to-meeting>"));
    // The CDATA section is written even with no payload, and the line index goes out as -1, not as
    // an omitted attribute.
    QTest::newRow("default negotiation acknowledgement") << IqGolden::writes<WebrtcNegotiationIq>(
        [&] { return fresh(WebrtcNegotiationIq()); },
        expect("<webrtc-negotiation sdp-m-line-index=\"-1\"><![CDATA[]]></webrtc-negotiation>"));
    // An empty call id is left out altogether, not written as an empty attribute. For a reader
    // that is a real difference, since recognition tells absent from empty.
    QTest::newRow("call-up with empty call id") << IqGolden::writes<CallUpIq>(
        [&] { return fresh(CallUpIq()); }, expect("<call-up/>"));
    // Target and name are written independently of each other: this row sets only the target, the
    // next only the name, and the unset one leaves no empty attribute behind.
    QTest::newRow("presenter request, target only") << IqGolden::writes<BecomeActiveDisplayIq>(
        [&] {
            BecomeActiveDisplayIq iq = fresh(BecomeActiveDisplayIq());
            iq.setTarget(QStringLiteral("bo"));
            return iq;
        },
        expect("<become-active-display target=\"bo\"/>"));
    QTest::newRow("presenter request, name only") << IqGolden::writes<BecomeActiveDisplayIq>(
        [&] {
            BecomeActiveDisplayIq iq = fresh(BecomeActiveDisplayIq());
            iq.setName(QStringLiteral("Bo"));
            return iq;
        },
        expect("<become-active-display name=\"Bo\"/>"));
    // Three empty texts and a true flag: the texts vanish from the XML and share-audio is all that
    // remains. By the recognition rules above, such a stanza has no presentationId and would be
    // refused.
    QTest::newRow("presentation as the transport starts it") << IqGolden::writes<PresentationIq>(
        [&] { return fresh(PresentationIq({}, {}, {}, true)); }, expect("<presentation share-audio=\"true\"/>"));
    // The default is 1 and not 0, so an object meant to take the role away must set teacher to 0
    // explicitly. The status change below also starts at 1.
    QTest::newRow("default teacher change") << IqGolden::writes<SetTeacherIq>(
        [&] { return fresh(SetTeacherIq()); }, expect("<set-teacher teacher=\"1\"/>"));
    QTest::newRow("default status change") << IqGolden::writes<SetConnectionStatusIq>(
        [&] { return fresh(SetConnectionStatusIq()); }, expect("<set-connection-status connection-status=\"1\"/>"));
    // A refusal whose reason was never set goes out as -1, which keeps it apart from a reason of
    // 0.
    QTest::newRow("default refusal") << IqGolden::writes<ConnectionRefusedIq>(
        [&] { return fresh(ConnectionRefusedIq()); }, expect("<connection-refused reason=\"-1\"/>"));
    QTest::newRow("default screen size") << IqGolden::writes<SetScreenSizeIq>(
        [&] { return fresh(SetScreenSizeIq()); }, expect("<set-screen-size width=\"-1\" height=\"-1\"/>"));
    // Only the file name is set. The answer starts out as not accepted, so forgetting to set the
    // flag refuses the file and does not accept it.
    QTest::newRow("refused file") << IqGolden::writes<ShareFileResponseIq>(
        [&] {
            ShareFileResponseIq iq = fresh(ShareFileResponseIq());
            iq.setFilename(QStringLiteral("a.txt"));
            return iq;
        },
        expect("<share-file-response filename=\"a.txt\" accepted=\"false\"/>"));
    // Zero is a valid angle, so it is written like any other number and not treated as "nothing to
    // say".
    QTest::newRow("rotation 0 is written") << IqGolden::writes<AirplayRotateIq>(
        [&] { return fresh(AirplayRotateIq()); }, expect("<airplay-rotate angle=\"0\"/>"));
    QTest::newRow("mute-mic false") << IqGolden::writes<MuteMicIq>(
        [&] { return fresh(MuteMicIq()); }, expect("<mute-mic value=\"false\"/>"));
}

void SignalingIqTest::writesDefaults()
{
    // The column holds the same Case type as the golden tables. Its name and type must match the
    // addColumn() call in the _data slot, or the fetch fails at run time.
    QFETCH(Case, writing);
    writing.run();
}

void SignalingIqTest::typeName_data()
{
    // The type is held as a plain int so that a row can carry a number outside the enumeration. It
    // also spares declaring QXmppIq::Type as a meta-type.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("error") << int(QXmppIq::Error) << "error";
    QTest::newRow("get") << int(QXmppIq::Get) << "get";
    QTest::newRow("set") << int(QXmppIq::Set) << "set";
    QTest::newRow("result") << int(QXmppIq::Result) << "result";
    // The fallback name starts with a capital, unlike the four real ones, so it cannot be mistaken
    // for a type that may appear in a stanza.
    QTest::newRow("outside the four") << 7 << "Undefined";
}

void SignalingIqTest::typeName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(KavoraSignalingIq::typeName(static_cast<QXmppIq::Type>(type)), name);
}

void SignalingIqTest::debugFormOfTeacherChange()
{
    SetTeacherIq iq;
    iq.setId(QStringLiteral("d1"));
    iq.setFromUuid(QStringLiteral("ann"));
    iq.setTarget(QStringLiteral("bo"));
    iq.setTeacher(2);
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which makes sure that
    // everything streamed has reached the string before the checks below read it.
    QDebug(&text) << iq;
    // Checked in two pieces so that whatever stands between the id and fromUUID is not compared.
    // On failure the whole text is printed, since the bare condition would not show what differs.
    QVERIFY2(text.startsWith(QStringLiteral("Set Teacher IQ: \ntype: set\nid: d1\n")), qPrintable(text));
    // Unlike the XML, the debug form keeps empty fields: toUUID and sourceUUID appear with nothing
    // after the colon and space. That trailing space is part of the expected text, so an editor
    // that strips spaces inside strings would break the test.
    QVERIFY2(text.contains(QStringLiteral("\nfromUUID: ann\ntoUUID: \nsourceUUID: \ntarget: bo\nteacher: 2\n")),
             qPrintable(text));
}

CASTWELL_TEST_MAIN(SignalingIqTest)
#include "SignalingIqTest.moc"
