#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The signed-in user of the client.
class CW_ANALYTICS_EXPORT KavoraUser : public BaseContext
{
public:
    KavoraUser(std::string id);

    nlohmann::json to_json() const override;

    std::string id;
};

} // namespace contexts
