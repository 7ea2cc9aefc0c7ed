/*
 * Opens the enciphered configuration file through QSettings and translates between its flat key
 * map and a nested XML document. The constructor registers the format, loads the file, applies the
 * configured names to Qt and then stores the values still missing. QSettings calls readXmlSettings
 * and writeXmlSettings whenever it loads or saves; they decipher and parse, or build and encipher,
 * with the same key text. A failed read turns writing off, so the later steps of the constructor
 * still run but change only this run's values.
 */
#include "AppDataLinux.h"

#include "AppConfigurationDefaults.h"
#include "Cipher.h"
#include "Globals.h"
#include "HardwareIdentifier.h"
#include "XmlNode.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostInfo>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <memory>

namespace orvel {

namespace {

const QString rootElement = QStringLiteral("config");
const QString keyOrganisation = QStringLiteral("app/organization");
const QString keyDomain = QStringLiteral("app/domain");
const QString keyName = QStringLiteral("app/name");
const QString keyHostname = QStringLiteral("app/hostname");
const QString keyXmppNode = QStringLiteral("xmpp/node");
const QString keyXmppResource = QStringLiteral("xmpp/resource");
const QString keyXmppPassword = QStringLiteral("xmpp/password");

const QString defaultOrganisation = QStringLiteral("TessaroTechnologiesLtd");
const QString defaultApplication = QStringLiteral("TessaroApp");

// Ignores case, so a key part joins an existing element even when its capitals differ. The first
// spelling is the one written.
XmlNode *childNamed(XmlNode *node, const QString &name)
{
    const QObjectList children = node->children();
    for (QObject *child : children) {
        auto *childNode = static_cast<XmlNode *>(child);
        if (childNode->name().compare(name, Qt::CaseInsensitive) == 0)
            return childNode;
    }
    return nullptr;
}

// An element is written either with its children or with its own value, never both. A key must
// therefore not also be the leading part of another key: beside "a/b", a value for "a" is not
// written.
void writeNode(QXmlStreamWriter &writer, const XmlNode *node)
{
    writer.writeStartElement(node->name());
    const QObjectList children = node->children();
    if (children.isEmpty()) {
        writer.writeCharacters(node->value());
    } else {
        // The newest child first: readers of existing files expect this order.
        for (auto child = children.crbegin(); child != children.crend(); ++child)
            writeNode(writer, static_cast<const XmlNode *>(*child));
    }
    writer.writeEndElement();
}

// Walks up to the root but leaves the root's name out, as it has no parent: "name" inside "app"
// inside "config" gives "app/name".
QString keyOf(const XmlNode *node)
{
    QStringList parts;
    for (const XmlNode *current = node; current && current->parentNode(); current = current->parentNode())
        parts.prepend(current->name());
    return parts.join(QLatin1Char('/'));
}

} // namespace

QSettings::Format AppDataLinux::customFormat()
{
    // Qt offers a handful of custom formats per process; register ours once.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("cw"), &AppDataLinux::readXmlSettings,
                                  &AppDataLinux::writeXmlSettings, Qt::CaseSensitive);
    return format;
}

AppDataLinux::AppDataLinux()
{
    m_usesCustomFormat = true;
    // The program ships under the product's name: without it a configuration
    // file lacking "app/name" (every file of a first start) would rename the
    // application, its window, its accessible name and its settings file to
    // the built-in default.
    setShippedValues({{keyName, QString::fromUtf8(defaults::applicationName)}});
    initialize();
    applyConfiguredNames();
    writeMissingDefaults();
}

bool AppDataLinux::initialize()
{
    const QSettings::Format format = customFormat();
    // No settings object is set in this case, so reads give defaults and writes stay in memory.
    if (format == QSettings::InvalidFormat) {
        qDebug() << Q_FUNC_INFO << "[App configuration] FATAL: Invalid settings format. Cannot continue using it.";
        return false;
    }
    const QString path = Globals::instance()->settingsFilePath();
    qWarning() << Q_FUNC_INFO << "CW" << path;

    auto settings = std::make_unique<QSettings>(path, format);
    // QSettings has already loaded the file in its constructor, so the status tells whether
    // deciphering and parsing worked.
    const QSettings::Status status = settings->status();
    const QFileInfo file(path);
    // A file that does not exist yet is not read-only; it counts as writable, so that a first
    // start can create it.
    const bool readOnlyFile = file.exists() && !file.isWritable();
    const bool readFailed = status == QSettings::AccessError || status == QSettings::FormatError;
    // Handed over even after a failed read: lookups then find no stored keys and fall back to
    // defaults, while the flag keeps the file untouched.
    setSettings(std::move(settings), !readFailed && !readOnlyFile);

    if (readFailed) {
        qDebug() << Q_FUNC_INFO
                 << "[App configuration] FATAL: Cannot use QSettings due to file issue about access or format error.";
        qWarning() << "[App configuration] The configuration file is left as it is; defaults are used for this run.";
        return false;
    }
    if (readOnlyFile)
        qInfo() << "[App configuration] The configuration file is read-only; it is read but not written.";
    return true;
}

