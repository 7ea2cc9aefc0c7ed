/*
 * Joins the device filter, the audio monitor, the network monitor and the SystemDevices
 * implementation into one object with properties and signals. Device calls pass through hasDevices
 * and do nothing but warn until setDevices has supplied an implementation. refreshDevices then
 * applies the stored choices and fills the cached microphone and speaker lists; later device
 * events are compared with those lists to decide whether anything is signalled. Network state
 * works apart from this and starts with initNetworkMonitor.
 */
#include "SystemManager.h"

#include "AppConfigurationManager.h"
#include "AudioMonitor.h"
#include "NativeEventFilter.h"
#include "SettingsManager.h"
#include "SystemDevices.h"

#include "networkstate/Monitor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkInterface>

namespace orvel {

namespace {

void notImplemented(const char *signature)
{
    qWarning().noquote() << signature << "Not Implemented!!";
}

} // namespace

SystemManager *SystemManager::instance()
{
    // Built on the first call, so the application object should exist by then: without it the
    // constructor below creates no device filter.
    static SystemManager manager;
    return &manager;
}

SystemManager::SystemManager(QObject *parent)
    : SystemManager(QCoreApplication::instance() ? NativeEventFilter::create() : nullptr, AudioMonitor::create(),
                    parent)
{
}

// Takes ownership of the filter and the audio monitor, which the destructor deletes. Either may be
// null, and its signals then simply do not come.
SystemManager::SystemManager(NativeEventFilter *filter, AudioMonitor *audioMonitor, QObject *parent)
    : QObject(parent)
    , m_host(-1)
    , m_proxy(this)
    , m_filter(filter)
    , m_audioMonitor(audioMonitor)
{
    Q_EMIT typeChanged();
    Q_EMIT deviceChanged();
    // Unlike window messages, udev needs no window: the filter watches as
    // soon as it is registered.
    if (m_filter) {
        m_filter->registerEvent(nullptr);
        connectFilter();
    }
    if (m_audioMonitor) {
        // Connected before the start, so a change reported while the monitor starts is not missed.
        connectAudioMonitor();
        m_audioMonitor->start();
    }
}

SystemManager::~SystemManager()
{
    // Only disconnected, not deleted: the devices belong to whoever passed them to setDevices.
    if (m_devices)
        disconnect(m_devices, nullptr, this, nullptr);
    if (m_filter) {
        // Disconnected first, so that signals sent from worker threads while the filter is being
        // destroyed no longer reach this object.
        disconnect(m_filter, nullptr, this, nullptr);
        // Cancels the pending device waits; none signals after this.
        delete m_filter;
    }
    if (m_audioMonitor) {
        disconnect(m_audioMonitor, nullptr, this, nullptr);
        m_audioMonitor->stop();
        delete m_audioMonitor;
    }
}

void SystemManager::connectFilter()
{
    // Automatic connections: the device waits signal from worker threads.
    connect(m_filter, &NativeEventFilter::devNodeChanged, this, &SystemManager::onDeviceNodeChanged);
    // Arrival and removal both become one "list changed" signal, since cameraDevices asks for the
    // list afresh. The audio signals go to slots instead, because those lists are cached and have
    // to be updated first.
    connect(m_filter, &NativeEventFilter::cameraAdded, this, &SystemManager::cameraDevicesChanged);
    connect(m_filter, &NativeEventFilter::cameraRemoved, this, &SystemManager::cameraDevicesChanged);
    connect(m_filter, &NativeEventFilter::recordingDeviceChanged, this, &SystemManager::onInputDevicesChanged);
    connect(m_filter, &NativeEventFilter::playoutDeviceChanged, this, &SystemManager::onOutputDevicesChanged);
}

void SystemManager::connectAudioMonitor()
{
    // Automatic connections: the sound system calls back on its own thread.
    connect(m_audioMonitor, &AudioMonitor::audioChanged, this, &SystemManager::onSystemAudioChanged);
    connect(m_audioMonitor, &AudioMonitor::defaultOutputDeviceChanged, this,
            &SystemManager::onDefaultOutputDeviceChanged);
}

QString SystemManager::name() const
{
    return QHostInfo::localHostName();
}

void SystemManager::setName(const QString &name)
{
    if (m_host.hostName() == name)
        return;
    m_host.setHostName(name);
    Q_EMIT nameChanged();
}

QString SystemManager::ip() const
{
    const QList<QHostAddress> addresses = m_host.addresses();
    // The first address in the order the interfaces were listed; empty before refreshNetworkInfo
    // or when it found none.
    return addresses.isEmpty() ? QString() : addresses.first().toString();
}

SystemManager::SystemType SystemManager::type() const
{
    return m_type;
}

SystemManager::DeviceType SystemManager::device() const
{
    return m_device;
}

ProxyUtils *SystemManager::proxy()
{
    return &m_proxy;
}

SystemManager::WirelessMode SystemManager::wireless() const
{
    return m_wireless;
}

bool SystemManager::online() const
{
    // False until initNetworkMonitor has created the monitor.
    return m_networkMonitor && m_networkMonitor->online();
}

bool SystemManager::internet() const
{
    return m_networkMonitor && m_networkMonitor->internet();
}

bool SystemManager::accessPoint() const
{
    return m_accessPoint;
}

QString SystemManager::inputDevice() const
{
    return hasDevices(Q_FUNC_INFO) ? m_devices->recordingDevice() : QString();
}

void SystemManager::setInputDevice(const QString &name)
{
    if (hasDevices(Q_FUNC_INFO))
        m_devices->setRecordingDevice(name);
}

QString SystemManager::outputDevice() const
{
    return hasDevices(Q_FUNC_INFO) ? m_devices->playoutDevice() : QString();
}

void SystemManager::setOutputDevice(const QString &name)
{
    if (hasDevices(Q_FUNC_INFO))
        m_devices->setPlayoutDevice(name);
}

QStringList SystemManager::inputDevices() const
{
    // The cached list, empty until refreshDevices or a device event fills it; it is not read from
    // the devices here.
    return m_inputDevices;
}

QStringList SystemManager::outputDevices() const
{
    return m_outputDevices;
}

QString SystemManager::cameraDevice() const
{
    return hasDevices(Q_FUNC_INFO) ? m_devices->cameraDevice() : QString();
}

void SystemManager::setCameraDevice(const QString &name)
{
    if (hasDevices(Q_FUNC_INFO))
        m_devices->selectCameraDevice(name);
}

QStringList SystemManager::cameraDevices() const
{
    return hasDevices(Q_FUNC_INFO) ? m_devices->cameraDevices() : QStringList();
}

// Null is allowed and puts the manager back to having no devices. The cached lists are left as
// they are, so refreshDevices has to follow to bring them up to date.
void SystemManager::setDevices(SystemDevices *devices)
{
    if (m_devices == devices)
        return;
    // Without this the replaced object would go on raising cameraDeviceChanged here.
    if (m_devices)
        disconnect(m_devices, nullptr, this, nullptr);
    m_devices = devices;
    if (m_devices)
        connect(m_devices, &SystemDevices::cameraDeviceChanged, this, &SystemManager::cameraDeviceChanged);
}

// The guard in front of each use of m_devices; caller is the name of the calling function, so the
// warning shows which request was dropped.
bool SystemManager::hasDevices(const char *caller) const
{
    if (m_devices)
        return true;
    qWarning() << caller << "No device service";
    return false;
}

void SystemManager::initNetworkMonitor()
{
    // Created and connected once, as a child of this object; a repeated call only refreshes the
    // addresses and applies the proxy settings again.
    if (!m_networkMonitor) {
        AppConfigurationManager *config = AppConfigurationManager::instance();
        m_networkMonitor = new networkstate::Monitor(config->netCheckUrl(), config->netCheckInterval(),
                                                     config->apCheckUrl(), this);
        connect(m_networkMonitor, &networkstate::Monitor::onlineChanged, this, &SystemManager::onlineChanged);
        connect(m_networkMonitor, &networkstate::Monitor::internetChanged, this, &SystemManager::internetChanged);
        connect(m_networkMonitor, &networkstate::Monitor::accessPointChanged, this,
                &SystemManager::accessPointChanged);
    }
    refreshNetworkInfo();
    m_proxy.applyProxySettings(false);
}

void SystemManager::refreshNetworkInfo()
{
    QList<QHostAddress> addresses;
    const auto wanted = QNetworkInterface::IsUp | QNetworkInterface::CanMulticast | QNetworkInterface::IsRunning;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const bool ethernetOrWifi = interface.type() == QNetworkInterface::Ethernet
            || interface.type() == QNetworkInterface::Wifi;
        // All three wanted flags have to be set, so the masked value is compared with the whole
        // mask: an interface that is up and running but cannot multicast is skipped.
        // Point-to-point links are skipped as well.
        if (!ethernetOrWifi || (interface.flags() & wanted) != wanted
            || interface.flags().testFlag(QNetworkInterface::IsPointToPoint))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            // Only IPv4 addresses are kept, and an interface with two of them adds both.
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(address);
        }
    }
    m_host.setAddresses(addresses);
    Q_EMIT ipChanged();
}

