#include "vidrel/VidrelQml.h"

#include "vidrel/CWQTSurfaceItem.h"
#include "vidrel/QTVideoSource.h"

#include <QtQml>

namespace vidrel {

void registerQmlTypes()
{
    qmlRegisterType<CWQTSurfaceItem>("Vidrel", 1, 0, "CWQTSurfaceItem");
    // Known to QML by type, without a name, so that any video source (the
    // media engine's included) can be bound to CWQTSurfaceItem.source.
    qmlRegisterAnonymousType<QTVideoSource>("Vidrel", 1);
}

} // namespace vidrel
