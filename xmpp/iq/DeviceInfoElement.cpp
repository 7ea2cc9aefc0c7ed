/*
 * Turns a device-info element into an in-memory settings document and back, section by section.
 * Parsing copies the sections it finds and raises their present flags; the setters raise the same
 * flags, and writing visits the sections in a fixed order and emits the flagged ones. Plain on/off
 * sections run through one table of member pointers, network and media entries through field lists
 * shared by reader and writer. The proxy has its own pair of methods because its attributes depend
 * on its type. Nothing is reset before parsing, so parsing into a filled object adds to it or
 * overwrites it.
 */
#include "DeviceInfoElement.h"

namespace xmpp::iq {

namespace {

// Reader and writer share these names, so a change here alters what is accepted as well as what is
// sent.
const QString kDeviceInfo = QStringLiteral("device-info");
const QString kDevice = QStringLiteral("device");
const QString kNetInterfaces = QStringLiteral("net-interfaces");
const QString kLockSettings = QStringLiteral("lock-settings");
const QString kBackgroundImage = QStringLiteral("background-image");
const QString kProxy = QStringLiteral("proxy");
const QString kMediaDevices = QStringLiteral("media-devices");
const QString kWifi = QStringLiteral("wifi");
const QString kWired = QStringLiteral("wired");
const QString kEnabled = QStringLiteral("enabled");

// Proxy types with a branch of their own; a different text is handled as a proxy with host and
// port.
const QString kNoProxy = QStringLiteral("NO_PROXY");
const QString kSystem = QStringLiteral("SYSTEM");
const QString kPac = QStringLiteral("PAC");

// Entry has to be the concrete type, because the attribute list comes from Entry::fields() and the
// NetInterface base has none.
template <typename Entry>
void writeEntry(QXmlStreamWriter *writer, const QString &element, const Entry &entry)
{
    writer->writeStartElement(element);
    writeAttributes(writer, entry, Entry::fields());
    writer->writeEndElement();
}

} // namespace

// --- Entries ---

const IqFields<DeviceInfoElement::WifiInterface> &DeviceInfoElement::WifiInterface::fields()
{
    // The order of the rows is the order of the written attributes. Members inherited from
    // NetInterface can be listed because a pointer to a base member converts to one of the derived
    // class.
    static const IqFields<WifiInterface> list{
        {"name", &WifiInterface::name},
        {"address", &WifiInterface::address},
        {"mac", &WifiInterface::mac},
        {"netmask", &WifiInterface::netmask},
        {"gateway", &WifiInterface::gateway},
        {"access-point", &WifiInterface::accessPoint},
        {"password", &WifiInterface::password},
        {"channel", &WifiInterface::channel},
        {"band", &WifiInterface::band},
        {"dns1", &WifiInterface::dns1},
        {"dns2", &WifiInterface::dns2},
    };
    return list;
}

const IqFields<DeviceInfoElement::WiredInterface> &DeviceInfoElement::WiredInterface::fields()
{
    static const IqFields<WiredInterface> list{
        {"name", &WiredInterface::name},
        {"address", &WiredInterface::address},
        {"mac", &WiredInterface::mac},
        {"netmask", &WiredInterface::netmask},
        {"dynamic", &WiredInterface::dynamic},
        {"gateway", &WiredInterface::gateway},
        {"dns1", &WiredInterface::dns1},
        {"dns2", &WiredInterface::dns2},
    };
    return list;
}

const IqFields<DeviceInfoElement::MediaDevice> &DeviceInfoElement::MediaDevice::fields()
{
    // The audio and video flags have no row, since the element name carries them.
    static const IqFields<MediaDevice> list{
        {"type", &MediaDevice::type},
        {"id", &MediaDevice::id},
        {"name", &MediaDevice::name},
        {"selected", &MediaDevice::selected},
    };
    return list;
}

void DeviceInfoElement::WifiInterface::toXml(QXmlStreamWriter *writer) const
{
    writeEntry(writer, kWifi, *this);
}

void DeviceInfoElement::WiredInterface::toXml(QXmlStreamWriter *writer) const
{
    writeEntry(writer, kWired, *this);
}

// The tag picks the class by an exact, case-sensitive match. Attributes are read while the pointer
// still has its concrete type; it converts to the base pointer on return.
QSharedPointer<DeviceInfoElement::NetInterface> DeviceInfoElement::NetInterface::fromElement(const QDomElement &element)
{
    if (element.tagName() == kWifi) {
        auto wifi = QSharedPointer<WifiInterface>::create();
        readAttributes(element, *wifi, WifiInterface::fields());
        return wifi;
    }
    if (element.tagName() == kWired) {
        auto wired = QSharedPointer<WiredInterface>::create();
        readAttributes(element, *wired, WiredInterface::fields());
        return wired;
    }
    // The null pointer tells parse() to skip the element.
    return {};
}

QSharedPointer<DeviceInfoElement::MediaDevice> DeviceInfoElement::MediaDevice::fromElement(const QDomElement &element)
{
    auto device = QSharedPointer<MediaDevice>::create();
    device->audio = element.tagName() == QLatin1String("audio");
    device->video = element.tagName() == QLatin1String("video");
    readAttributes(element, *device, fields());
    return device;
}

void DeviceInfoElement::MediaDevice::toXml(QXmlStreamWriter *writer) const
{
    // Video is tested first, so an entry with both flags set is written once, as video.
    if (video)
        writeEntry(writer, QStringLiteral("video"), *this);
    else if (audio)
        writeEntry(writer, QStringLiteral("audio"), *this);
}

// --- The document ---

const QVector<DeviceInfoElement::Switch> &DeviceInfoElement::switches()
{
    // Each row joins an element name to its value and its present flag. parse() and toXml() both
    // walk this table, so a new plain switch needs one row here and its two members. The lock
    // section also has "enabled" but stays out, as it carries a code too.
    static const QVector<Switch> list{
        {"cloud-connections", &DeviceInfoElement::m_cloudConnections, &DeviceInfoElement::m_cloudConnectionsChanged},
        {"file-sharing", &DeviceInfoElement::m_fileSharing, &DeviceInfoElement::m_fileSharingChanged},
        {"share-internet", &DeviceInfoElement::m_shareInternet, &DeviceInfoElement::m_shareInternetChanged},
        {"pin", &DeviceInfoElement::m_pin, &DeviceInfoElement::m_pinChanged},
        {"airplay", &DeviceInfoElement::m_airplay, &DeviceInfoElement::m_airplayChanged},
    };
    return list;
}

void DeviceInfoElement::parse(const QDomElement &iqElement)
{
    const QDomElement info = iqElement.firstChildElement(kDeviceInfo);
    if (info.isNull())
        return;

    const QDomElement device = info.firstChildElement(kDevice);
    if (!device.isNull()) {
        // A device element without a name still counts as present and leaves the name empty.
        m_name = device.attribute(QStringLiteral("name"));
        m_deviceChanged = true;
    }

    const QDomElement interfaces = info.firstChildElement(kNetInterfaces);
    if (!interfaces.isNull()) {
        for (QDomElement entry = interfaces.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            // The tag is the map key, so there is at most one entry per kind: wifi, wired, wired
            // ends as two entries, the second wired replacing the first.
            if (const auto netInterface = NetInterface::fromElement(entry))
                m_netInterfaces.insert(entry.tagName(), netInterface);
        }
        // Set even when no entry was kept, so an empty section stays distinct from an absent one.
        m_netInterfacesChanged = true;
    }

    for (const Switch &section : switches()) {
        const QDomElement element = info.firstChildElement(QLatin1String(section.element));
        if (element.isNull())
            continue;
        this->*section.value = wire::readBool(element.attribute(kEnabled));
        this->*section.present = true;
    }

    const QDomElement lock = info.firstChildElement(kLockSettings);
    if (!lock.isNull()) {
        m_lockSettings = wire::readBool(lock.attribute(kEnabled));
        m_lockSettingsCode = lock.attribute(QStringLiteral("code"));
        m_lockSettingsChanged = true;
    }

    const QDomElement background = info.firstChildElement(kBackgroundImage);
    if (!background.isNull()) {
        // A missing url gives an empty string, which replaces the initial "default".
        m_backgroundImage = background.attribute(QStringLiteral("url"));
        m_backgroundImageChanged = true;
    }

    const QDomElement proxy = info.firstChildElement(kProxy);
    if (!proxy.isNull())
        readProxy(proxy);

    const QDomElement devices = info.firstChildElement(kMediaDevices);
    if (!devices.isNull()) {
        // Entries are appended, so a second parse() lengthens this list, while the interface map
        // replaces by tag.
        for (QDomElement entry = devices.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
            m_mediaDevices.append(MediaDevice::fromElement(entry));
        m_mediaDevicesChanged = true;
    }
}

// The reader compares the proxy type exactly; other branches' fields keep
// their values.
void DeviceInfoElement::readProxy(const QDomElement &proxy)
{
    m_proxyType = proxy.attribute(QStringLiteral("type"));
    // What is read follows from the type: NO_PROXY takes nothing more, PAC takes pac-url, user and
    // password, SYSTEM takes user and password, and a type such as HTTP takes host, port, user and
    // password. A missing type is empty and goes the same way as HTTP.
    if (m_proxyType != kNoProxy) {
        if (m_proxyType == kPac) {
            m_proxyPacUrl = proxy.attribute(QStringLiteral("pac-url"));
        } else if (m_proxyType != kSystem) {
            m_proxyHost = proxy.attribute(QStringLiteral("host"));
            // toInt() yields 0 for a missing port or one that is not a number.
            m_proxyPort = proxy.attribute(QStringLiteral("port")).toInt();
        }
        m_proxyUser = proxy.attribute(QStringLiteral("user"));
        m_proxyPassword = proxy.attribute(QStringLiteral("password"));
    }
    // Raised for NO_PROXY as well, so that switching the proxy off is itself a change that gets
    // written.
    m_proxyChanged = true;
}

void DeviceInfoElement::toXml(QXmlStreamWriter *writer) const
{
    // The outer element is written even when no flag is set, so an untouched object gives an empty
    // device-info.
    writer->writeStartElement(kDeviceInfo);
    if (m_deviceChanged) {
        writer->writeStartElement(kDevice);
        wire::writeText(writer, QStringLiteral("name"), m_name);
        writer->writeEndElement();
    }
    if (m_netInterfacesChanged) {
        writer->writeStartElement(kNetInterfaces);
        // QMap iterates by key, so wifi precedes wired whatever order they were read in. The
        // pointers need no null check, because parse() alone fills the map and drops null ones.
        for (const auto &netInterface : m_netInterfaces)
            netInterface->toXml(writer);
        writer->writeEndElement();
    }
    for (const Switch &section : switches()) {
        // The inner brackets are needed because ! binds tighter than ->*.
        if (!(this->*section.present))
            continue;
        writer->writeStartElement(QLatin1String(section.element));
        writer->writeAttribute(kEnabled, wire::boolText(this->*section.value));
        writer->writeEndElement();
    }
    if (m_lockSettingsChanged) {
        writer->writeStartElement(kLockSettings);
        writer->writeAttribute(kEnabled, wire::boolText(m_lockSettings));
        wire::writeText(writer, QStringLiteral("code"), m_lockSettingsCode);
        writer->writeEndElement();
    }
    if (m_backgroundImageChanged) {
        writer->writeStartElement(kBackgroundImage);
        wire::writeText(writer, QStringLiteral("url"), m_backgroundImage);
        writer->writeEndElement();
    }
    if (m_proxyChanged)
        writeProxy(writer);
    if (m_mediaDevicesChanged) {
        writer->writeStartElement(kMediaDevices);
        for (const auto &device : m_mediaDevices)
            device->toXml(writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// The writer compares "NO_PROXY" and "SYSTEM" without regard to case, "PAC"
// exactly.
void DeviceInfoElement::writeProxy(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(kProxy);
    wire::writeText(writer, QStringLiteral("type"), m_proxyType);
    // The type decides which stored values go out, so leftovers from an earlier type stay in the
    // object unwritten. With SYSTEM, for example, a stored host and port are left out and only
    // type, user and password are handled.
    if (m_proxyType.compare(kNoProxy, Qt::CaseInsensitive) != 0) {
        if (m_proxyType == kPac) {
            wire::writeText(writer, QStringLiteral("pac-url"), m_proxyPacUrl);
        } else if (m_proxyType.compare(kSystem, Qt::CaseInsensitive) != 0) {
            wire::writeText(writer, QStringLiteral("host"), m_proxyHost);
            writer->writeAttribute(QStringLiteral("port"), QString::number(m_proxyPort));
        }
        wire::writeText(writer, QStringLiteral("user"), m_proxyUser);
        wire::writeText(writer, QStringLiteral("password"), m_proxyPassword);
    }
    writer->writeEndElement();
}

// Like the other setters, this raises the flag even when the value is unchanged, so calling it is
// enough to have the section sent.
void DeviceInfoElement::setDeviceName(const QString &name)
{
    m_name = name;
    m_deviceChanged = true;
}

void DeviceInfoElement::setCloudConnections(bool enabled)
{
    m_cloudConnections = enabled;
    m_cloudConnectionsChanged = true;
}

void DeviceInfoElement::setFileSharing(bool enabled)
{
    m_fileSharing = enabled;
    m_fileSharingChanged = true;
}

void DeviceInfoElement::setPin(bool enabled)
{
    m_pin = enabled;
    m_pinChanged = true;
}

void DeviceInfoElement::setAirplay(bool enabled)
{
    m_airplay = enabled;
    m_airplayChanged = true;
}

// Shares its flag with setLockSettingsCode(), and the two values are written together: calling
// just one setter sends the other value as it stands. On a fresh object, setting only the code
// also writes "enabled" from its initial false.
void DeviceInfoElement::setLockSettings(bool enabled)
{
    m_lockSettings = enabled;
    m_lockSettingsChanged = true;
}

void DeviceInfoElement::setLockSettingsCode(const QString &code)
{
    m_lockSettingsCode = code;
    m_lockSettingsChanged = true;
}

void DeviceInfoElement::setBackgroundImage(const QString &url)
{
    m_backgroundImage = url;
    m_backgroundImageChanged = true;
}

// The other proxy values are kept when the type changes, and the proxy setters can be called in
// any order, since the choice among them is made when writing.
void DeviceInfoElement::setProxyType(const QString &type)
{
    m_proxyType = type;
    m_proxyChanged = true;
}

// With no type set, the empty type falls in the host and port branch, so the host goes out with
// port 0 until a port is set.
void DeviceInfoElement::setProxyHost(const QString &host)
{
    m_proxyHost = host;
    m_proxyChanged = true;
}

void DeviceInfoElement::setProxyPort(int port)
{
    m_proxyPort = port;
    m_proxyChanged = true;
}

void DeviceInfoElement::setProxyUser(const QString &user)
{
    m_proxyUser = user;
    m_proxyChanged = true;
}

void DeviceInfoElement::setProxyPassword(const QString &password)
{
    m_proxyPassword = password;
    m_proxyChanged = true;
}

// The address reaches the output only while the type is exactly "PAC".
void DeviceInfoElement::setProxyPacUrl(const QString &pacUrl)
{
    m_proxyPacUrl = pacUrl;
    m_proxyChanged = true;
}

// The entry is shared, not cloned, so later changes by the caller show in the output. It must not
// be null, since toXml() calls through it.
void DeviceInfoElement::addMediaDevice(const QSharedPointer<MediaDevice> &device)
{
    m_mediaDevices.append(device);
    m_mediaDevicesChanged = true;
}

// Clearing the string detaches it from the original, which keeps its password. Interface and media
// entries are the same objects in both documents, so changing one through the copy would change
// the original too.
DeviceInfoElement DeviceInfoElement::withoutProxyPassword() const
{
    DeviceInfoElement copy = *this;
    copy.m_proxyPassword.clear();
    return copy;
}

} // namespace xmpp::iq
