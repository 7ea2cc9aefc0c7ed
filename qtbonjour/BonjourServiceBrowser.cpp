/*
 * Runs a DNS-SD browse and keeps the list of instances that its answers describe. browse()
 * registers browseReply() and watches the library's socket; when that turns readable,
 * processResult() reads the answer and calls browseReply() from within. This static callback finds
 * its object through the context pointer, updates the list and announces it.
 */
#include "BonjourServiceBrowser.h"

#include "DnsSdLibrary.h"

#include <QSocketNotifier>

namespace qtbonjour {

BonjourServiceBrowser::BonjourServiceBrowser(QObject *parent)
    : QObject(parent)
{
}

BonjourServiceBrowser::~BonjourServiceBrowser()
{
    // The notifier goes first, because deallocating the reference closes the socket it watches.
    delete m_notifier;
    DnsSdLibrary::instance().deallocate(m_reference);
}

QList<BonjourRecord> BonjourServiceBrowser::currentRecords() const
{
    return m_records;
}

void BonjourServiceBrowser::browse(const QString &serviceType)
{
    DnsSdLibrary &library = DnsSdLibrary::instance();
    DNSServiceRef reference = nullptr;
    // The library hands this back as the context of each answer, so the object must outlive the
    // reference; the destructor's deallocate() ends the answers.
    const DNSServiceErrorType result =
        library.browse(&reference, serviceType.toUtf8().constData(),
                       reinterpret_cast<DNSServiceBrowseReply>(&BonjourServiceBrowser::browseReply), this);
    if (result != kDNSServiceErr_NoError) {
        library.deallocate(reference);
        Q_EMIT error(result);
        return;
    }
    // Stored before the socket check, so that the destructor releases it even when no descriptor
    // is available.
    m_reference = reference;
    const int socket = library.socketDescriptor(m_reference);
    if (socket == -1) {
        Q_EMIT error(dnssd::Invalid);
        return;
    }
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &BonjourServiceBrowser::bonjourSocketReadyRead);
}

void BonjourServiceBrowser::bonjourSocketReadyRead()
{
    const DNSServiceErrorType result = DnsSdLibrary::instance().processResult(m_reference);
    if (result != kDNSServiceErr_NoError) {
        // A broken connection to the daemon stays readable: stop listening.
        m_notifier->setEnabled(false);
        // Emitted after the last use of m_notifier, since a receiver may discard this browser in
        // response.
        Q_EMIT error(result);
    }
}

void BonjourServiceBrowser::browseReply(_DNSServiceRef_t *, unsigned flags, unsigned, DNSServiceErrorType errorCode,
                                        const char *serviceName, const char *registeredType, const char *replyDomain,
                                        void *context)
{
    auto *browser = static_cast<BonjourServiceBrowser *>(context);
    if (errorCode != kDNSServiceErr_NoError) {
        Q_EMIT browser->error(errorCode);
        return;
    }
    const BonjourRecord record(serviceName, registeredType, replyDomain);
    // An answer without the Add flag says that the instance has gone.
    if (flags & kDNSServiceFlagsAdd) {
        // An instance may be announced more than once, for example on several interfaces, and is
        // listed once.
        if (!browser->m_records.contains(record))
            browser->m_records.append(record);
    } else {
        browser->m_records.removeAll(record);
    }
    // A burst of answers is announced once, after its last answer.
    if (!(flags & kDNSServiceFlagsMoreComing))
        Q_EMIT browser->currentBonjourRecordsChanged(browser->m_records);
}

} // namespace qtbonjour
