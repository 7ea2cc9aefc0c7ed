#pragma once

#include "BonjourRecord.h"
#include "DnsSdError.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QTimer;

namespace qtbonjour {
class BonjourServiceBrowser;
class BonjourServiceResolver;
} // namespace qtbonjour

// Finds receivers on the local network: browses one DNS-SD service type from
// construction on, remembers every service name seen, and resolves a name to
// the address and port to connect to. A resolution that gets no answer within
// 3000 ms fails (and is ended). Without the DNS-SD library or its daemon the
// manager stops at once and every resolveService() fails. Lives on the thread
// that creates it; all results arrive there.
class BonjourServiceManager : public QObject
{
    Q_OBJECT

public:
    BonjourServiceManager(const QString &serviceType, QObject *parent = nullptr);
    ~BonjourServiceManager() override;

    // The answer is resolvedService or errorResolvingService, possibly before this returns.
    void resolveService(const QString &name);

    bool isRunning() const;
    QStringList knownServices() const;

    static QString errorName(int error);
    // Where a resolved service is reached: the address literal of its "ip"
    // TXT entry when it has one, else the host name the resolution gave.
    static QString serviceAddress(const qtbonjour::BonjourRecord &record, const QString &hostname);

Q_SIGNALS:
    void errorResolvingService(const QString &service);
    void resolvedService(const QString &service, const QString &hostName, int port);
    void startTimer();

public Q_SLOTS:
    void start();
    void stop();
    void browseType();
    void onCurrentBonjourRecordsChanged(const QList<qtbonjour::BonjourRecord> &list);
    void onError(qtbonjour::DNSServiceErrorType error);
    void onBonjourRecordResolved(const qtbonjour::BonjourRecord &record, const QString &hostname, int port);
    void onErrorWithRecord(const qtbonjour::BonjourRecord &record, qtbonjour::DNSServiceErrorType error);
    void onStartTimer();
    void onResolvedServiceTimeout();

private:
    void undoConnections();
    void shutDown(bool fromCallback);

    qtbonjour::BonjourServiceBrowser *m_browser = nullptr;
    qtbonjour::BonjourServiceResolver *m_resolver = nullptr;
    QMap<QString, qtbonjour::BonjourRecord> m_records;
    QString m_serviceType;
    mutable QMutex m_recordsMutex;
    QTimer *m_resolveTimer = nullptr;
    qtbonjour::BonjourRecord m_currentRecord;
};
