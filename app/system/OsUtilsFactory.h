#pragma once

namespace orvel {

class OsUtilsInterface;

class OsUtilsFactory
{
public:
    // The operating-system facts of this platform; the caller owns the object.
    static OsUtilsInterface *Create();
};

} // namespace orvel