// Each kind follows the same steps: list the devices, keep the stored choice if it is still
// listed, otherwise store a replacement, then put the stored name in use and signal. Needs
// setDevices first.
void SystemManager::refreshDevices()
{
    if (!hasDevices(Q_FUNC_INFO))
        return;
    SettingsManager *settings = SettingsManager::instance();
    // Without this support cameras and microphones are left alone, and only the speaker part below
    // runs.
    if (AppConfigurationManager::instance()->voIPSupported()) {
        const QStringList cameras = m_devices->cameraDevices();
        // The last camera is the replacement: with cameras A and B and C stored, B is stored and
        // selected. With no camera at all the setting is cleared.
        if (settings->cameraDevice().isEmpty() || !cameras.contains(settings->cameraDevice()))
            settings->setCameraDevice(cameras.isEmpty() ? QString() : cameras.last());
        m_devices->selectCameraDevice(settings->cameraDevice());
        Q_EMIT cameraDevicesChanged();
        Q_EMIT cameraDeviceChanged();

        m_inputDevices = m_devices->recordingDevices();
        // Here the first device is the replacement. With an empty list the stored name is kept,
        // unlike the camera's, so the choice is not lost while the microphone is unplugged.
        if ((settings->recordingDevice().isEmpty() || !m_inputDevices.contains(settings->recordingDevice()))
            && !m_inputDevices.isEmpty())
            settings->setRecordingDevice(m_inputDevices.first());
        m_devices->setRecordingDevice(settings->recordingDevice());
        // Signalled after the cache is set, so a slot that reads inputDevices gets the new list.
        Q_EMIT inputDevicesChanged();
        Q_EMIT inputDeviceChanged();
    }

    m_outputDevices = m_devices->playoutDevices();
    if ((settings->playoutDevice().isEmpty() || !m_outputDevices.contains(settings->playoutDevice()))
        && !m_outputDevices.isEmpty())
        settings->setPlayoutDevice(m_outputDevices.first());
    m_devices->setPlayoutDevice(settings->playoutDevice());
    Q_EMIT outputDevicesChanged();
    Q_EMIT outputDeviceChanged();

    if (m_audioMonitor) {
        // Set before the watch begins, because its first report names the present default and must
        // find the flag up.
        m_defaultWatchStarting = true;
        m_audioMonitor->watchDefaultOutputDevice();
    }
}

