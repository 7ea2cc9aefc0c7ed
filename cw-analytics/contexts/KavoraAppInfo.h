#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The kind of client and the platform it runs on.
class CW_ANALYTICS_EXPORT KavoraAppInfo : public BaseContext
{
public:
    KavoraAppInfo(std::string type, std::string platform);

    nlohmann::json to_json() const override;

    std::string type;
    std::string platform;
};

} // namespace contexts
