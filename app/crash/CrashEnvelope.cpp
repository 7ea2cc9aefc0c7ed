/*
 * Turns the line-based text of a crash report into the newline-separated envelope the ingestion
 * service takes. fromReport() has parse() collect the lines into a Report, event() builds the JSON
 * event from it with the help of stackFrames(), and the result goes behind a header and an item
 * header. The public helpers for signal names and debug identifiers are used on the way and keep
 * no state. Text that parse() turns down yields an empty result.
 */
#include "CrashEnvelope.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSysInfo>

#include <algorithm>

#include <signal.h>

namespace orvel {

namespace {

const QByteArray reportMagic = QByteArrayLiteral("castwell-crash-report 1");

// Starts with only its address, from a "frame" line; applySymbol() fills in function and package
// once the symbol lines are known, and they stay empty when the symbol names none.
struct Frame
{
    QString address;
    QString function;
    QString package;
};

// values takes the lines whose key has no list of its own, and a key that occurs twice keeps the
// later value.
struct Report
{
    QMap<QByteArray, QString> values;
    QList<Frame> frames;
    QStringList symbols;
    QJsonArray images;
};

// "<base> <size> <build id or -> <path>"
QJsonObject imageFromModuleLine(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 4)
        return {};
    // The path is the rest of the line after three fields and three blanks, so a path with blanks
    // stays whole: "0x1000 0x200 - /opt/my app" drops 6 + 5 + 1 + 3 = 15 characters and leaves
    // "/opt/my app".
    const QByteArray path = line.mid(fields[0].size() + fields[1].size() + fields[2].size() + 3);
    bool sizeRead = false;
    // mid(2) skips the "0x", so "0x200" reads as 512; a size that does not parse goes out as 0.
    const qulonglong size = fields[1].mid(2).toULongLong(&sizeRead, 16);
    QJsonObject image{{QStringLiteral("type"), QStringLiteral("elf")},
                      {QStringLiteral("code_file"), QString::fromLocal8Bit(path)},
                      {QStringLiteral("image_addr"), QString::fromLatin1(fields[0])},
                      {QStringLiteral("image_size"), sizeRead ? double(size) : 0.0}};
    if (fields[2] != "-") {
        image.insert(QStringLiteral("code_id"), QString::fromLatin1(fields[2]));
        image.insert(QStringLiteral("debug_id"), CrashEnvelope::debugIdFromBuildId(fields[2]));
    }
    return image;
}

// backtrace_symbols lines: "<module>(<function>+<offset>) [<address>]",
// "<module>(+<offset>) [<address>]" or "[<address>]".
void applySymbol(Frame &frame, const QString &symbol)
{
    const int open = symbol.indexOf(QLatin1Char('('));
    if (open <= 0)
        return;
    frame.package = symbol.left(open);
    const int plus = symbol.indexOf(QLatin1Char('+'), open);
    const int close = symbol.indexOf(QLatin1Char(')'), open);
    // The name ends at the '+' or, without one inside the parentheses, at the ')'. In
    // "libfoo.so(run+0x1a) [0x7f]" the marks are at 9, 13 and 18, so the three characters from 10
    // give "run"; in "libfoo.so(+0x1a)" end is open + 1 and the function stays empty.
    const int end = plus >= 0 && (close < 0 || plus < close) ? plus : close;
    if (end > open + 1)
        frame.function = symbol.mid(open + 1, end - open - 1);
}

bool parse(const QByteArray &text, Report &report)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != reportMagic)
        return false;
    bool inSymbols = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (inSymbols) {
            // Inside the block only the end line is special: symbol lines can contain blanks
            // themselves and must not be read as keys.
            if (line == "end-symbols")
                inSymbols = false;
            else
                report.symbols.append(QString::fromLocal8Bit(line));
            continue;
        }
        if (line == "symbols") {
            inSymbols = true;
            continue;
        }
        const int blank = line.indexOf(' ');
        if (blank <= 0)
            continue;
        const QByteArray key = line.left(blank);
        const QByteArray value = line.mid(blank + 1);
        if (key == "frame")
            report.frames.append({QString::fromLatin1(value), {}, {}});
        else if (key == "module")
            report.images.append(imageFromModuleLine(value));
        else
            report.values.insert(key, QString::fromUtf8(value));
    }
    // The n-th symbol belongs to the n-th frame. Pairing them after the whole text is read works
    // wherever the symbol block stands, and frames beyond the last symbol keep just their address.
    for (int i = 0; i < report.frames.size() && i < report.symbols.size(); ++i)
        applySymbol(report.frames[i], report.symbols[i]);
    return !report.values.value("event_id").isEmpty() && !report.values.value("signal").isEmpty();
}

