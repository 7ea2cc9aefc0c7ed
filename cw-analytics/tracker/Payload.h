#pragma once

#include <map>
#include <string>
#include <utility>

namespace snowplow {

// The name/value pairs of one tracked event, as stored and as posted. Every
// value is a string; empty values are left out, as the protocol expects.
class Payload
{
public:
    void add(const std::string &key, std::string value)
    {
        if (!value.empty())
            m_pairs[key] = std::move(value);
    }

    const std::map<std::string, std::string> &get() const { return m_pairs; }

private:
    std::map<std::string, std::string> m_pairs;
};

} // namespace snowplow
