#pragma once

namespace orvel {

// Registers every type of the QML modules "Screen", "Orvel" and "Vidrel"
// (version 1.0): the singletons Utils, Client, TranslatorManager and
// Analytics, the objects QML reaches only as properties (uncreatable, each
// with the text saying who owns it), the whiteboard canvas and the video
// surface item. Called once by main, after the QML engine is made and before
// the main QML file loads. GUI thread.
void registerQmlTypes();

} // namespace orvel
