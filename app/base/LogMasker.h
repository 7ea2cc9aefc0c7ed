#pragma once

#include <QString>

namespace orvel {

// Removes secrets from a text before it is written to a log: JSON Web Tokens,
// bearer credentials, the ICE password of SDP descriptions and the values of
// keys or attributes whose name says they hold a password, token, secret or
// key (JSON "key":"value", XML key="value", query key=value, "key: value").
// Pure function; safe to call from any thread.
class LogMasker
{
public:
    static QString mask(const QString &text);

    static const QString Mask;
};

} // namespace orvel
