/*
 * Declares the stream context, whose public fields may be changed until to_json copies them into
 * the JSON object.
 */
#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// A broadcast stream.
class CW_ANALYTICS_EXPORT BcastStream : public BaseContext
{
public:
    BcastStream(std::string id, std::string kind);

    nlohmann::json to_json() const override;

    std::string id;
    std::string kind;
};

} // namespace contexts