void AppDataLinux::applyConfiguredNames()
{
    QCoreApplication::setOrganizationName(value(keyOrganisation, defaultOrganisation));
    QCoreApplication::setOrganizationDomain(value(keyDomain, QString::fromUtf8(defaults::organisationDomain)));
    // The shipped name stands in for a missing key, so defaultApplication is only a last resort.
    QCoreApplication::setApplicationName(value(keyName, defaultApplication));
}

// A missing key and an empty value are treated alike. Each setValue() is synced on its own, so a
// first start may write the file several times.
void AppDataLinux::writeMissingDefaults()
{
    if (value(keyHostname, QString()).isEmpty())
        setValue(keyHostname, QHostInfo::localHostName());
    if (value(keyXmppNode, QString()).isEmpty())
        setValue(keyXmppNode, QString::fromUtf8(defaults::xmppNode));
    if (value(keyXmppResource, QString()).isEmpty()) {
        const QString identifier = HardwareIdentifier::GUID();
        // Without an identifier the key stays missing, and the next start tries again.
        if (!identifier.isEmpty())
            setValue(keyXmppResource, identifier);
    }
    // An empty element has no text for mapFromXml to read, so this value is absent again after
    // loading and is set anew at each start.
    if (value(keyXmppPassword, QString()).isEmpty())
        setValue(keyXmppPassword, QString());
}

bool AppDataLinux::readXmlSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    // Read as given: QSettings opens the file for reading only, so a file
    // installed read-only beside the executable is still read.
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly)) {
        qCritical() << "[App configuration] Failed reading device" << device.errorString();
        return false;
    }
    const QString text = QString::fromUtf8(device.readAll());
    if (text.isEmpty()) {
        qCritical() << "[App configuration] Cannot read App configuration settings file";
        return false;
    }
    // A failed decryption gives an empty string, which mapFromXml rejects. QSettings then reports
    // a format error, and initialize() leaves the file alone.
    const QString plain = Cipher().decryptWithKey(text, Globals::instance()->serverKeyPem());
    return mapFromXml(plain, map);
}

// Keeps only the chain of currently open elements, which is enough to build each key. Succeeds
// once the root element closes; a wrong root name, malformed XML or a document that ends early
// clears the map, so no half-read configuration is passed on.
bool AppDataLinux::mapFromXml(const QString &xml, QSettings::SettingsMap &map)
{
    QXmlStreamReader reader(xml);
    std::unique_ptr<XmlNode> root;
    XmlNode *current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!current) {
                if (reader.name() != rootElement) {
                    map.clear();
                    return false;
                }
                root = std::make_unique<XmlNode>(reader.name().toString(), QString());
                current = root.get();
            } else {
                current = new XmlNode(reader.name().toString(), QString(), current);
            }
            break;
        case QXmlStreamReader::EndElement:
            if (current == root.get())
                return true;
            if (current) {
                XmlNode *parentNode = current->parentNode();
                // A closed element is no longer needed for any key; its parent becomes current
                // again, so siblings get the right path.
                delete current;
                current = parentNode;
            }
            break;
        case QXmlStreamReader::Characters:
            // Skips the line breaks and tabs that the writer puts between elements, which would
            // otherwise become values of the enclosing keys. Values made only of whitespace are
            // skipped as well.
            if (current && current != root.get() && !reader.isWhitespace())
                map.insert(keyOf(current), reader.text().toString());
            break;
        default:
            break;
        }
    }
    map.clear();
    return false;
}

bool AppDataLinux::writeXmlSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QString xml = xmlFromMap(map);
    QTextStream stream(&device);
    stream << Cipher().encryptWithKey(xml, Globals::instance()->serverKeyPem());
    // The stream buffers its text, so the status can reflect a failed device write only after the
    // flush.
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

// Splits each key into nested elements and shares the leading ones: "app/id" creates "app" with
// "id" inside, and "app/name" then adds "name" to the same "app". Empty parts are dropped, so
// "app//id" is written like "app/id".
QString AppDataLinux::xmlFromMap(const QSettings::SettingsMap &map)
{
    XmlNode root(rootElement, QString());
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        const QStringList parts = entry.key().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        XmlNode *node = &root;
        for (int i = 0; i < parts.size() - 1; ++i) {
            XmlNode *child = childNamed(node, parts.at(i));
            node = child ? child : new XmlNode(parts.at(i), QString(), node);
        }
        // Not a leak: the parent node owns it, and the whole tree goes when root leaves scope.
        new XmlNode(parts.last(), entry.value().toString(), node);
    }

    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    // A negative indent means tabs, here one per level.
    writer.setAutoFormattingIndent(-1);
    writer.writeStartDocument();
    writeNode(writer, &root);
    writer.writeEndDocument();
    return xml;
}

} // namespace orvel
