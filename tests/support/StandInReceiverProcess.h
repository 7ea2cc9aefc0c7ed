#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUuid>

class QProcess;

namespace CastwellTest {

// The test side of castwell-standin-receiver run as a program of its own: a
// whole meeting-room receiver (direct secure WebSocket signalling and its own
// media engine) in a child process, driven by JSON lines on its standard input
// and answering one JSON line per command on its standard output.
//
// The child inherits the test's network namespace: start() refuses to run
// outside the private one (CastwellTest::enterPrivateNetwork), and the
// receiver's engine gathers loopback candidates only. It also inherits the
// environment given by setEnvironment (PULSE_SERVER, PULSE_SINK: where the
// receiver plays what it receives; its playout is what drives audio
// decoding, so point it at a sink the client does not record).
//
// Commands (each a JSON object with "command"; every reply carries "ok" and,
// on failure, "error"):
//   {"command":"script","subject":S,"answer":A, ...}   how the receiver answers
//       one step from now on:
//       "local-subscription": "state" (with "state": "ok", "wrong_meeting_id",
//           "wrong_credentials", "wrong_flavour" or any text), "silent"
//       "connect": "connected" (optional "limitations": object of top-level
//           keys that replace the defaults, e.g. {"voIPAllow": false};
//           "body"."nodes" holds the receiver's node ("uid" "admin-receiver",
//           "receiver" true) and then the client's own node from its
//           "connect", unless "clientNode": false),
//           "refused" (optional "reason": int; without it the body has no
//           reason), "silent"
//       "get-capabilities": "capabilities" ("loginAsTeacherAllow": bool,
//           "moderatorMode": bool), "silent"
//       "call-up": "accept" (creates the call and answers "accept-call" from
//           "admin-receiver" to the caller's uid), "misaddressed" (the
//           "accept-call" names another "dest"), "silent"
//       "active-display-change": "grant" ("active-display-response" success
//           true, then "active-display" naming the new presenter, or "" when
//           "activate" is false), "answer-only" (success true and no
//           "active-display": a grant or a release announced to nobody),
//           "refuse" (success false), "silent"
//       "negotiating": "refuse" (the answers to the client's later offers,
//           its renegotiations, lose their last media section, so the
//           client cannot apply them; the first offer is answered as is);
//           anything else answers every offer as is
//       "begin-remote-control": "accept" ("begin-remote-control-response"
//           success true, "to" and "source" the asker's uid, then the
//           receiver's own X screen as a "screen" track on the asker's latest
//           call), "refuse" (success false, no track), "silent";
//           "end-remote-control" is always answered (success true) and the
//           returned "screen" track removed
//       "view-active-display": "forward" (the receiver's own X screen as a
//           "screenAD" track, standing for the presenter's forwarded
//           screen, on the asker's latest call while its "view" is true;
//           removed when it is false); not answered unless scripted
//       "send-file": "accept" (the file is taken into a scratch folder),
//           "reject" ("reject-file"), "silent"
//       "addMedia": "added" ("mediaAdded" with the item's "mediaId"); not
//           answered unless scripted
//   {"command":"send","message":{...}}          one message to the client as is
//   {"command":"touchback","kind":"mouse"|"wheel"|"keyboard", fields...}
//       one record on the data channel of the latest call, in the layout the
//       display sends: mouse "accepted","button","buttons","wasHeld",
//       "modifiers","x","y"; wheel "accepted","angleDeltaX","angleDeltaY",
//       "buttons","modifiers","pixelDeltaX","pixelDeltaY","x","y"; keyboard
//       "action" (1 press, 2 release),"key","modifiers","isUnicode". Fails
//       while no data channel is open. The reply's "sentAtUs" is when the
//       record went out (CLOCK_MONOTONIC, microseconds).
//   {"command":"watch","label":L,"x","y","width","height","bright":bool}
//       from now on, the first decoded frame of the latest call's video track
//       L ("screen") whose luma at (x, y) of a source of width x height is
//       above 128 ("bright", the default) or below it sets that track's
//       "changedAtUs" in "media" (same clock as "sentAtUs")
//   {"command":"pen","points":[[x,y],...],"lineColor":"#aarrggbb",
//       "lineWidth":N,"shapeType":T (1 pen, 9 eraser)} one pen stroke record
//       on the data channel of the latest call, as the display draws one
//       (default colour opaque black, width 6, pen). Fails without points or
//       while no data channel is open.
//   {"command":"hang-up"}        every call hangs up ("hang-up" to the client)
//   {"command":"close"}          closes the WebSocket connections
//   {"command":"messages"}       -> "messages": every JSON message received,
//                                   in arrival order
//   {"command":"media"}          -> "calls": [{"callId","state" (the engine's
//       call state name),"dataChannel" (open: bool),"tracks": [{"label",
//       "kind" ("video"|"audio"),"active" (bool, false once removed),
//       "frames" (decoded video frames, or audio buffers),"width","height"
//       (last video frame),"luma" (video: the last frame's mean luma, 0..255,
//       in each cell of a 16 x 9 grid, row by row),"energy" (audio: RMS of the last 500 ms of decoded
//       samples, 0..1),"peakEnergy" (the highest such RMS seen),
//       "frequency" (audio: Hz of a tone in the last 500 ms, from its zero
//       crossings; 0 for silence)}]}]
//   {"command":"records"}        -> "records": base64 of every raw-data frame
//                                   received on the data channels, in order
//   {"command":"files"}          -> "files" (received from the client) and
//       "sent" (offered to it): [{"fileId","name","size" (bytes so far),
//       "total","complete","canceled","rejected","sha256" (hex, when a
//       received file is complete)}]
//   {"command":"send-file","path":P,"fileId":U}  offers the file at P to the
//       client on the latest call with an open data channel
//   {"command":"reset"}          forgets messages and calls' figures, answers
//                                as a receiver does again
//   {"command":"quit"}
// Labels are the track ids the client announces ("track-uuid": "screen",
// "audioloopback", "camera", "audio").
//
// Lives on the test's thread; every call waits synchronously (event loop
// spun) for its reply.
class StandInReceiverProcess : public QObject
{
    Q_OBJECT

public:
    explicit StandInReceiverProcess(QObject *parent = nullptr);
    ~StandInReceiverProcess() override;

