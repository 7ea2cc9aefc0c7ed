#pragma once

#include "BonjourRecord.h"

struct _DNSServiceRef_t;
class QSocketNotifier;

namespace qtbonjour {

class BonjourServiceResolver;

// One resolution in progress; owned by its resolver until it ends.
struct ResolveContext
{
    BonjourRecord record;
    BonjourServiceResolver *resolver = nullptr;
    _DNSServiceRef_t *reference = nullptr;
    QSocketNotifier *notifier = nullptr;
    int port = -1;
    // Set by the answer; the resolution is ended once the library has returned.
    bool answered = false;
};

} // namespace qtbonjour
