#pragma once

#include "CrashDsn.h"

#include <QObject>
#include <QString>

class QNetworkReply;

namespace orvel {

class CrashReporter;

// Sends the finished reports of a crash database to the ingestion service,
// one envelope per report, and removes each report once the service has taken
// it (or refused it for good); a report that could not be delivered (no
// connection, time-out, the service busy or failing) stays for the next start.
// Qt main thread only.
class CrashReportUploader : public QObject
{
    Q_OBJECT

public:
    CrashReportUploader(CrashReporter *reporter, const CrashDsn &dsn, QObject *parent = nullptr);
    ~CrashReportUploader() override;

    // The number of reports sent.
    int sendPending(const QString &databasePath);

Q_SIGNALS:
    // The service answered for the report at path (removed when delivered is true).
    void reportDone(const QString &path, bool delivered);

private:
    void onEnvelopeFinished(QNetworkReply *reply);

    CrashReporter *m_reporter = nullptr;
    CrashDsn m_dsn;
};

} // namespace orvel