void SystemManager::setDefaultOutputDevice(const QString &endpointId)
{
    if (hasDevices(Q_FUNC_INFO))
        m_devices->setDefaultOutputDevice(endpointId);
}

// Tells listeners which device to use after the number of devices changed. With A and B cached, B
// in use and only A left, it signals newInputDevice with A; if the device in use is still listed,
// its own name is sent.
void SystemManager::onDeviceNodeChanged()
{
    if (!hasDevices(Q_FUNC_INFO))
        return;
    const QStringList recording = m_devices->recordingDevices();
    if (recording.size() != m_inputDevices.size()) {
        QString device = m_devices->recordingDevice();
        if (!recording.contains(device))
            device = recording.value(0);
        // Updates the cache and signals the list before the device, so the name is already in
        // inputDevices when newInputDevice arrives.
        onInputDevicesChanged();
        Q_EMIT newInputDevice(device);
    }
    const QStringList playout = m_devices->playoutDevices();
    if (playout.size() != m_outputDevices.size()) {
        QString device = m_devices->playoutDevice();
        if (!playout.contains(device))
            device = playout.value(0);
        onOutputDevicesChanged();
        Q_EMIT newOutputDevice(device);
    }
}

void SystemManager::onInputDevicesChanged()
{
    if (!hasDevices(Q_FUNC_INFO))
        return;
    const QStringList recording = m_devices->recordingDevices();
    // One plugged device can bring both a node event and a finished count wait. Whichever comes
    // first updates the cache; the other finds equal sizes here and stays silent.
    if (recording.size() == m_inputDevices.size())
        return;
    m_inputDevices = recording;
    Q_EMIT inputDevicesChanged();
}

