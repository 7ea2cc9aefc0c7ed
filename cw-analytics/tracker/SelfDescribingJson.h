#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace snowplow {

// {"schema": <Iglu URI>, "data": <object>}: how contexts and events travel.
class SelfDescribingJson
{
public:
    SelfDescribingJson(std::string schema, nlohmann::json data)
        : m_schema(std::move(schema))
        , m_data(std::move(data))
    {
    }

    nlohmann::json get() const { return nlohmann::json{{"schema", m_schema}, {"data", m_data}}; }
    const std::string &schema() const { return m_schema; }
    const nlohmann::json &data() const { return m_data; }

private:
    std::string m_schema;
    nlohmann::json m_data;
};

} // namespace snowplow
