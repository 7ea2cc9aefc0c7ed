/*
 * Runs the receiver program as a child process and turns a test's calls into JSON lines on its
 * standard input, waiting for each reply. start() launches the child and takes its address, port,
 * session id, fingerprint and JID from the ready line; stop() ends it. The scripting and query
 * calls go through command(), which numbers the request, and readLine(), which cuts lines out of
 * m_stdout and keeps the event loop turning. Query results are not cached: each call asks the
 * child again. Environment and XMPP account are read only in start(), so they must be set before
 * it.
 */
#include "StandInReceiverProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcess>

#include <signal.h>

namespace CastwellTest {

namespace {

// Has the shape of a failed reply from the child, so callers that test "ok" need no separate path
// for a child that is gone or too slow.
QJsonObject failure(const QString &error)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

} // namespace

StandInReceiverProcess::StandInReceiverProcess(QObject *parent)
    : QObject(parent)
{
}

// Ends the child even when a test returns early without calling stop().
StandInReceiverProcess::~StandInReceiverProcess()
{
    stop();
}

// The flag tells an environment that was set, even an empty one, from none set; in the latter case
// the child inherits the test's own.
void StandInReceiverProcess::setEnvironment(const QProcessEnvironment &environment)
{
    m_environment = environment;
    m_environmentSet = true;
}

// Only stores the arguments for the next start(); a running child is not affected. The option
// names must match those the program's main() declares.
void StandInReceiverProcess::setXmppAccount(quint16 port, const QString &domain, const QString &user,
                                            const QString &password, const QString &certificatePemPath)
{
    m_xmppArguments = QStringList{QStringLiteral("--xmpp-port"),     QString::number(port),
                                  QStringLiteral("--xmpp-domain"),   domain,
                                  QStringLiteral("--xmpp-user"),     user,
                                  QStringLiteral("--xmpp-password"), password,
                                  QStringLiteral("--xmpp-ca"),       certificatePemPath};
}

// Replaces a child that is already running. Once the process exists, each failure path calls
// stop(), so a false result leaves no child behind. The timeout applies to the launch and again to
// the ready line, so 30000 can mean a wait of about 60 seconds.
bool StandInReceiverProcess::start(const QHostAddress &address, quint16 port, int timeoutMs)
{
    stop();
    // Cleared after stop(), which still appends the old child's last log output. Bytes left in
    // m_stdout could be mistaken for the new child's ready line.
    m_errorString.clear();
    m_stdout.clear();
    m_stderr.clear();
    // The receiver's media engine must not meet this machine's interfaces.
    if (!qEnvironmentVariableIsSet("CASTWELL_PRIVATE_NETWORK")) {
        m_errorString = QStringLiteral("not inside a private network namespace (CastwellTest::enterPrivateNetwork)");
        return false;
    }
    m_process = new QProcess(this);
    m_process->setProgram(QStringLiteral(CASTWELL_STANDIN_RECEIVER_PROGRAM));
    QStringList arguments{QStringLiteral("--control"), QStringLiteral("--port"), QString::number(port)};
    // Without --address the child picks a free loopback address and reports it in the ready line.
    if (!address.isNull())
        arguments << QStringLiteral("--address") << address.toString();
    arguments << m_xmppArguments;
    m_process->setArguments(arguments);
    if (m_environmentSet)
        m_process->setProcessEnvironment(m_environment);
    // Collects the log as it arrives, so the messages below can quote its last 2000 bytes.
    connect(m_process, &QProcess::readyReadStandardError, this,
            [this] { m_stderr.append(m_process->readAllStandardError()); });
    m_process->start();
    if (!m_process->waitForStarted(timeoutMs)) {
        m_errorString = m_process->errorString();
        stop();
        return false;
    }
    QByteArray line;
    // The child writes its ready line only once it is listening and any XMPP login is done. If it
    // exits early instead, readLine() notices and returns without using up the timeout.
    if (!readLine(&line, timeoutMs)) {
        m_errorString = QStringLiteral("no ready line from the receiver: %1").arg(QString::fromUtf8(m_stderr.right(2000)));
        stop();
        return false;
    }
    // Text that is not valid JSON gives an empty object, whose "ready" reads as false, so the next
    // check covers that case too.
    const QJsonObject ready = QJsonDocument::fromJson(line).object();
    if (!ready.value(QStringLiteral("ready")).toBool()) {
        m_errorString = QStringLiteral("receiver did not start: %1 %2")
                            .arg(QString::fromUtf8(line), QString::fromUtf8(m_stderr.right(2000)));
        stop();
        return false;
    }
    m_address = QHostAddress(ready.value(QStringLiteral("address")).toString());
    m_port = quint16(ready.value(QStringLiteral("port")).toInt());
    m_sessionId = ready.value(QStringLiteral("sessionId")).toString();
    m_fingerprint = ready.value(QStringLiteral("sha256Fingerprint")).toString().toLatin1();
    m_xmppJid = ready.value(QStringLiteral("xmppJid")).toString();
    return true;
}

// Does nothing without a child. A child that ignores the request is killed after 5 seconds and
// given 5 more to be reaped, so the call can block for about 10 seconds.
void StandInReceiverProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() == QProcess::Running) {
        // Written directly and without an id, because the child's exit is awaited here and not a
        // reply.
        m_process->write(QByteArrayLiteral("{\"command\":\"quit\"}\n"));
        if (!m_process->waitForFinished(5000)) {
            const qint64 pid = m_process->processId();
            // The pid is 0 once the child has ended, and kill() with 0 would signal the test's own
            // process group.
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
            m_process->waitForFinished(5000);
        }
    }
    // The remaining log is saved before the process object goes, so log() still works after
    // stop(). Disconnecting first keeps the log lambda from running during the deletion.
    m_stderr.append(m_process->readAllStandardError());
    m_process->disconnect(this);
    delete m_process;
    m_process = nullptr;
}

