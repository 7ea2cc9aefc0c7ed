/*
 * Finds services of one type and resolves a chosen one to an address and port. The browser's lists
 * fill m_records, keyed by service name; resolveService() looks a name up there, starts a timer
 * and passes the record to the resolver. A resolved record, an error or the timeout ends the
 * attempt, and the last two share onErrorWithRecord(). Browser, resolver and timer are built and
 * torn down together, so stopping also abandons a resolution under way. The mutex covers m_records
 * alone.
 */
#include "BonjourServiceManager.h"

#include "BonjourServiceBrowser.h"
#include "BonjourServiceResolver.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTimer>
#include <QtDebug>

using qtbonjour::BonjourRecord;
using qtbonjour::BonjourServiceBrowser;
using qtbonjour::BonjourServiceResolver;
using qtbonjour::DNSServiceErrorType;

namespace {

// Time given to one resolution before it counts as failed; a new request restarts the count.
constexpr int resolveTimeoutMs = 3000;
const QString txtAddressKey = QStringLiteral("ip");

} // namespace

BonjourServiceManager::BonjourServiceManager(const QString &serviceType, QObject *parent)
    : QObject(parent)
    , m_serviceType(serviceType)
{
    // Queued signals can carry only registered types. The error type is registered under the full
    // name that the signal signatures use.
    qRegisterMetaType<qtbonjour::BonjourRecord>();
    qRegisterMetaType<qtbonjour::DNSServiceErrorType>("qtbonjour::DNSServiceErrorType");
    qDebug() << Q_FUNC_INFO;
    // Browsing starts inside the constructor, before an outside receiver can connect. If it fails
    // at once, onError() has already stopped the manager and isRunning() is false right after
    // construction.
    start();
}

BonjourServiceManager::~BonjourServiceManager()
{
    qDebug() << Q_FUNC_INFO;
    // Deletes directly, because an event loop may no longer run to carry out a deferred deletion.
    shutDown(false);
}

bool BonjourServiceManager::isRunning() const
{
    return m_browser != nullptr;
}

QStringList BonjourServiceManager::knownServices() const
{
    QMutexLocker locker(&m_recordsMutex);
    return m_records.keys();
}

void BonjourServiceManager::start()
{
    qDebug() << Q_FUNC_INFO;
    if (m_browser) {
        qWarning() << "Error: BonjourServiceBrowser is already running";
        return;
    }
    if (m_resolver) {
        qWarning() << "Error: BonjourServiceResolver is already running";
        return;
    }
    qDebug() << "Creating BonjourServiceBrowser";
    // These objects get no parent, so shutDown() is what frees them.
    m_browser = new BonjourServiceBrowser();
    qDebug() << "Creating BonjourServiceResolved";
    m_resolver = new BonjourServiceResolver();
    m_resolveTimer = new QTimer();
    m_resolveTimer->setSingleShot(true);

    // The automatic connection runs the slot on this object's thread, as a QTimer must be started
    // on the thread it lives in.
    connect(this, &BonjourServiceManager::startTimer, this, &BonjourServiceManager::onStartTimer);
    connect(m_browser, &BonjourServiceBrowser::currentBonjourRecordsChanged, this,
            &BonjourServiceManager::onCurrentBonjourRecordsChanged);
    connect(m_browser, &BonjourServiceBrowser::error, this, &BonjourServiceManager::onError);
    connect(m_resolver, &BonjourServiceResolver::bonjourRecordResolved, this,
            &BonjourServiceManager::onBonjourRecordResolved);
    connect(m_resolver, &BonjourServiceResolver::error, this, &BonjourServiceManager::onErrorWithRecord);
    connect(m_resolveTimer, &QTimer::timeout, this, &BonjourServiceManager::onResolvedServiceTimeout);

    // Comes last because browse() can report an error before it returns, and onError() must be
    // connected by then to undo the start.
    browseType();
}

void BonjourServiceManager::browseType()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_browser) {
        qWarning() << "BonjourServiceBrowser is NULL";
        return;
    }
    m_browser->browse(m_serviceType);
}

void BonjourServiceManager::stop()
{
    // Whether a signal is in progress cannot be told here, so the deferred deletion is used for
    // every such call; it needs a running event loop to take effect.
    shutDown(true);
}

