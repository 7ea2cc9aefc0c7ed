// Feeds arbitrary text, as the deciphered configuration file, to its XML
// reader. Beyond not failing it checks that a file that reads gives keys that
// are "/"-joined element names under the root, and that writing what was read
// and reading it again gives the same values for those keys (what the
// program does when it stores a changed value). The writer matches element
// names regardless of case and writes no text beside child elements, so keys
// that differ only in case, and a key that also has keys under it, are left
// out of that comparison: the program's own keys are never such.
#include "FuzzCheck.h"

#include "AppDataLinux.h"

#include <QSet>

using CastwellFuzz::require;
using orvel::AppDataLinux;

namespace {

bool distinctLeaves(const QSettings::SettingsMap &map)
{
    QSet<QString> folded;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        const QString key = entry.key().toLower();
        if (folded.contains(key))
            return false;
        folded.insert(key);
    }
    for (const QString &key : folded) {
        for (int slash = key.indexOf(QLatin1Char('/')); slash > 0; slash = key.indexOf(QLatin1Char('/'), slash + 1)) {
            if (folded.contains(key.left(slash)))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QSettings::SettingsMap map;
    if (!AppDataLinux::mapFromXml(xml, map)) {
        require(map.isEmpty(), "a file that does not read gives no keys");
        return 0;
    }
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        require(!entry.key().isEmpty() && !entry.key().startsWith(QLatin1Char('/'))
                    && !entry.key().endsWith(QLatin1Char('/')) && !entry.key().contains(QLatin1String("//")),
                "a key is a path of element names");
    }

    if (!distinctLeaves(map))
        return 0;
    QSettings::SettingsMap again;
    require(AppDataLinux::mapFromXml(AppDataLinux::xmlFromMap(map), again), "what was read writes a file that reads");
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
        require(again.value(entry.key()) == entry.value(), "a value read, written and read again is the same");
    return 0;
}
