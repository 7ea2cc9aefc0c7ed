#pragma once

#include "BonjourRecord.h"
#include "DnsSdError.h"

#include <QMap>
#include <QObject>

struct _DNSServiceRef_t;

namespace qtbonjour {

struct ResolveContext;

// Resolves records to a host target, a port and TXT entries; several at a time.
// Results arrive through socket notifiers on the thread that created it.
class BonjourServiceResolver : public QObject
{
    Q_OBJECT

public:
    explicit BonjourServiceResolver(QObject *parent = nullptr);
    // Ends every pending resolution without a signal.
    ~BonjourServiceResolver() override;

    // Failures are reported through error(), possibly before this returns.
    void resolve(const qtbonjour::BonjourRecord &record);
    // Ends the pending resolutions of the record without a signal.
    void cancel(const qtbonjour::BonjourRecord &record);
    int pendingCount() const;

    // Reads the entries of a TXT record received from the network with the
    // system's library into `entries` (added to what is there). False when the
    // library refuses an entry; the entries before it are kept.
    static bool readTxtEntries(uint16_t length, const unsigned char *data, QMap<QString, QString> *entries);

Q_SIGNALS:
    void bonjourRecordResolved(const qtbonjour::BonjourRecord &record, const QString &hostname, int port);
    void error(const qtbonjour::BonjourRecord &record, qtbonjour::DNSServiceErrorType error);

private Q_SLOTS:
    void bonjourSocketReadyRead(int socket);

private:
    static void resolveReply(_DNSServiceRef_t *reference, unsigned flags, unsigned interfaceIndex,
                             DNSServiceErrorType errorCode, const char *fullName, const char *hostTarget,
                             unsigned short port, unsigned short txtLength, const unsigned char *txtRecord,
                             void *context);
    static void end(ResolveContext *context);

    QMap<int, ResolveContext *> m_pending;
};

} // namespace qtbonjour
