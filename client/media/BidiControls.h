#pragma once

#include <QChar>
#include <QString>

namespace orvel::media {

// The Unicode characters that reorder the text around them without showing
// anything themselves (embeddings, overrides, isolates and the direction
// marks). A name from another participant carrying one can be shown and
// saved reading otherwise than it is stored: "\u202Etxt.exe.pdf" reads
// "fdp.exe.txt". Names taken from outside lose them before they are shown or
// used for a file. Thread-safe.
class BidiControls
{
public:
    static bool isBidiControl(QChar c);
    // The text without any of them.
    static QString removed(const QString &text);
};

} // namespace orvel::media
