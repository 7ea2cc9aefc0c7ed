#pragma once

#include <QObject>

#include <functional>

class QTimer;

// Samples the program's own processor time and memory once a second and
// reports them; warns once when the resident set reaches 1000 MiB and once
// when it falls below again. GUI thread: the timer and its handler live there.
class ResourcesMonitor : public QObject
{
    Q_OBJECT

public:
    // One reading of the process. Times in nanoseconds.
    struct Sample
    {
        qint64 wallTime = 0;
        qint64 processorTime = 0; // user plus system time of the process
        quint64 residentBytes = 0;
    };
    using Sampler = std::function<Sample()>;

    static constexpr int kIntervalMs = 1000;
    static constexpr quint64 kMemoryWarningBytes = 1048576000;

    explicit ResourcesMonitor(QObject *parent = nullptr);
    // For tests: readings and processor count come from the caller.
    ResourcesMonitor(Sampler sampler, int processors, QObject *parent = nullptr);
    ~ResourcesMonitor() override;

    void start();
    void stop();
    bool isRunning() const;

    // This process's reading: getrusage for the times, /proc/self/statm for
    // the resident set.
    static Sample readProcess();

public Q_SLOTS:
    // One sampling step (the timer's time-out).
    void sample();

Q_SIGNALS:
    // Declared for the front end; the machine's load is not measured.
    void cpuUsage(double percent);
    void cpuProcessUsage(double percent);
    void memoryProcessUsage(int usage);
    void memoryWarning(bool warning);

private:
    QTimer *m_timer;
    bool m_memoryWarning = false;
    Sampler m_sampler;
    int m_processors = 1;
    Sample m_previous;
};
