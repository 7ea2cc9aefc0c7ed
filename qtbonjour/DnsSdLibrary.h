#pragma once

#include <dns_sd.h>

#include <QString>

namespace qtbonjour {

// The system's DNS-SD client library (Avahi's compatibility library), bound at
// run time by its file name so that the program starts without it. Each entry
// point is looked up on first use; a missing library or entry point gives the
// call's fallback result (ServiceNotRunning, -1 for the socket, 0 entries) and
// discovery then fails with that code. Private to qtbonjour. Qt main thread.
class DnsSdLibrary
{
public:
    static DnsSdLibrary &instance();

    bool isLoaded() const;

    DNSServiceErrorType browse(DNSServiceRef *reference, const char *serviceType, DNSServiceBrowseReply callback,
                               void *context);
    DNSServiceErrorType resolve(DNSServiceRef *reference, const char *name, const char *serviceType,
                                const char *domain, DNSServiceResolveReply callback, void *context);
    int socketDescriptor(DNSServiceRef reference);
    DNSServiceErrorType processResult(DNSServiceRef reference);
    void deallocate(DNSServiceRef reference);
    uint16_t txtCount(uint16_t length, const void *data);
    DNSServiceErrorType txtItemAt(uint16_t length, const void *data, uint16_t index, uint16_t keyBufferSize,
                                  char *key, uint8_t *valueLength, const void **value);

private:
    explicit DnsSdLibrary(const char *fileName);
    void *entryPoint(void *&cache, const char *name);

    void *m_handle = nullptr;
    void *m_browse = nullptr;
    void *m_resolve = nullptr;
    void *m_socket = nullptr;
    void *m_process = nullptr;
    void *m_deallocate = nullptr;
    void *m_txtCount = nullptr;
    void *m_txtItem = nullptr;
};

} // namespace qtbonjour
