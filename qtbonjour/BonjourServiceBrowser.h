#pragma once

#include "BonjourRecord.h"
#include "DnsSdError.h"

#include <QList>
#include <QObject>

struct _DNSServiceRef_t;
class QSocketNotifier;

namespace qtbonjour {

// Browses one DNS-SD service type and keeps the current list of instances.
// Results arrive through a socket notifier on the thread that created it.
class BonjourServiceBrowser : public QObject
{
    Q_OBJECT

public:
    explicit BonjourServiceBrowser(QObject *parent = nullptr);
    ~BonjourServiceBrowser() override;

    // Failures are reported through error(), possibly before this returns.
    void browse(const QString &serviceType);

    QList<BonjourRecord> currentRecords() const;

Q_SIGNALS:
    void currentBonjourRecordsChanged(const QList<qtbonjour::BonjourRecord> &list);
    void error(qtbonjour::DNSServiceErrorType err);

private Q_SLOTS:
    void bonjourSocketReadyRead();

private:
    static void browseReply(_DNSServiceRef_t *reference, unsigned flags, unsigned interfaceIndex,
                            DNSServiceErrorType errorCode, const char *serviceName, const char *registeredType,
                            const char *replyDomain, void *context);

    _DNSServiceRef_t *m_reference = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QList<BonjourRecord> m_records;
};

} // namespace qtbonjour
