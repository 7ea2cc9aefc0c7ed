/*
 * Defines the store interface's destructor out of line, so this library holds it.
 */
#include "tracker/EventStore.h"

namespace snowplow {

EventStore::~EventStore() = default;

} // namespace snowplow
