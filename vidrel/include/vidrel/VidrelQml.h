#pragma once

#include "vidrel/VidrelExport.h"

namespace vidrel {

// Registers the QML module "Vidrel" 1.0: the creatable type CWQTSurfaceItem.
// Call once, before any QML that imports the module is loaded.
VIDREL_EXPORT void registerQmlTypes();

} // namespace vidrel