// Stopping may be asked for from inside a browser or resolver signal, while
// the DNS-SD library is still in its call: those objects are then deleted once
// control is back in the event loop.
void BonjourServiceManager::shutDown(bool fromCallback)
{
    qDebug() << "void BonjourServiceManager::stop()";
    // Cut the connections first, so that objects waiting for deleteLater() can no longer reach
    // this manager.
    undoConnections();
    {
        QMutexLocker locker(&m_recordsMutex);
        m_records.clear();
    }
    if (fromCallback) {
        if (m_browser)
            m_browser->deleteLater();
        if (m_resolver)
            m_resolver->deleteLater();
    } else {
        delete m_browser;
        delete m_resolver;
    }
    // Cleared in both cases: isRunning() turns false at once, and start() can build new objects
    // while the old ones await deletion.
    m_browser = nullptr;
    m_resolver = nullptr;
    if (m_resolveTimer) {
        m_resolveTimer->stop();
        delete m_resolveTimer;
        m_resolveTimer = nullptr;
    }
}

void BonjourServiceManager::undoConnections()
{
    qDebug() << Q_FUNC_INFO;
    // This connection runs from the manager to itself, so it outlives the deleted objects. Left in
    // place, it would double after a restart and run the slot twice for each request.
    disconnect(this, &BonjourServiceManager::startTimer, this, &BonjourServiceManager::onStartTimer);
    if (m_browser) {
        qDebug() << "Disconnection signals for BonjourBrowser";
        // A null signal and a null slot remove every connection from this sender to the manager.
        disconnect(m_browser, nullptr, this, nullptr);
    }
    if (m_resolver) {
        qDebug() << "Disconnection signals for BonjourResolved";
        disconnect(m_resolver, nullptr, this, nullptr);
    }
    if (m_resolveTimer) {
        qDebug() << "Disconnection signals for Resolved Timer";
        disconnect(m_resolveTimer, nullptr, this, nullptr);
    }
}

void BonjourServiceManager::onCurrentBonjourRecordsChanged(const QList<BonjourRecord> &list)
{
    QMutexLocker locker(&m_recordsMutex);
    for (const BonjourRecord &record : list) {
        // Names are the keys, so the first record under a name stays; a later one that differs
        // only in type or domain is skipped.
        if (!m_records.contains(record.serviceName)) {
            qDebug() << "Adding new service to list" << record.serviceName;
            m_records.insert(record.serviceName, record);
        }
    }
}

void BonjourServiceManager::resolveService(const QString &name)
{
    qDebug() << Q_FUNC_INFO;
    // Works on a copy so that the lock is released before any signal goes out; a receiver may call
    // knownServices(), which takes the same mutex.
    BonjourRecord record;
    bool known = false;
    {
        QMutexLocker locker(&m_recordsMutex);
        const auto found = m_records.constFind(name);
        if (found != m_records.constEnd()) {
            record = found.value();
            known = true;
        }
    }
    // The resolver is null once the manager has stopped; that case is reported just like an
    // unknown name.
    if (!known || !m_resolver) {
        qWarning() << "No exist a BonjourRecord for the service" << name;
        Q_EMIT errorResolvingService(name);
        return;
    }
    // The timer's signal carries no record, so the timeout handler cancels and reports this one.
    m_currentRecord = record;
    qDebug() << "Resolving service ..." << m_currentRecord.serviceName;
    // The timer starts before resolve(), so that an answer or error arriving during that call
    // finds it running and stops it.
    Q_EMIT startTimer();
    m_resolver->resolve(m_currentRecord);
}

void BonjourServiceManager::onStartTimer()
{
    if (!m_resolveTimer) {
        qWarning() << "Resolved Timer is not initialized";
        return;
    }
    qDebug() << "Resolved Timer starting...";
    m_resolveTimer->start(resolveTimeoutMs);
}

void BonjourServiceManager::onBonjourRecordResolved(const BonjourRecord &record, const QString &hostname, int port)
{
    qDebug() << "Resolved" << record.serviceName << ":" << hostname << "," << port;
    // Without this stop the timeout would later report the resolved service as failed and remove
    // it from the known ones.
    if (m_resolveTimer && m_resolveTimer->isActive())
        m_resolveTimer->stop();
    const QString address = serviceAddress(record, hostname);
    qDebug() << "Service ip:" << record.txtRecords.value(txtAddressKey).trimmed();
    Q_EMIT resolvedService(record.serviceName, address, port);
}

