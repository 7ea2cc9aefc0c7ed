/*
 * Creates the Linux store, whose constructor already reads the configuration file.
 */
#include "AppDataFactory.h"

#include "AppDataLinux.h"

namespace orvel {

AppDataInterface *AppDataFactory::CreateAppData()
{
    return new AppDataLinux();
}

} // namespace orvel
