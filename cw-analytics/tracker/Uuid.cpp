/*
 * Gets random UUIDs from libuuid as lower-case text.
 */
#include "tracker/Uuid.h"

#include <uuid/uuid.h>

namespace snowplow {

std::string newUuid()
{
    uuid_t uuid;
    uuid_generate_random(uuid);
    // 36 characters plus the terminating null.
    char text[37];
    uuid_unparse_lower(uuid, text);
    return text;
}

} // namespace snowplow
