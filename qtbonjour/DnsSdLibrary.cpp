/*
 * Loads the DNS-SD client library with dlopen() and forwards each call to a function found by
 * name. Every wrapper asks entryPoint() for the address, casts it to the signature declared in the
 * wrapper, and falls back to a fixed result, or to doing nothing, when there is none. The
 * addresses are cached in the single instance, whose handle is not closed, so they hold until the
 * process ends.
 */
#include "DnsSdLibrary.h"

#include "DnsSdError.h"

#include <QtDebug>

#include <dlfcn.h>

namespace qtbonjour {

namespace {

// Avahi's compatibility library; "1" is its interface version.
constexpr char libraryFileName[] = "libdns_sd.so.1";

// dlsym() returns untyped addresses, so nothing checks the signature given here: each alias must
// match the C prototype exactly, or the call passes its arguments wrongly.
template <typename Function>
Function as(void *address)
{
    return reinterpret_cast<Function>(address);
}

} // namespace

DnsSdLibrary &DnsSdLibrary::instance()
{
    static DnsSdLibrary library(libraryFileName);
    return library;
}

DnsSdLibrary::DnsSdLibrary(const char *fileName)
{
    // Avahi warns on standard error that this program uses its compatibility layer.
    qputenv("AVAHI_COMPAT_NOWARN", "1");
    // RTLD_NOW resolves the library's own symbols here, so an unusable library fails at this point
    // and not in a later call. RTLD_LOCAL keeps its symbols out of the lookup for other libraries.
    m_handle = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        qWarning() << "[Bonjour] The DNS-SD library is not available; local discovery is off:" << ::dlerror();
}

bool DnsSdLibrary::isLoaded() const
{
    return m_handle != nullptr;
}

void *DnsSdLibrary::entryPoint(void *&cache, const char *name)
{
    // A failed lookup leaves the cache null, so the next call looks again and repeats the warning.
    // Without a handle the result is null with no message, since the constructor has already
    // warned.
    if (!cache && m_handle) {
        cache = ::dlsym(m_handle, name);
        if (!cache)
            qWarning() << "[Bonjour] The DNS-SD library lacks" << name;
    }
    return cache;
}

DNSServiceErrorType DnsSdLibrary::browse(DNSServiceRef *reference, const char *serviceType,
                                         DNSServiceBrowseReply callback, void *context)
{
    using Browse = DNSServiceErrorType (*)(DNSServiceRef *, DNSServiceFlags, uint32_t, const char *, const char *,
                                           DNSServiceBrowseReply, void *);
    void *function = entryPoint(m_browse, "DNSServiceBrowse");
    if (!function)
        return dnssd::ServiceNotRunning;
    // The zeros mean no flags and all interfaces; the null domain selects the default domains.
    return as<Browse>(function)(reference, 0, 0, serviceType, nullptr, callback, context);
}

DNSServiceErrorType DnsSdLibrary::resolve(DNSServiceRef *reference, const char *name, const char *serviceType,
                                          const char *domain, DNSServiceResolveReply callback, void *context)
{
    using Resolve = DNSServiceErrorType (*)(DNSServiceRef *, DNSServiceFlags, uint32_t, const char *, const char *,
                                            const char *, DNSServiceResolveReply, void *);
    void *function = entryPoint(m_resolve, "DNSServiceResolve");
    if (!function)
        return dnssd::ServiceNotRunning;
    return as<Resolve>(function)(reference, 0, 0, name, serviceType, domain, callback, context);
}

int DnsSdLibrary::socketDescriptor(DNSServiceRef reference)
{
    using SockFd = int (*)(DNSServiceRef);
    void *function = entryPoint(m_socket, "DNSServiceRefSockFD");
    if (!function)
        return -1;
    return as<SockFd>(function)(reference);
}

DNSServiceErrorType DnsSdLibrary::processResult(DNSServiceRef reference)
{
    using Process = DNSServiceErrorType (*)(DNSServiceRef);
    void *function = entryPoint(m_process, "DNSServiceProcessResult");
    if (!function)
        return dnssd::ServiceNotRunning;
    // Blocks until the daemon has sent something, so call it only when the reference's socket is
    // readable.
    return as<Process>(function)(reference);
}

void DnsSdLibrary::deallocate(DNSServiceRef reference)
{
    using Deallocate = void (*)(DNSServiceRef);
    void *function = entryPoint(m_deallocate, "DNSServiceRefDeallocate");
    // Null is accepted because a resolution that failed to start has no reference to release.
    if (function && reference)
        as<Deallocate>(function)(reference);
}

uint16_t DnsSdLibrary::txtCount(uint16_t length, const void *data)
{
    using Count = uint16_t (*)(uint16_t, const void *);
    void *function = entryPoint(m_txtCount, "TXTRecordGetCount");
    if (!function)
        return 0;
    return as<Count>(function)(length, data);
}

DNSServiceErrorType DnsSdLibrary::txtItemAt(uint16_t length, const void *data, uint16_t index, uint16_t keyBufferSize,
                                            char *key, uint8_t *valueLength, const void **value)
{
    using Item = DNSServiceErrorType (*)(uint16_t, const void *, uint16_t, uint16_t, char *, uint8_t *, const void **);
    void *function = entryPoint(m_txtItem, "TXTRecordGetItemAtIndex");
    if (!function)
        return dnssd::ServiceNotRunning;
    // On success value points into data and is not zero-terminated, so it must be read with
    // valueLength while data still exists.
    return as<Item>(function)(length, data, index, keyBufferSize, key, valueLength, value);
}

} // namespace qtbonjour
