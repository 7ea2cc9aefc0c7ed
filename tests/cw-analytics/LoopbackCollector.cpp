/*
 * Runs a Python collector as a child process and gives tests a view of what it received. start()
 * launches it on a temporary directory and learns its port from a line on standard output. After
 * that the two sides meet in that directory: setBehaviour() writes behaviour.json there, and
 * requests() reads requests.jsonl back. The event readers and the wait methods build on
 * requests(), which parses the whole log again on each call. url() needs a start() that returned
 * true, because the port comes from there.
 */
#include "LoopbackCollector.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

LoopbackCollector::LoopbackCollector() = default;

LoopbackCollector::~LoopbackCollector()
{
    // Ends the child while m_dir still exists, since the collector was given that directory to
    // work in.
    stop();
}

bool LoopbackCollector::start(const QString &tlsCertificate)
{
    QStringList arguments{QStringLiteral(CW_ANALYTICS_COLLECTOR_SCRIPT), QStringLiteral("--dir"), m_dir.path(),
                          QStringLiteral("--iglu"), QStringLiteral(CW_ANALYTICS_IGLU_DIR)};
    m_tls = !tlsCertificate.isEmpty();
    if (m_tls)
        arguments << QStringLiteral("--tls-cert") << tlsCertificate;
    // Standard error goes straight to the test's own output, which leaves standard output to carry
    // the PORT line alone.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(10000);
    // Data can arrive in pieces, so the loop waits for a complete line and gives each wait just
    // the time left of the ten seconds.
    while (!m_process.canReadLine() && !deadline.hasExpired())
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT "))
        return false;
    // "PORT 8123" yields 8123. Text that is no number becomes 0, which the next line reports as a
    // failed start.
    m_port = line.mid(5).toInt();
    return m_port > 0;
}

void LoopbackCollector::stop()
{
    // Makes stop() harmless before start() and when called twice, as the destructor does after an
    // explicit stop().
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString LoopbackCollector::url() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port);
}

void LoopbackCollector::setBehaviour(int status, int times, int delayMs)
{
    QJsonObject behaviour{{QStringLiteral("status"), status}, {QStringLiteral("delay_ms"), delayMs}};
    // With status 503 and times 2 the file also holds "times": 2 and "then": 200. A negative times
    // leaves both keys out, so the status has no end.
    if (times >= 0) {
        behaviour.insert(QStringLiteral("times"), times);
        behaviour.insert(QStringLiteral("then"), 200);
    }
    // Written aside and renamed, so the collector never reads half a file.
    QFile file(m_dir.filePath(QStringLiteral("behaviour.json.new")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(behaviour).toJson());
        file.close();
        // QFile::rename does not overwrite an existing file, so the previous behaviour has to go
        // first.
        QFile::remove(m_dir.filePath(QStringLiteral("behaviour.json")));
        file.rename(m_dir.filePath(QStringLiteral("behaviour.json")));
    }
}

QVector<QJsonObject> LoopbackCollector::requests() const
{
    QVector<QJsonObject> result;
    QFile file(m_dir.filePath(QStringLiteral("requests.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // The piece after the final newline is empty and a line still being written is not valid JSON.
    // Neither parses to an object, so both are skipped, and a later call picks the finished line
    // up.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            result.append(document.object());
    }
    return result;
}

QVector<QJsonObject> LoopbackCollector::events() const
{
    QVector<QJsonObject> result;
    for (const QJsonObject &request : requests()) {
        for (const QJsonValue &event : request.value(QStringLiteral("events")).toArray())
            result.append(event.toObject());
    }
    return result;
}

QStringList LoopbackCollector::eventIds() const
{
    QStringList ids;
    // An event without an id adds an empty string, which keeps this list index for index in step
    // with events().
    for (const QJsonObject &event : events())
        ids.append(eventDataOf(event).value(QStringLiteral("id")).toString());
    return ids;
}

bool LoopbackCollector::waitForEvents(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // The count is checked before the deadline, so events already logged pass even with a timeout
    // of 0. More events than asked for also pass.
    while (events().size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool LoopbackCollector::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (requests().size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

QJsonArray contextsOf(const QJsonObject &event)
{
    return event.value(QStringLiteral("contexts")).toObject().value(QStringLiteral("data")).toArray();
}

QJsonObject eventDataOf(const QJsonObject &event)
{
    // The payload sits two "data" levels below "ue". A missing level gives an empty object instead
    // of an error.
    return event.value(QStringLiteral("ue"))
        .toObject()
        .value(QStringLiteral("data"))
        .toObject()
        .value(QStringLiteral("data"))
        .toObject();
}