QString BonjourServiceManager::serviceAddress(const BonjourRecord &record, const QString &hostname)
{
    // The TXT address comes from the network: only an address literal is used.
    const QString txtAddress = record.txtRecords.value(txtAddressKey).trimmed();
    if (txtAddress.isEmpty())
        return hostname;
    // QHostAddress parses the text without a DNS lookup and is null unless it is an IPv4 or IPv6
    // literal.
    if (QHostAddress(txtAddress).isNull()) {
        qWarning() << "[Bonjour] Ignoring a TXT address that is no IP address";
        return hostname;
    }
    return txtAddress;
}

void BonjourServiceManager::onErrorWithRecord(const BonjourRecord &record, DNSServiceErrorType error)
{
    qWarning() << "Error trying to resolve" << record.serviceName << "->" << errorName(error);
    {
        QMutexLocker locker(&m_recordsMutex);
        // Forgets the service, so knownServices() stops listing it until a later browser list
        // contains it and inserts it anew.
        m_records.remove(record.serviceName);
    }
    if (m_resolveTimer && m_resolveTimer->isActive())
        m_resolveTimer->stop();
    // Sent after the lock is released, so a receiver can query the known services or ask for
    // another resolution.
    Q_EMIT errorResolvingService(record.serviceName);
}

void BonjourServiceManager::onResolvedServiceTimeout()
{
    qDebug() << "Resolved Timer Timeout";
    // Give up on the resolution itself too, so its socket is no longer watched.
    if (m_resolver)
        m_resolver->cancel(m_currentRecord);
    // Joins the ordinary failure path with a timeout code. The single-shot timer is already
    // inactive, so the stop there is skipped.
    onErrorWithRecord(m_currentRecord, qtbonjour::dnssd::Timeout);
}

void BonjourServiceManager::onError(DNSServiceErrorType error)
{
    qWarning() << "Error:" << errorName(error);
    // Any browser error ends the whole manager. This slot runs inside the browser's own signal, so
    // the deferred deletion of stop() is required: deleting the browser here would return control
    // into a destroyed object.
    stop();
}

// Turns DNS-SD error codes into readable log text. Codes not listed, for example -65545, give
// "Unknown".
QString BonjourServiceManager::errorName(int error)
{
    switch (error) {
    case 0: return QStringLiteral("NoError");
    case -65538: return QStringLiteral("NoSuchName");
    case -65539: return QStringLiteral("NoMemory");
    case -65540: return QStringLiteral("BadParam");
    case -65541: return QStringLiteral("BadReference");
    case -65542: return QStringLiteral("BadState");
    case -65543: return QStringLiteral("BadFlags");
    case -65544: return QStringLiteral("Unsupported");
    case -65547: return QStringLiteral("AlreadyRegistered");
    case -65548: return QStringLiteral("NameConflict");
    case -65549: return QStringLiteral("Invalid");
    case -65550: return QStringLiteral("Firewall");
    case -65551: return QStringLiteral("Incompatible");
    case -65552: return QStringLiteral("BadInterfaceIndex");
    case -65553: return QStringLiteral("Refused");
    case -65554: return QStringLiteral("NoSuchRecord");
    case -65555: return QStringLiteral("NoAuth");
    case -65556: return QStringLiteral("NoSuchKey");
    case -65557: return QStringLiteral("NATTraversal");
    case -65559: return QStringLiteral("BadTime");
    case -65560: return QStringLiteral("BadSig");
    case -65561: return QStringLiteral("BadKey");
    case -65562: return QStringLiteral("Transient");
    case -65563: return QStringLiteral("ServiceNotRunning");
    case -65564: return QStringLiteral("NATPortMappingUnsupported");
    case -65565: return QStringLiteral("NATPortMappingDisabled");
    case -65566: return QStringLiteral("NoRouter");
    case -65567: return QStringLiteral("PollingMode");
    case -65568: return QStringLiteral("Timeout");
    default: return QStringLiteral("Unknown");
    }
}
