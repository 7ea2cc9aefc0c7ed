#include "WhiteboardQml.h"

#include "FennickTypes.h"
#include "WhiteboardCanvas.h"

#include <QtQml>

namespace WhiteboardQml {

void registerQmlTypes()
{
    qmlRegisterType<WhiteboardCanvas>("Orvel", 1, 0, "Whiteboard");
    // The canvas's kind, state and smoothing properties are these enumerations:
    // QML reads them as FennickTypes.Pen and so on.
    qmlRegisterUncreatableMetaObject(FennickTypes::staticMetaObject, "Orvel", 1, 0, "FennickTypes",
                                     QStringLiteral("FennickTypes only holds enumerations"));
}

} // namespace WhiteboardQml
