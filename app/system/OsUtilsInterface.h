#pragma once

#include <QString>

namespace orvel {

// Facts about the operating system that services report to the cloud.
class OsUtilsInterface
{
public:
    virtual ~OsUtilsInterface() = default;

    virtual QString osVersion() const = 0;
    // Reads the facts again.
    virtual void refresh() = 0;
};

} // namespace orvel
