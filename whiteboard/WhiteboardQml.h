#pragma once

// The whiteboard's QML types, for the program's one registration function to
// call at start-up, before the main QML file is loaded: the creatable type
// "Whiteboard" (the canvas) and the enumerations of FennickTypes in module
// "Orvel" 1.0. GUI thread.
namespace WhiteboardQml {

void registerQmlTypes();

} // namespace WhiteboardQml
