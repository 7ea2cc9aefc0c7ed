#include "tracker/CollectorUrl.h"

namespace snowplow {

std::string collectorEndpoint(const std::string &collectorUrl, const std::string &path)
{
    std::string scheme = "https";
    std::string rest = collectorUrl;
    const std::size_t separator = rest.find("://");
    if (separator != std::string::npos) {
        scheme = rest.substr(0, separator);
        rest = rest.substr(separator + 3);
    }
    while (!rest.empty() && rest.back() == '/')
        rest.pop_back();
    // A delimiter in first place, as in ":8080", means there is no host before it.
    const std::size_t hostEnd = rest.find_first_of("/:?#");
    if (rest.empty() || hostEnd == 0)
        return {};
    return scheme + "://" + rest + path;
}

} // namespace snowplow
