#pragma once

#include <optional>
#include <string>

namespace cwoxy {

// Evaluates proxy auto-configuration scripts. Implementations may be called
// from any thread that opens a connection; they serialise their own calls.
class PacParserInterface
{
public:
    virtual ~PacParserInterface() = default;

    // Loads a script given as text, replacing the loaded one; false when the
    // text is empty or not a valid script (nothing is loaded then).
    virtual bool parsePacString(const std::string &script) = 0;
    // Loads a script from a local file; false when it is unreadable or invalid.
    virtual bool parsePacFile(const std::string &path) = 0;
    // The script's answer for a URL and its host (such as "PROXY h:p; DIRECT"),
    // or nothing when no script is loaded, an argument is empty or the
    // evaluation fails. The answer is a copy, safe to keep.
    virtual std::optional<std::string> findProxy(const std::string &url, const std::string &host) = 0;
};

} // namespace cwoxy
