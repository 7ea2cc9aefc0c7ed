/*
 * Drops direction control characters from a text, testing one UTF-16 unit at a time.
 */
#include "BidiControls.h"

namespace orvel::media {

bool BidiControls::isBidiControl(QChar c)
{
    const ushort u = c.unicode();
    // Each of these lies below U+10000, so a single QChar holds it.
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F
        || u == 0x061C;
}

QString BidiControls::removed(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isBidiControl(c))
            kept.append(c);
    }
    return kept;
}

} // namespace orvel::media
