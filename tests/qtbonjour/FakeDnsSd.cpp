// A stand-in for the system's dns_sd library, built as libdns_sd.so.1 and
// found through LD_LIBRARY_PATH. It has the same C entry points; the test
// drives it through the fakednssd_* functions: it queues browse and resolve
// answers, which are delivered like the real library's, one per
// DNSServiceProcessResult call after the reference's socket became readable.

#include <dns_sd.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// State behind one DNSServiceRef handed to the client. sockets[0] is the end the client watches
// and sockets[1] the end written to by queue(), so each queued answer shows up as one readable
// byte.
struct _DNSServiceRef_t
{
    bool isBrowse = false;
    std::string name;
    std::string type;
    DNSServiceBrowseReply browseReply = nullptr;
    DNSServiceResolveReply resolveReply = nullptr;
    void *context = nullptr;
    int sockets[2] = {-1, -1};
    // Answers wait here in order of arrival and are destroyed with the reference, so one that was
    // never processed is never called.
    std::deque<std::function<void()>> answers;
};

namespace {

// Owns the references, oldest first: a reference is in this list exactly from newReference() until
// DNSServiceRefDeallocate().
std::vector<DNSServiceRef> liveReferences;
// These three errors are used up by the next matching call, which returns the error and sets it
// back to kDNSServiceErr_NoError.
DNSServiceErrorType nextBrowseError = kDNSServiceErr_NoError;
DNSServiceErrorType nextResolveError = kDNSServiceErr_NoError;
DNSServiceErrorType nextProcessError = kDNSServiceErr_NoError;
// Unlike the errors above, these two switches stay on until they are turned off or
// fakednssd_reset() runs.
bool socketFails = false;
bool txtFails = false;
std::string lastBrowseType;

DNSServiceRef newReference()
{
    auto *reference = new _DNSServiceRef_t;
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, reference->sockets);
    liveReferences.push_back(reference);
    return reference;
}

// Stores the answer before writing its byte, so that a client woken by the socket finds the answer
// already in the queue.
void queue(DNSServiceRef reference, std::function<void()> answer)
{
    reference->answers.push_back(std::move(answer));
    const char byte = 1;
    (void)::write(reference->sockets[1], &byte, 1);
}

// Walks the list from its end, so the most recently created match wins; nullptr when nothing
// matches.
DNSServiceRef latest(const std::function<bool(DNSServiceRef)> &matches)
{
    for (auto it = liveReferences.rbegin(); it != liveReferences.rend(); ++it) {
        if (matches(*it))
            return *it;
    }
    return nullptr;
}

} // namespace

extern "C" {

DNSServiceErrorType DNSServiceBrowse(DNSServiceRef *sdRef, DNSServiceFlags, uint32_t, const char *regtype,
                                     const char *, DNSServiceBrowseReply callBack, void *context)
{
    // Recorded before the error check, so a browse that is made to fail still shows its type to
    // the test.
    lastBrowseType = regtype ? regtype : "";
    // On a forced failure no reference is created and *sdRef is left untouched.
    if (nextBrowseError != kDNSServiceErr_NoError) {
        const DNSServiceErrorType error = nextBrowseError;
        nextBrowseError = kDNSServiceErr_NoError;
        return error;
    }
    DNSServiceRef reference = newReference();
    reference->isBrowse = true;
    reference->type = lastBrowseType;
    reference->browseReply = callBack;
    reference->context = context;
    *sdRef = reference;
    return kDNSServiceErr_NoError;
}

DNSServiceErrorType DNSServiceResolve(DNSServiceRef *sdRef, DNSServiceFlags, uint32_t, const char *name,
                                      const char *regtype, const char *, DNSServiceResolveReply callBack,
                                      void *context)
{
    if (nextResolveError != kDNSServiceErr_NoError) {
        const DNSServiceErrorType error = nextResolveError;
        nextResolveError = kDNSServiceErr_NoError;
        return error;
    }
    DNSServiceRef reference = newReference();
    reference->name = name;
    reference->type = regtype;
    reference->resolveReply = callBack;
    reference->context = context;
    *sdRef = reference;
    return kDNSServiceErr_NoError;
}

int DNSServiceRefSockFD(DNSServiceRef sdRef)
{
    if (socketFails || !sdRef)
        return -1;
    return sdRef->sockets[0];
}

DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef sdRef)
{
    // The socket is a blocking one: without a queued byte this read waits, so the client should
    // call only once the descriptor is readable.
    char byte = 0;
    if (::read(sdRef->sockets[0], &byte, 1) != 1)
        return kDNSServiceErr_Unknown;
    // The byte is already consumed here but the answer stays at the front of the queue, to be
    // delivered with a later byte.
    if (nextProcessError != kDNSServiceErr_NoError) {
        const DNSServiceErrorType error = nextProcessError;
        nextProcessError = kDNSServiceErr_NoError;
        return error;
    }
    if (sdRef->answers.empty())
        return kDNSServiceErr_NoError;
    // Moved out of the queue before it runs, because the callback may deallocate sdRef, and that
    // destroys the queue. For the same reason sdRef is not touched after the call.
    std::function<void()> answer = std::move(sdRef->answers.front());
    sdRef->answers.pop_front();
    answer();
    return kDNSServiceErr_NoError;
}

void DNSServiceRefDeallocate(DNSServiceRef sdRef)
{
    // A reference that is null, unknown or already released is not in the list, and the call then
    // does nothing.
    auto found = std::find(liveReferences.begin(), liveReferences.end(), sdRef);
    if (found == liveReferences.end())
        return;
    liveReferences.erase(found);
    ::close(sdRef->sockets[0]);
    ::close(sdRef->sockets[1]);
    delete sdRef;
}