bool StandInReceiverProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

qint64 StandInReceiverProcess::pid() const
{
    return m_process ? m_process->processId() : 0;
}

QString StandInReceiverProcess::errorString() const
{
    return m_errorString;
}

QByteArray StandInReceiverProcess::log() const
{
    return m_stderr;
}

// Hands out one complete line without its newline. The buffer is searched before child and
// deadline are checked, so a line already received is returned even with a timeout of 0. With
// "note\n{"id":3}\n{"i" buffered, "note" goes to the log, {"id":3} is returned and {"i" waits for
// the rest of its line.
bool StandInReceiverProcess::readLine(QByteArray *line, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const int end = m_stdout.indexOf('\n');
        if (end >= 0) {
            *line = m_stdout.left(end);
            m_stdout.remove(0, end + 1);
            // The program's log router (set up by its XMPP login) also
            // writes to standard output: such lines belong to the log.
            if (!line->startsWith('{')) {
                m_stderr.append(*line + '\n');
                continue;
            }
            return true;
        }
        if (!isRunning() || deadline.hasExpired())
            return false;
        // Spins the test's event loop too, so that a client in this process
        // keeps talking to the receiver while the reply is awaited.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_process->waitForReadyRead(10);
        m_stdout.append(m_process->readAllStandardOutput());
    }
}

// Handles one request at a time: while it waits, replies with other ids are dropped. If request 7
// timed out and its reply arrives during request 8, it is skipped and the wait goes on. Ids start
// at 1, so a line without an id, read as 0, never matches.
QJsonObject StandInReceiverProcess::command(const QJsonObject &command, int timeoutMs)
{
    if (!isRunning())
        return failure(QStringLiteral("the receiver does not run"));
    QJsonObject request = command;
    const int id = m_nextId++;
    request.insert(QStringLiteral("id"), id);
    m_process->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray line;
    // All the lines read here share one deadline, so skipped replies do not lengthen the wait.
    while (readLine(&line, int(qMax<qint64>(0, deadline.remainingTime())))) {
        const QJsonObject reply = QJsonDocument::fromJson(line).object();
        if (reply.value(QStringLiteral("id")).toInt() == id)
            return reply;
    }
    return failure(QStringLiteral("no reply to %1").arg(command.value(QStringLiteral("command")).toString()));
}

// The fixed keys are inserted after the parameters and replace entries of the same name. A reply
// without "ok" counts as false.
bool StandInReceiverProcess::script(const QString &subject, const QString &answer, const QJsonObject &parameters)
{
    QJsonObject request = parameters;
    request.insert(QStringLiteral("command"), QStringLiteral("script"));
    request.insert(QStringLiteral("subject"), subject);
    request.insert(QStringLiteral("answer"), answer);
    return command(request).value(QStringLiteral("ok")).toBool();
}

bool StandInReceiverProcess::sendMessage(const QJsonObject &message)
{
    return command({{QStringLiteral("command"), QStringLiteral("send")}, {QStringLiteral("message"), message}})
        .value(QStringLiteral("ok"))
        .toBool();
}

// The fields stay at the top level of the request, beside "kind", and cannot override it or
// "command".
bool StandInReceiverProcess::sendTouchback(const QString &kind, const QJsonObject &fields)
{
    QJsonObject request = fields;
    request.insert(QStringLiteral("command"), QStringLiteral("touchback"));
    request.insert(QStringLiteral("kind"), kind);
    return command(request).value(QStringLiteral("ok")).toBool();
}

