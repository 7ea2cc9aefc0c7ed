/*
 * Declares the meeting context, whose public members are read afresh by each to_json call.
 */
#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The meeting the event happened in.
class CW_ANALYTICS_EXPORT Meeting : public BaseContext
{
public:
    // The compiler cannot tell the three adjacent flags apart, so callers must keep their order.
    Meeting(std::string id, bool lobby, bool local, bool moderator, std::string kind, bool floating_id);

    nlohmann::json to_json() const override;

    std::string id;
    bool lobby;
    bool local;
    bool moderator;
    std::string kind;
    bool floating_id;
};

} // namespace contexts
