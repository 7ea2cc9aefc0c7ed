#pragma once

#include "AppDataImplementation.h"

#include <QSettings>

class QIODevice;

namespace orvel {

// The configuration file store: "ClientSettings.cw" (Globals::settingsFilePath)
// in the "cw" settings format, an XML document with one element per key part,
// enciphered as a whole with Cipher under Globals::serverKeyPem. Opening it
// renames the Qt organisation, its domain and the application from the file,
// and fills in the machine's host name, the XMPP node and resource and an
// empty XMPP password when they are missing. Qt main thread only.
class AppDataLinux : public AppDataImplementation
{
public:
    AppDataLinux();

    virtual bool initialize();

    // The format's callbacks (QSettings::registerFormat).
    static bool readXmlSettings(QIODevice &device, QSettings::SettingsMap &map);
    static bool writeXmlSettings(QIODevice &device, const QSettings::SettingsMap &map);

    // The plain XML document for a map, and the map read back from one; the
    // enciphering is done by the callbacks around these.
    static QString xmlFromMap(const QSettings::SettingsMap &map);
    static bool mapFromXml(const QString &xml, QSettings::SettingsMap &map);

    static QSettings::Format customFormat();

private:
    void applyConfiguredNames();
    void writeMissingDefaults();
};

} // namespace orvel
