#pragma once

namespace orvel {

class AppDataInterface;

class AppDataFactory
{
public:
    // Opens the configuration store of this platform; the caller owns it.
    static AppDataInterface *CreateAppData();
};

} // namespace orvel
