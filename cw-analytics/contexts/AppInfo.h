#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The application's edition, version and build revision.
class CW_ANALYTICS_EXPORT AppInfo : public BaseContext
{
public:
    AppInfo(std::string flavour, std::string version, std::string revision);

    nlohmann::json to_json() const override;

    std::string flavour;
    std::string version;
    std::string revision;
};

} // namespace contexts
