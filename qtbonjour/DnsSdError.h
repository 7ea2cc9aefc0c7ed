#pragma once

#include <QtGlobal>

namespace qtbonjour {

// A DNS-SD result code as the dns_sd interface reports it (0: no error).
using DNSServiceErrorType = qint32;

namespace dnssd {
inline constexpr DNSServiceErrorType NoError = 0;
inline constexpr DNSServiceErrorType Invalid = -65549;
inline constexpr DNSServiceErrorType ServiceNotRunning = -65563;
inline constexpr DNSServiceErrorType Timeout = -65568;
} // namespace dnssd

} // namespace qtbonjour