// Innermost frames up to the interrupted instruction belong to the handler.
QJsonArray stackFrames(const Report &report)
{
    // Addresses are compared as text, so "pc" and the frame lines must be written in the same
    // form. Without a match first stays 0 and the whole stack is sent, handler frames included.
    const QString pc = report.values.value("pc");
    int first = 0;
    for (int i = 0; i < report.frames.size(); ++i) {
        if (report.frames[i].address == pc) {
            first = i;
            break;
        }
    }
    QJsonArray frames;
    // With five frames and the pc at index 2, the output holds frames 4, 3 and 2, so the
    // interrupted function comes last.
    for (int i = report.frames.size() - 1; i >= first; --i) {
        const Frame &frame = report.frames[i];
        QJsonObject object{{QStringLiteral("instruction_addr"), frame.address}};
        if (!frame.function.isEmpty())
            object.insert(QStringLiteral("function"), frame.function);
        if (!frame.package.isEmpty())
            object.insert(QStringLiteral("package"), frame.package);
        frames.append(object);
    }
    return frames;
}

QJsonObject event(const Report &report)
{
    const int signalNumber = report.values.value("signal").toInt();
    const QString thread = report.values.value("thread");
    // A thread value of "1234 main loop" splits at the first blank only, into id "1234" and name
    // "main loop".
    const QString threadId = thread.section(QLatin1Char(' '), 0, 0);
    const QString threadName = thread.section(QLatin1Char(' '), 1);
    const QJsonObject signal{{QStringLiteral("number"), signalNumber},
                             {QStringLiteral("code"), report.values.value("code").toInt()},
                             {QStringLiteral("name"), CrashEnvelope::signalName(signalNumber)}};
    const QJsonObject mechanism{{QStringLiteral("type"), QStringLiteral("signalhandler")},
                                {QStringLiteral("handled"), false},
                                {QStringLiteral("synthetic"), true},
                                {QStringLiteral("meta"), QJsonObject{{QStringLiteral("signal"), signal}}}};
    // thread_id repeats the id of the entry in "threads" below, which ties the exception to the
    // crashed thread.
    const QJsonObject exception{{QStringLiteral("type"), CrashEnvelope::signalName(signalNumber)},
                                {QStringLiteral("value"), CrashEnvelope::signalDescription(signalNumber)},
                                {QStringLiteral("thread_id"), threadId.toLongLong()},
                                {QStringLiteral("mechanism"), mechanism},
                                {QStringLiteral("stacktrace"), QJsonObject{{QStringLiteral("frames"), stackFrames(report)}}}};
    QJsonObject threadObject{{QStringLiteral("id"), threadId.toLongLong()},
                             {QStringLiteral("crashed"), true},
                             {QStringLiteral("current"), true}};
    if (!threadName.isEmpty())
        threadObject.insert(QStringLiteral("name"), threadName);
    // Describes the system on which the envelope is built, at that time; the report's own lines
    // are not consulted.
    const QJsonObject os{{QStringLiteral("name"), QStringLiteral("Linux")},
                         {QStringLiteral("version"), QSysInfo::productVersion()},
                         {QStringLiteral("kernel_version"), QSysInfo::kernelVersion()}};

    QJsonObject object{
        {QStringLiteral("event_id"), report.values.value("event_id")},
        {QStringLiteral("timestamp"), report.values.value("timestamp").toDouble()},
        {QStringLiteral("platform"), QStringLiteral("native")},
        {QStringLiteral("level"), QStringLiteral("fatal")},
        {QStringLiteral("exception"), QJsonObject{{QStringLiteral("values"), QJsonArray{exception}}}},
        {QStringLiteral("threads"), QJsonObject{{QStringLiteral("values"), QJsonArray{threadObject}}}},
        {QStringLiteral("contexts"), QJsonObject{{QStringLiteral("os"), os}}},
        {QStringLiteral("debug_meta"), QJsonObject{{QStringLiteral("images"), report.images}}},
    };
    if (!report.values.value("release").isEmpty())
        object.insert(QStringLiteral("release"), report.values.value("release"));
    if (!report.values.value("environment").isEmpty())
        object.insert(QStringLiteral("environment"), report.values.value("environment"));
    return object;
}

} // namespace