// Each point becomes a pair: (10, 20) and (30, 40) are sent as [[10,20],[30,40]]. No "shapeType"
// is given, so the stroke is drawn with the default, a pen.
bool StandInReceiverProcess::sendStroke(const QList<QPoint> &points, const QString &lineColor, int lineWidth)
{
    QJsonArray list;
    for (const QPoint &point : points)
        list.append(QJsonArray{point.x(), point.y()});
    return command({{QStringLiteral("command"), QStringLiteral("pen")},
                    {QStringLiteral("points"), list},
                    {QStringLiteral("lineColor"), lineColor},
                    {QStringLiteral("lineWidth"), lineWidth}})
        .value(QStringLiteral("ok"))
        .toBool();
}

bool StandInReceiverProcess::hangUp()
{
    return command({{QStringLiteral("command"), QStringLiteral("hang-up")}}).value(QStringLiteral("ok")).toBool();
}

bool StandInReceiverProcess::closeConnections()
{
    return command({{QStringLiteral("command"), QStringLiteral("close")}}).value(QStringLiteral("ok")).toBool();
}

// The child keeps running with its address and session id, so one process can serve several test
// cases.
bool StandInReceiverProcess::reset()
{
    return command({{QStringLiteral("command"), QStringLiteral("reset")}}).value(QStringLiteral("ok")).toBool();
}

bool StandInReceiverProcess::sendFile(const QString &path, const QUuid &fileId)
{
    return command({{QStringLiteral("command"), QStringLiteral("send-file")},
                    {QStringLiteral("path"), path},
                    {QStringLiteral("fileId"), fileId.toString(QUuid::WithoutBraces)}})
        .value(QStringLiteral("ok"))
        .toBool();
}

// Records are raw bytes, which JSON cannot hold, hence the base64. An empty list means either that
// nothing arrived or that the command failed.
QList<QByteArray> StandInReceiverProcess::records()
{
    QList<QByteArray> result;
    const QJsonArray all =
        command({{QStringLiteral("command"), QStringLiteral("records")}}).value(QStringLiteral("records")).toArray();
    for (const QJsonValue &record : all)
        result.append(QByteArray::fromBase64(record.toString().toLatin1()));
    return result;
}

QJsonObject StandInReceiverProcess::files()
{
    return command({{QStringLiteral("command"), QStringLiteral("files")}});
}

// Returns the whole history since the last reset(), not just what is new; a test that waits for a
// further message has to compare counts or reset first.
QList<QJsonObject> StandInReceiverProcess::messages()
{
    QList<QJsonObject> result;
    const QJsonArray all =
        command({{QStringLiteral("command"), QStringLiteral("messages")}}).value(QStringLiteral("messages")).toArray();
    for (const QJsonValue &message : all)
        result.append(message.toObject());
    return result;
}

QList<QJsonObject> StandInReceiverProcess::messagesWithSubject(const QString &subject)
{
    QList<QJsonObject> result;
    for (const QJsonObject &message : messages()) {
        if (message.value(QStringLiteral("subject")).toString() == subject)
            result.append(message);
    }
    return result;
}

// Keeps duplicates, and a message without a subject gives an empty string, so positions match the
// list the child returned.
QStringList StandInReceiverProcess::subjects()
{
    QStringList result;
    for (const QJsonObject &message : messages())
        result.append(message.value(QStringLiteral("subject")).toString());
    return result;
}

// Looks at the last call only. The emptiness check is needed because last() must not be called on
// an empty array.
QJsonArray StandInReceiverProcess::tracks()
{
    const QJsonArray calls =
        command({{QStringLiteral("command"), QStringLiteral("media")}}).value(QStringLiteral("calls")).toArray();
    return calls.isEmpty() ? QJsonArray() : calls.last().toObject().value(QStringLiteral("tracks")).toArray();
}

// The first track with the label wins, whatever its "active" says.
QJsonObject StandInReceiverProcess::track(const QString &label)
{
    for (const QJsonValue &track : tracks()) {
        if (track.toObject().value(QStringLiteral("label")).toString() == label)
            return track.toObject();
    }
    return {};
}

// Gives 0 for a missing track as well as for one with nothing decoded yet.
int StandInReceiverProcess::framesDecoded(const QString &label)
{
    return track(label).value(QStringLiteral("frames")).toInt();
}

// Each figure costs a "media" round trip of its own, so energy and frequency read one after the
// other come from different moments; take both from a single track() result when they must belong
// together.
double StandInReceiverProcess::audioEnergy(const QString &label)
{
    return track(label).value(QStringLiteral("energy")).toDouble();
}

double StandInReceiverProcess::audioFrequency(const QString &label)
{
    return track(label).value(QStringLiteral("frequency")).toDouble();
}

// False also when there is no call or the command fails.
bool StandInReceiverProcess::dataChannelOpen()
{
    const QJsonArray calls =
        command({{QStringLiteral("command"), QStringLiteral("media")}}).value(QStringLiteral("calls")).toArray();
    return !calls.isEmpty() && calls.last().toObject().value(QStringLiteral("dataChannel")).toBool();
}

} // namespace CastwellTest
