#include "StandInReceiverControl.h"

#include "StandInReceiver.h"
#include "StandInReceiverCalls.h"

#include <QDataStream>
#include <QPoint>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QUuid>

#include <cstdio>
#include <unistd.h>

namespace CastwellTest {

namespace {

// Sets "ok" last, so it overrides an "ok" already present in the fields passed in.
QJsonObject succeeded(QJsonObject fields = {})
{
    fields.insert(QStringLiteral("ok"), true);
    return fields;
}

QJsonObject failed(const QString &error)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

// A missing field, or one that is not a whole number in int range, reads as 0, so a command may
// leave out the coordinates or buttons it does not care about.
int field(const QJsonObject &command, const char *name)
{
    return command.value(QLatin1String(name)).toInt();
}

// Little-endian record writer; booleans take one byte and three of padding
// where the layout aligns the next integer.
class RecordWriter
{
public:
    // QDataStream writes big-endian unless told otherwise, so the order is set before the first
    // value goes in.
    RecordWriter() : m_stream(&m_bytes, QIODevice::WriteOnly) { m_stream.setByteOrder(QDataStream::LittleEndian); }

    RecordWriter &int32(qint32 value)
    {
        m_stream << value;
        return *this;
    }
    RecordWriter &flag(bool value)
    {
        // True becomes the bytes 01 00 00 00, so a flag takes the same four bytes as an int32 and
        // later fields stay aligned.
        m_stream << quint8(value ? 1 : 0) << quint8(0) << quint8(0) << quint8(0);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    // Must stay declared before the stream: members are constructed in declaration order, and the
    // stream opens on this array.
    QByteArray m_bytes;
    QDataStream m_stream;
};

} // namespace

StandInReceiverControl::StandInReceiverControl(StandInReceiver *receiver, StandInReceiverCalls *calls,
                                               QObject *parent)
    : QObject(parent)
    , m_receiver(receiver)
    , m_calls(calls)
{
}

void StandInReceiverControl::start(const QJsonObject &ready)
{
    // The replies keep the standard output to themselves: whatever the
    // engine's libraries print there goes to the standard error instead.
    std::fflush(stdout);
    // The duplicate has to be taken before descriptor 1 is redirected; afterwards it would point
    // at the standard error, and the replies with it.
    m_replies = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    // Written before the notifier exists, so the ready line precedes every command reply.
    writeLine(ready);
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StandInReceiverControl::onReadable);
}

void StandInReceiverControl::onReadable()
{
    char buffer[65536];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Zero means the other end closed the input. A descriptor at its end stays readable, so the
    // notifier is switched off to keep it from firing over and over.
    if (count <= 0) {
        m_notifier->setEnabled(false);
        Q_EMIT quitRequested();
        return;
    }
    // A read can stop in the middle of a line or bring several. Complete lines are taken off the
    // front below, and an unfinished tail waits here for the next read.
    m_input.append(buffer, int(count));
    int end;
    while ((end = m_input.indexOf('\n')) >= 0) {
        const QByteArray line = m_input.left(end);
        m_input.remove(0, end + 1);
        // Blank lines get no reply at all.
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        QJsonObject reply = document.isObject() ? handle(document.object())
                                                : failed(QStringLiteral("not a JSON object: %1").arg(error.errorString()));
        // The id is copied back as it came, whatever its JSON type, so the sender can match
        // replies to commands.
        if (document.isObject() && document.object().contains(QStringLiteral("id")))
            reply.insert(QStringLiteral("id"), document.object().value(QStringLiteral("id")));
        // The reply goes out before quitRequested() is emitted, so that a "quit" is acknowledged
        // before shutdown can begin.
        writeLine(reply);
        if (document.object().value(QStringLiteral("command")).toString() == QLatin1String("quit"))
            Q_EMIT quitRequested();
    }
}

// Problems come back as a reply with "ok" false and an "error" text. The "id" and the quit signal
// are left to onReadable().
QJsonObject StandInReceiverControl::handle(const QJsonObject &command)
{
    const QString name = command.value(QStringLiteral("command")).toString();
    if (name == QLatin1String("script")) {
        const QString subject = command.value(QStringLiteral("subject")).toString();
        if (subject.isEmpty())
            return failed(QStringLiteral("script without a subject"));
        m_receiver->setAnswer(subject, command.value(QStringLiteral("answer")).toString(), command);
        return succeeded();
    }
    if (name == QLatin1String("send")) {
        const QJsonValue message = command.value(QStringLiteral("message"));
        if (!message.isObject())
            return failed(QStringLiteral("send without a message object"));
        return m_receiver->sendMessage(message.toObject()) ? succeeded() : failed(QStringLiteral("no client connected"));
    }
    if (name == QLatin1String("touchback")) {
        const QByteArray record = touchbackRecord(command);
        if (record.isEmpty())
            return failed(QStringLiteral("unknown touch-back kind"));
        QString error;
        // Taken before the send, so a delay measured from it includes the sending. It is on the
        // same clock as "changedAtUs" in the track figures, so the two can be subtracted.
        const qint64 sentAtUs = StandInReceiverCalls::nowMicros();
        return m_calls->sendData(record, &error) ? succeeded({{QStringLiteral("sentAtUs"), double(sentAtUs)}})
                                                 : failed(error);
    }
    if (name == QLatin1String("watch")) {
        const QSize source(field(command, "width"), field(command, "height"));
        QString error;
        return m_calls->watch(command.value(QStringLiteral("label")).toString(QStringLiteral("screen")),
                              field(command, "x"), field(command, "y"), source,
                              command.value(QStringLiteral("bright")).toBool(true), &error)
            ? succeeded()
            : failed(error);
    }
    if (name == QLatin1String("pen")) {
        const QByteArray record = penRecord(command);
        if (record.isEmpty())
            return failed(QStringLiteral("a stroke needs at least one point"));
        QString error;
        return m_calls->sendData(record, &error) ? succeeded() : failed(error);
    }
    if (name == QLatin1String("hang-up")) {
        m_calls->hangUp();
        return succeeded();
    }
    if (name == QLatin1String("close")) {
        m_receiver->disconnectClients();
        return succeeded();
    }
    if (name == QLatin1String("messages")) {
        QJsonArray messages;
        for (const QJsonObject &message : m_receiver->messages())
            messages.append(message);
        return succeeded({{QStringLiteral("messages"), messages}});
    }
    if (name == QLatin1String("media"))
        return succeeded({{QStringLiteral("calls"), m_calls->report()}});
    if (name == QLatin1String("records"))
        return succeeded({{QStringLiteral("records"), m_calls->records()}});
    if (name == QLatin1String("files"))
        return succeeded(m_calls->files());
    if (name == QLatin1String("send-file")) {
        QString error;
        const QUuid fileId(command.value(QStringLiteral("fileId")).toString());
        return m_calls->sendFile(command.value(QStringLiteral("path")).toString(), fileId, &error) ? succeeded()
                                                                                                  : failed(error);
    }
    if (name == QLatin1String("reset")) {
        m_calls->reset();
        m_receiver->reset();
        return succeeded();
    }
    if (name == QLatin1String("quit"))
        return succeeded();
    return failed(QStringLiteral("unknown command: %1").arg(name));
}

// Gives an empty array for an unknown kind, which cannot be mistaken for a record: the shortest
// one, "keyboard", has 24 bytes, while "mouse" has 32 and "wheel" 40. Field order is the wire
// layout, so the calls must not be rearranged.
QByteArray StandInReceiverControl::touchbackRecord(const QJsonObject &command)
{
    const QString kind = command.value(QStringLiteral("kind")).toString();
    const bool accepted = command.value(QStringLiteral("accepted")).toBool(true);
    RecordWriter record;
    if (kind == QLatin1String("mouse")) {
        record.int32(1).flag(accepted).int32(field(command, "button")).int32(field(command, "buttons"));
        record.flag(command.value(QStringLiteral("wasHeld")).toBool()).int32(field(command, "modifiers"));
        record.int32(field(command, "x")).int32(field(command, "y"));
    } else if (kind == QLatin1String("wheel")) {
        record.int32(2).flag(accepted).int32(field(command, "angleDeltaX")).int32(field(command, "angleDeltaY"));
        record.int32(field(command, "buttons")).int32(field(command, "modifiers"));
        record.int32(field(command, "pixelDeltaX")).int32(field(command, "pixelDeltaY"));
        record.int32(field(command, "x")).int32(field(command, "y"));
    } else if (kind == QLatin1String("keyboard")) {
        // The display's layout: its fields start 4 bytes later than in the
        // records a client writes.
        record.int32(6).int32(0).int32(field(command, "action"));
        record.int32(qint32(command.value(QStringLiteral("key")).toDouble()));
        record.int32(qint32(command.value(QStringLiteral("modifiers")).toDouble()));
        record.flag(command.value(QStringLiteral("isUnicode")).toBool());
    } else {
        return QByteArray();
    }
    return record.bytes();
}

// A stroke as the display sends one: kind, a word of padding, the shape
// type, the first and last points, the colours and width, the point count,
// the points, then 12 bytes of zeros.
QByteArray StandInReceiverControl::penRecord(const QJsonObject &command)
{
    const QJsonArray points = command.value(QStringLiteral("points")).toArray();
    if (points.isEmpty())
        return QByteArray();
    // A point is an [x, y] array; a coordinate left out reads as 0.
    const auto pointAt = [&points](int index) {
        const QJsonArray point = points.at(index).toArray();
        return QPoint(point.at(0).toInt(), point.at(1).toInt());
    };
    const QPoint first = pointAt(0);
    // With a single point, first and last are the same.
    const QPoint last = pointAt(points.size() - 1);
    RecordWriter record;
    record.int32(3).int32(0).int32(command.value(QStringLiteral("shapeType")).toInt(1));
    record.int32(first.x()).int32(first.y()).int32(last.x()).int32(last.y());
    // "#aarrggbb", as the record carries it.
    const QString colour = command.value(QStringLiteral("lineColor")).toString(QStringLiteral("#ff000000"));
    // Parsed as unsigned because an opaque colour exceeds the signed range: "#ff000000" gives
    // 0xff000000, which is stored as -16777216 with the same bits, bytes 00 00 00 ff.
    record.int32(qint32(colour.mid(1).toUInt(nullptr, 16)));
    record.int32(command.value(QStringLiteral("lineWidth")).toInt(6));
    record.int32(0);
    // Must equal the number of coordinate pairs written next, since the points have no end marker
    // before the closing zeros.
    record.int32(points.size());
    for (int i = 0; i < points.size(); ++i)
        record.int32(pointAt(i).x()).int32(pointAt(i).y());
    // The fields before the points take 44 bytes, each point 8 and this tail 12, so a stroke of
    // two points is 72 bytes long.
    record.int32(0).int32(0).int32(0);
    return record.bytes();
}

void StandInReceiverControl::writeLine(const QJsonObject &object)
{
    // Compact JSON escapes line breaks inside strings, so the only raw newline is the one added
    // here and each reply stays on one line.
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    qint64 written = 0;
    // A write may accept only part of the line, so the loop carries on from the first byte not yet
    // written.
    while (written < line.size()) {
        const ssize_t count = ::write(m_replies, line.constData() + written, size_t(line.size() - written));
        if (count <= 0)
            return;
        written += count;
    }
}

} // namespace CastwellTest
