/*
 * Turns a service record into a host name, port and TXT entries through asynchronous DNS-SD calls.
 * resolve() starts a call and stores its context under the call's socket; when that socket turns
 * readable, bonjourSocketReadyRead() lets the library run resolveReply(), which reports the
 * outcome. A context is no longer in m_pending when its outcome is signalled, and an answered one
 * is deallocated only after the library has returned from the callback.
 */
#include "BonjourServiceResolver.h"

#include "DnsSdLibrary.h"
#include "ResolveContext.h"

#include <QSocketNotifier>

#include <arpa/inet.h>

namespace qtbonjour {

namespace {

// A TXT string holds at most 255 bytes, so its longest key and the terminating zero fit in 256.
constexpr uint16_t keyBufferSize = 256;

} // namespace

BonjourServiceResolver::BonjourServiceResolver(QObject *parent)
    : QObject(parent)
{
}

BonjourServiceResolver::~BonjourServiceResolver()
{
    const auto pending = m_pending;
    m_pending.clear();
    for (ResolveContext *context : pending)
        end(context);
}

int BonjourServiceResolver::pendingCount() const
{
    return m_pending.size();
}

void BonjourServiceResolver::end(ResolveContext *context)
{
    if (context->notifier) {
        // Disabled before deallocation closes the socket, so the notifier does not watch a dead
        // descriptor. It may be the very notifier whose signal is being handled, hence
        // deleteLater() and not delete.
        context->notifier->setEnabled(false);
        context->notifier->deleteLater();
    }
    DnsSdLibrary::instance().deallocate(context->reference);
    delete context;
}

void BonjourServiceResolver::resolve(const BonjourRecord &record)
{
    DnsSdLibrary &library = DnsSdLibrary::instance();
    auto *context = new ResolveContext;
    context->record = record;
    context->resolver = this;

    DNSServiceRef reference = nullptr;
    // The toUtf8() temporaries live until this full expression ends, so the pointers stay valid
    // for the whole call.
    DNSServiceErrorType result = library.resolve(
        &reference, record.serviceName.toUtf8().constData(), record.registeredType.toUtf8().constData(),
        record.replyDomain.toUtf8().constData(),
        reinterpret_cast<DNSServiceResolveReply>(&BonjourServiceResolver::resolveReply), context);
    int socket = -1;
    if (result == kDNSServiceErr_NoError) {
        context->reference = reference;
        socket = library.socketDescriptor(reference);
        if (socket == -1)
            result = dnssd::Invalid;
    }
    if (result != kDNSServiceErr_NoError) {
        // end() deletes the context, so the record is copied for the signal. The reference is
        // still null if the call never started, and deallocate() skips null.
        const BonjourRecord failed = context->record;
        end(context);
        Q_EMIT error(failed, result);
        return;
    }
    context->notifier = new QSocketNotifier(socket, QSocketNotifier::Read);
    connect(context->notifier, &QSocketNotifier::activated, this, &BonjourServiceResolver::bonjourSocketReadyRead);
    m_pending.insert(socket, context);
}

void BonjourServiceResolver::cancel(const BonjourRecord &record)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it.value()->record == record) {
            end(it.value());
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

void BonjourServiceResolver::bonjourSocketReadyRead(int socket)
{
    ResolveContext *context = m_pending.value(socket);
    if (!context)
        return;
    // Runs resolveReply() before returning when an answer is complete, so answered can change
    // during this call.
    const DNSServiceErrorType result = DnsSdLibrary::instance().processResult(context->reference);
    if (context->answered) {
        // The answer came and was reported; end the resolution now that the
        // library no longer uses its reference.
        end(context);
        return;
    }
    if (result != kDNSServiceErr_NoError) {
        // A failing socket would stay readable and report again: end it here.
        m_pending.remove(socket);
        const BonjourRecord failed = context->record;
        end(context);
        Q_EMIT error(failed, result);
    }
}

void BonjourServiceResolver::resolveReply(_DNSServiceRef_t *reference, unsigned, unsigned,
                                          DNSServiceErrorType errorCode, const char *, const char *hostTarget,
                                          unsigned short port, unsigned short txtLength,
                                          const unsigned char *txtRecord, void *contextPointer)
{
    auto *context = static_cast<ResolveContext *>(contextPointer);
    BonjourServiceResolver *resolver = context->resolver;
    DnsSdLibrary &library = DnsSdLibrary::instance();
    // Removed before any signal, so a slot that calls cancel() for this record cannot deallocate
    // the reference while the library is still using it.
    resolver->m_pending.remove(library.socketDescriptor(reference));
    context->answered = true;

    if (errorCode != kDNSServiceErr_NoError) {
        Q_EMIT resolver->error(context->record, errorCode);
        return;
    }
    // The port comes in network byte order: 7000 is 0x1B58, which a little-endian machine reads as
    // 0x581B, or 22555, until it is swapped.
    context->port = ntohs(port);
    if (!readTxtEntries(txtLength, txtRecord, &context->record.txtRecords)) {
        Q_EMIT resolver->error(context->record, dnssd::NoError);
        return;
    }
    Q_EMIT resolver->bonjourRecordResolved(context->record, QString::fromUtf8(hostTarget), context->port);
}

bool BonjourServiceResolver::readTxtEntries(uint16_t length, const unsigned char *data,
                                            QMap<QString, QString> *entries)
{
    if (length == 0)
        return true;
    DnsSdLibrary &library = DnsSdLibrary::instance();
    char key[keyBufferSize];
    const uint16_t count = library.txtCount(length, data);
    for (uint16_t index = 0; index < count; ++index) {
        uint8_t valueLength = 0;
        const void *value = nullptr;
        if (library.txtItemAt(length, data, index, keyBufferSize, key, &valueLength, &value) != kDNSServiceErr_NoError)
            return false;
        // A key without a value has a null pointer and is stored with an empty string; a repeated
        // key keeps its last value.
        entries->insert(QString::fromUtf8(key),
                        QString::fromUtf8(static_cast<const char *>(value), value ? int(valueLength) : 0));
    }
    return true;
}

} // namespace qtbonjour
