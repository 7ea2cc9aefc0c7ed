// The saved proxy settings the XMPP client reads when it logs in, stood in
// for: no fuzzer logs in, and none has a proxy.
#include "ProxyUtils.h"

namespace orvel {

int ProxyUtils::savedProxyType()
{
    return ProxyUtils::NoProxy;
}

QString ProxyUtils::savedProxyUser()
{
    return {};
}

QString ProxyUtils::savedProxyPassword()
{
    return {};
}

} // namespace orvel