uint16_t TXTRecordGetCount(uint16_t txtLen, const void *txtRecord)
{
    const auto *bytes = static_cast<const uint8_t *>(txtRecord);
    uint16_t count = 0;
    // Each item is a length byte followed by that many bytes. The six bytes 3 "a=1" 1 "b" give the
    // offsets 0, 4 and 6, so the count is 2.
    for (uint16_t offset = 0; offset < txtLen; offset += 1 + bytes[offset])
        ++count;
    return count;
}

// Copies the key into the caller's buffer, but value points into txtRecord itself and is valid
// only as long as that record.
DNSServiceErrorType TXTRecordGetItemAtIndex(uint16_t txtLen, const void *txtRecord, uint16_t itemIndex,
                                            uint16_t keyBufLen, char *key, uint8_t *valueLen, const void **value)
{
    if (txtFails)
        return kDNSServiceErr_Invalid;
    const auto *bytes = static_cast<const uint8_t *>(txtRecord);
    uint16_t offset = 0;
    for (uint16_t index = 0; offset < txtLen; ++index, offset += 1 + bytes[offset]) {
        if (index != itemIndex)
            continue;
        const uint8_t length = bytes[offset];
        const char *item = reinterpret_cast<const char *>(bytes + offset + 1);
        const void *equals = std::memchr(item, '=', length);
        // For "a=1" the key length is 1 and the value length 3 - 1 - 1 = 1. An item without "=" is
        // all key with a null value, while "a=" gives a non-null value of length 0.
        const size_t keyLength = equals ? size_t(static_cast<const char *>(equals) - item) : length;
        // One more byte for the terminator: a key of one character needs a buffer of two.
        if (keyLength + 1 > keyBufLen)
            return kDNSServiceErr_NoMemory;
        std::memcpy(key, item, keyLength);
        key[keyLength] = '\0';
        *value = equals ? static_cast<const char *>(equals) + 1 : nullptr;
        *valueLen = equals ? uint8_t(length - keyLength - 1) : 0;
        return kDNSServiceErr_NoError;
    }
    return kDNSServiceErr_Invalid;
}

// --- Test controls ----------------------------------------------------------

void fakednssd_reset()
{
    // Deallocating removes the last entry from the list, which is what ends this loop.
    while (!liveReferences.empty())
        DNSServiceRefDeallocate(liveReferences.back());
    nextBrowseError = nextResolveError = nextProcessError = kDNSServiceErr_NoError;
    socketFails = txtFails = false;
    lastBrowseType.clear();
}

void fakednssd_fail_next_browse(DNSServiceErrorType error) { nextBrowseError = error; }
void fakednssd_fail_next_resolve(DNSServiceErrorType error) { nextResolveError = error; }
void fakednssd_fail_next_process(DNSServiceErrorType error) { nextProcessError = error; }
void fakednssd_fail_socket(int fails) { socketFails = fails != 0; }
void fakednssd_fail_txt(int fails) { txtFails = fails != 0; }
int fakednssd_live_references() { return int(liveReferences.size()); }
// The pointer holds only until the next browse or reset changes the string.
const char *fakednssd_last_browse_type() { return lastBrowseType.c_str(); }

// Queues a browse answer for the newest browse; 0 when there is none.
int fakednssd_browse_answer(DNSServiceFlags flags, DNSServiceErrorType error, const char *name, const char *type,
                            const char *domain)
{
    DNSServiceRef reference = latest([](DNSServiceRef r) { return r->isBrowse; });
    if (!reference)
        return 0;
    // The strings are copied because the answer runs later, when the caller's pointers may be
    // gone. The raw reference is fine to capture, as the closure lives in that reference's own
    // queue.
    queue(reference, [reference, flags, error, name = std::string(name), type = std::string(type),
                      domain = std::string(domain)] {
        reference->browseReply(reference, flags, 0, error, name.c_str(), type.c_str(), domain.c_str(),
                               reference->context);
    });
    return 1;
}

// Queues the answer of the newest pending resolution of name; 0 when there is none.
// The port is given in host order and delivered in network order.
int fakednssd_resolve_answer(const char *name, DNSServiceErrorType error, const char *host, uint16_t port,
                             const unsigned char *txt, uint16_t txtLength)
{
    const std::string wanted(name);
    // Matches on the name alone, not the type; browse references are skipped.
    DNSServiceRef reference = latest([&](DNSServiceRef r) { return !r->isBrowse && r->name == wanted; });
    if (!reference)
        return 0;
    queue(reference, [reference, error, host = std::string(host), port,
                      txtData = std::vector<unsigned char>(txt, txt + txtLength)] {
        // The full name is joined from the request, for example "123456" and "_kavora._tcp" to
        // "123456._kavora._tcp". This temporary string and the TXT bytes last only for the
        // callback, so the client must copy what it keeps.
        reference->resolveReply(reference, 0, 0, error, (reference->name + "." + reference->type).c_str(),
                                host.c_str(), htons(port), uint16_t(txtData.size()),
                                txtData.empty() ? nullptr : txtData.data(), reference->context);
    });
    return 1;
}

// A resolution counts until its reference is deallocated, even when its answer has already been
// delivered.
int fakednssd_pending_resolves(const char *name)
{
    const std::string wanted(name);
    return int(std::count_if(liveReferences.begin(), liveReferences.end(),
                             [&](DNSServiceRef r) { return !r->isBrowse && r->name == wanted; }));
}

} // extern "C"