QByteArray CrashEnvelope::fromReport(const QByteArray &reportText, const QString &dsn, const QDateTime &sentAt,
                                     QString *eventId)
{
    Report report;
    if (!parse(reportText, report))
        return {};
    const QString id = report.values.value("event_id");
    // Written only for a report that parsed; on failure the caller's string is left as it was.
    if (eventId)
        *eventId = id;

    const QJsonObject header{{QStringLiteral("event_id"), id},
                             {QStringLiteral("dsn"), dsn},
                             {QStringLiteral("sent_at"), sentAt.toUTC().toString(Qt::ISODateWithMs)}};
    // Compact JSON contains no line breaks, which keeps the newline-separated envelope intact;
    // length below is the payload's size in UTF-8 bytes, without the newline that follows it.
    const QByteArray payload = QJsonDocument(event(report)).toJson(QJsonDocument::Compact);
    const QJsonObject itemHeader{{QStringLiteral("type"), QStringLiteral("event")},
                                 {QStringLiteral("content_type"), QStringLiteral("application/json")},
                                 {QStringLiteral("length"), payload.size()}};
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n'
        + QJsonDocument(itemHeader).toJson(QJsonDocument::Compact) + '\n' + payload + '\n';
}

QString CrashEnvelope::signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV: return QStringLiteral("SIGSEGV");
    case SIGBUS: return QStringLiteral("SIGBUS");
    case SIGILL: return QStringLiteral("SIGILL");
    case SIGFPE: return QStringLiteral("SIGFPE");
    case SIGABRT: return QStringLiteral("SIGABRT");
    default: return QStringLiteral("SIG") + QString::number(signalNumber);
    }
}

QString CrashEnvelope::signalDescription(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV: return QStringLiteral("Segfault");
    case SIGBUS: return QStringLiteral("Bus error");
    case SIGILL: return QStringLiteral("Illegal instruction");
    case SIGFPE: return QStringLiteral("Floating point exception");
    case SIGABRT: return QStringLiteral("Abort");
    default: return QStringLiteral("Fatal signal ") + QString::number(signalNumber);
    }
}

QString CrashEnvelope::debugIdFromBuildId(const QByteArray &buildIdHex)
{
    // The 20-byte id 00112233445566778899aabbccddeeff01020304 loses its last four bytes here and
    // comes out as 33221100-5544-7766-8899-aabbccddeeff.
    QByteArray bytes = QByteArray::fromHex(buildIdHex).left(16);
    // Pads a shorter id with zeros so that the reversals and slices below have 16 bytes to work
    // on; at 16 bytes nothing is added.
    bytes.append(QByteArray(16 - bytes.size(), '\0'));
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::reverse(bytes.begin() + 4, bytes.begin() + 6);
    std::reverse(bytes.begin() + 6, bytes.begin() + 8);
    const QByteArray hex = bytes.toHex();
    return QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4)
                               + '-' + hex.mid(20));
}

} // namespace orvel
