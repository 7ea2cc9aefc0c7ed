/*
 * Defines the session store interface's destructor out of line, in this library.
 */
#include "tracker/SessionStore.h"

namespace snowplow {

SessionStore::~SessionStore() = default;

} // namespace snowplow
