/*
 * Describes a device beside an event; the vendor field is the device's own, separate from the
 * schema vendor given to BaseContext.
 */
#include "contexts/DeviceInfo.h"

#include <utility>

namespace contexts {

DeviceInfo::DeviceInfo(std::string vendor, std::string model)
    : BaseContext("com.tessaro.common", "ctx-device-info", "1-0-0")
    , vendor(std::move(vendor))
    , model(std::move(model))
{
}

nlohmann::json DeviceInfo::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["vendor"] = vendor;
    data["model"] = model;
    return data;
}

} // namespace contexts
