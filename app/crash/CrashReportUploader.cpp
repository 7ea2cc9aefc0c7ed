/*
 * Posts the crash reports left in the database folder and clears them away as answers arrive.
 * sendPending() converts each file to an envelope and posts it without waiting for the answer;
 * onEnvelopeFinished() later decides from the HTTP status whether the file is deleted or stays.
 * The two are linked by the file path, which travels as an attribute on the request.
 */
#include "CrashReportUploader.h"

#include "CrashEnvelope.h"
#include "CrashReporter.h"
#include "CrashSignalHandler.h"
#include "NetworkAccessManager.h"
#include "NetworkAccessManagerRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace orvel {

namespace {

constexpr int envelopeTimeoutMs = 30000;
const QByteArray clientName = QByteArrayLiteral("castwell.native/1.0");
// Where the report of a request is kept.
constexpr QNetworkRequest::Attribute reportPathAttribute = QNetworkRequest::User;

// 429 and 5xx are passing conditions of the service; the report is offered
// again at the next start. Any other answer is final.
bool isWorthRetrying(int status)
{
    // Status 0 is what the missing attribute converts to when no HTTP answer arrived, as with a
    // refused connection, so being offline does not cost the user's report.
    return status == 0 || status == 429 || status >= 500;
}

} // namespace

CrashReportUploader::CrashReportUploader(CrashReporter *reporter, const CrashDsn &dsn, QObject *parent)
    : QObject(parent), m_reporter(reporter), m_dsn(dsn)
{
}

CrashReportUploader::~CrashReportUploader()
{
    NetworkAccessManagerRegistry::instance()->release(this);
}

int CrashReportUploader::sendPending(const QString &databasePath)
{
    NetworkAccessManager *network = NetworkAccessManagerRegistry::instance()->manager(this);
    if (!network) {
        m_reporter->log(3, "cannot access the network to send crash reports");
        return 0;
    }
    const QUrl url = m_dsn.envelopeUrl();
    // Registered before the first post, under the text of the same URL the requests go to.
    network->addReplyHandler(url.toString(), [this](QNetworkReply *reply) { onEnvelopeFinished(reply); });

    const QDir database(databasePath);
    const QStringList reports = database.entryList({QLatin1Char('*') + CrashSignalHandler::reportSuffix()},
                                                   QDir::Files, QDir::Name);
    int sent = 0;
    for (const QString &name : reports) {
        const QString path = database.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_reporter->log(2, "cannot read crash report %s", qPrintable(name));
            continue;
        }
        QString eventId;
        const QByteArray envelope = CrashEnvelope::fromReport(file.readAll(), m_dsn.text(),
                                                              QDateTime::currentDateTimeUtc(), &eventId);
        file.close();
        // A report that does not parse now would not parse at a later start either, so it is
        // removed instead of being read again each time.
        if (envelope.isEmpty()) {
            m_reporter->log(2, "removing unreadable crash report %s", qPrintable(name));
            QFile::remove(path);
            continue;
        }
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
        request.setRawHeader(QByteArrayLiteral("X-Sentry-Auth"), m_dsn.authHeader(clientName));
        request.setAttribute(reportPathAttribute, path);
        // Counts posts handed over, not deliveries; when post() declines, the file stays in the
        // folder and is found by the next call.
        if (network->post(request, envelope, envelopeTimeoutMs)) {
            m_reporter->log(0, "sending crash report %s", qPrintable(eventId));
            ++sent;
        }
    }
    return sent;
}

void CrashReportUploader::onEnvelopeFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString path = reply->request().attribute(reportPathAttribute).toString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString name = QFileInfo(path).fileName();
    const bool delivered = status >= 200 && status < 300;
    if (delivered) {
        m_reporter->log(0, "crash report %s sent", qPrintable(name));
        QFile::remove(path);
    } else if (isWorthRetrying(status)) {
        m_reporter->log(2, "crash report %s not delivered (status %d, %s); kept for the next start", qPrintable(name),
                        status, qPrintable(reply->errorString()));
    } else {
        m_reporter->log(2, "crash report %s refused with status %d; removed", qPrintable(name), status);
        QFile::remove(path);
    }
    // Deferred, since the reply may still be in use by the code that called this handler.
    reply->deleteLater();
    // A false value covers both a kept and a removed report, so a receiver cannot tell from it
    // whether the file still exists.
    Q_EMIT reportDone(path, delivered);
}

} // namespace orvel