void SystemManager::onOutputDevicesChanged()
{
    if (!hasDevices(Q_FUNC_INFO))
        return;
    const QStringList playout = m_devices->playoutDevices();
    // Same rule as for the microphones: the cached size is the baseline, so one change is
    // signalled once.
    if (playout.size() == m_outputDevices.size())
        return;
    m_outputDevices = playout;
    Q_EMIT outputDevicesChanged();
}

void SystemManager::onSystemAudioChanged(float volume, bool muted)
{
    Q_EMIT systemAudioChanged(volume, muted);
}

void SystemManager::onDefaultOutputDeviceChanged(QString newDeviceID)
{
    // The watch begins by naming the system's default speaker as it stands.
    // That is no change: the speaker put in use from the settings (the
    // user's stored choice) stays in use; later changes are followed.
    if (m_defaultWatchStarting) {
        m_defaultWatchStarting = false;
        qDebug() << Q_FUNC_INFO << "The default speaker is" << newDeviceID;
        return;
    }
    // The second argument tells whether the computer's sound is being shared at this moment; it is
    // false when there are no devices.
    Q_EMIT defaultOutputDeviceChanged(newDeviceID, m_devices && m_devices->outputEnabled());
}

void SystemManager::enableCamera(bool enable)
{
    if (hasDevices(Q_FUNC_INFO))
        m_devices->enableCamera(enable);
}

void SystemManager::restart()
{
    notImplemented(Q_FUNC_INFO);
}

void SystemManager::shutdown()
{
    notImplemented(Q_FUNC_INFO);
}

void SystemManager::accessPointEnable(QString ssid, QString password)
{
    Q_UNUSED(ssid)
    Q_UNUSED(password)
    notImplemented(Q_FUNC_INFO);
}

void SystemManager::accessPointDisable()
{
    notImplemented(Q_FUNC_INFO);
}

void SystemManager::accessPointApplyStoredConfig()
{
    notImplemented(Q_FUNC_INFO);
}

void SystemManager::openNetworkSettings()
{
    notImplemented(Q_FUNC_INFO);
}

void SystemManager::openWifiSettings()
{
    notImplemented(Q_FUNC_INFO);
}

void SystemManager::openDisplaySettings()
{
    notImplemented(Q_FUNC_INFO);
}

} // namespace orvel