    // Environment of the child; the test's own environment unless set.
    void setEnvironment(const QProcessEnvironment &environment);
    // Also takes part over XMPP (StandInReceiverXmpp) with this account at
    // 127.0.0.1:port, trusting the server certificate in the PEM file; set
    // before start(). xmppJid() is then its full JID.
    void setXmppAccount(quint16 port, const QString &domain, const QString &user, const QString &password,
                        const QString &certificatePemPath);
    QString xmppJid() const { return m_xmppJid; }
    // A null address: a free random 127.x.y.z address.
    bool start(const QHostAddress &address = QHostAddress(), quint16 port = 8443, int timeoutMs = 30000);
    // Asks the program to quit, then kills it by pid when it does not.
    void stop();
    bool isRunning() const;
    qint64 pid() const;
    QString errorString() const;
    // What the child wrote on its standard error (its log).
    QByteArray log() const;

    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }
    // The 10-digit session id the client joins with (the address's IPv4 value).
    QString sessionId() const { return m_sessionId; }
    QByteArray sha256Fingerprint() const { return m_fingerprint; }

    // One command; the reply, or an object with "ok" false and "error".
    QJsonObject command(const QJsonObject &command, int timeoutMs = 15000);

    bool script(const QString &subject, const QString &answer, const QJsonObject &parameters = {});
    bool sendMessage(const QJsonObject &message);
    bool sendTouchback(const QString &kind, const QJsonObject &fields);
    // A stroke through these points (see "pen" above).
    bool sendStroke(const QList<QPoint> &points, const QString &lineColor, int lineWidth);
    bool hangUp();
    bool closeConnections();
    bool reset();
    bool sendFile(const QString &path, const QUuid &fileId);

    // The raw-data frames the receiver got on its data channels, in order.
    QList<QByteArray> records();
    // The "files" command's reply ("files", "sent").
    QJsonObject files();

    QList<QJsonObject> messages();
    QList<QJsonObject> messagesWithSubject(const QString &subject);
    QStringList subjects();
    // The latest call's tracks ("calls"[last]."tracks"), or empty.
    QJsonArray tracks();
    // The figures of the latest call's track with that label (empty when none).
    QJsonObject track(const QString &label);
    int framesDecoded(const QString &label);
    double audioEnergy(const QString &label);
    // The pitch of the tone the track carries now, in Hz (0 when silent).
    double audioFrequency(const QString &label);
    bool dataChannelOpen();

private:
    bool readLine(QByteArray *line, int timeoutMs);

    QProcess *m_process = nullptr;
    QProcessEnvironment m_environment;
    bool m_environmentSet = false;
    QHostAddress m_address;
    quint16 m_port = 0;
    QString m_sessionId;
    QByteArray m_fingerprint;
    QString m_errorString;
    QByteArray m_stdout;
    QByteArray m_stderr;
    int m_nextId = 1;
    QStringList m_xmppArguments;
    QString m_xmppJid;
};

} // namespace CastwellTest
