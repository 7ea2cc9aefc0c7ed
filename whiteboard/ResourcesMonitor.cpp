/*
 * Measures the load of this process from the difference between successive readings. The
 * constructor takes the first reading; each timer tick takes another, reports the percentage
 * between the two and keeps the newer one in m_previous. Stopping touches only the timer, so the
 * first tick after a restart averages over the pause as well.
 */
#include "ResourcesMonitor.h"

#include "WhiteboardLog.h"

#include <QFile>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace {
qint64 nanoseconds(const timeval &time)
{
    // Widened to 64 bits before multiplying; 2 s and 500000 microseconds give 2500000000.
    return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_usec) * 1000;
}

int onlineProcessors()
{
    // sysconf returns -1 on failure; the floor of 1 keeps the division in sample defined.
    return int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
}

// The kernel keeps the resident set as it needs; there are no per-process
// working-set limits to set as the monitor's contract asks. Said once.
void noteWorkingSetLimits()
{
    static bool noted = false;
    if (noted)
        return;
    noted = true;
    WhiteboardLog::info(Q_FUNC_INFO,
                        QStringLiteral("Working-set limits (204800 to 1048576000 bytes) are not set: Linux has no "
                                       "per-process working-set size"));
}
} // namespace

ResourcesMonitor::ResourcesMonitor(QObject *parent)
    : ResourcesMonitor(&ResourcesMonitor::readProcess, onlineProcessors(), parent)
{
    noteWorkingSetLimits();
}

ResourcesMonitor::ResourcesMonitor(Sampler sampler, int processors, QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer)
    , m_sampler(std::move(sampler))
    , m_processors(std::max(1, processors))
{
    // The parameter has been moved from, so the reading goes through the member. The sampler must
    // be callable: an empty std::function throws here.
    m_previous = m_sampler();
}

ResourcesMonitor::~ResourcesMonitor()
{
    m_timer->stop();
    // The timer was created without a parent, so it is deleted by hand.
    delete m_timer;
}

ResourcesMonitor::Sample ResourcesMonitor::readProcess()
{
    Sample sample;
    timespec now{};
    // The monotonic clock does not jump when the system time is set, which would distort the
    // elapsed time.
    clock_gettime(CLOCK_MONOTONIC, &now);
    sample.wallTime = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        sample.processorTime = nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
    // statm: total program size, then the resident set, both in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        // A reading that fails leaves its field at 0.
        if (fields.size() > 1)
            sample.residentBytes = fields.at(1).toULongLong() * quint64(sysconf(_SC_PAGESIZE));
    }
    return sample;
}

void ResourcesMonitor::start()
{
    if (m_timer->isActive())
        return;
    m_timer->setInterval(kIntervalMs);
    m_timer->setSingleShot(false);
    // stop leaves the connection in place; the unique flag keeps a restart from sampling twice per
    // tick.
    connect(m_timer, &QTimer::timeout, this, &ResourcesMonitor::sample, Qt::UniqueConnection);
    m_timer->start();
}

void ResourcesMonitor::stop()
{
    if (m_timer->isActive())
        m_timer->stop();
}

bool ResourcesMonitor::isRunning() const
{
    return m_timer->isActive();
}

void ResourcesMonitor::sample()
{
    const Sample now = m_sampler();
    const double busy = double(now.processorTime - m_previous.processorTime);
    const double elapsed = double(now.wallTime - m_previous.wallTime);
    m_previous = now;
    // Two samples within one clock tick measure nothing.
    if (elapsed > 0)
        Q_EMIT cpuProcessUsage(busy / elapsed / m_processors * 100);

    const bool high = now.residentBytes >= kMemoryWarningBytes;
    // Signals only when the threshold is crossed, not on each sample above it.
    if (high != m_memoryWarning) {
        m_memoryWarning = high;
        Q_EMIT memoryWarning(high);
    }
    // Whole MiB, rounded down.
    Q_EMIT memoryProcessUsage(int(now.residentBytes / 1048576));
}
