/*
 * Creates the Linux implementation that callers use through OsUtilsInterface.
 */
#include "OsUtilsFactory.h"

#include "OsUtilsLinux.h"

namespace orvel {

OsUtilsInterface *OsUtilsFactory::Create()
{
    return new OsUtilsLinux();
}

} // namespace orvel
