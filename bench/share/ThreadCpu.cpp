/*
 * Measures the CPU time of a process and its threads from /proc. sample() takes cumulative totals
 * summed by thread name, between() turns two such samples into the time spent from one to the
 * other, and perThreadText() prints that as a load per name. The main thread and the platform's
 * threads are kept out of the engine's total.
 */
#include "ThreadCpu.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <unistd.h>

namespace {

struct StatLine
{
    QString name;
    // Stays -1 when the file cannot be read or parsed, which is how sample() tells a failure from
    // an idle thread.
    double seconds = -1;
};

// /proc/.../stat: "pid (comm) state ... utime stime ...", comm may hold
// spaces and parentheses, so the fields are counted from the last ')'.
StatLine readStat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return {};
    // Skips the parenthesis and the space after it, so index 0 is the state and index 11 is field
    // 14.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int kUtime = 11; // field 14 of the line, counted from state (field 3)
    constexpr int kStime = 12;
    if (fields.size() <= kStime)
        return {};
    static const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    // Clock ticks become seconds: 150 user and 50 system ticks at 100 per second give 2.0.
    return {QString::fromUtf8(line.mid(open + 1, close - open - 1)),
            (fields.at(kUtime).toLongLong() + fields.at(kStime).toLongLong()) / ticksPerSecond};
}

} // namespace

ThreadCpu::ThreadCpu(pid_t pid)
    : m_pid(pid)
{
}

bool ThreadCpu::isPlatformThread(const QString &name)
{
    return name.startsWith(QLatin1String("QXcb")) || name.startsWith(QLatin1String("QDBus"));
}

ThreadCpu::Sample ThreadCpu::sample() const
{
    Sample result;
    const QString root = QStringLiteral("/proc/%1").arg(m_pid);
    // A failed read counts as 0 here instead of -1.
    result.wholeSeconds = std::max(0.0, readStat(root + QStringLiteral("/stat")).seconds);
    const QString mainTask = QString::number(m_pid);
    for (const QString &task : QDir(root + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const StatLine stat = readStat(root + QStringLiteral("/task/") + task + QStringLiteral("/stat"));
        // A thread can end after the directory was listed; its file is then gone and it is left
        // out.
        if (stat.seconds < 0)
            continue;
        // On Linux the main thread's task id equals the process id, so it is recognised by that
        // and filed as "main" whatever its own name is.
        if (task == mainTask) {
            result.mainSeconds = stat.seconds;
            result.secondsByName[QStringLiteral("main")] += stat.seconds;
            continue;
        }
        result.secondsByName[stat.name] += stat.seconds;
        if (!isPlatformThread(stat.name))
            result.engineSeconds += stat.seconds;
    }
    return result;
}

ThreadCpu::Sample ThreadCpu::between(const Sample &earlier, const Sample &later)
{
    Sample spent;
    spent.wholeSeconds = later.wholeSeconds - earlier.wholeSeconds;
    spent.mainSeconds = later.mainSeconds - earlier.mainSeconds;
    // Summed again from the clamped differences below, so a name that lost threads cannot pull the
    // engine's total down.
    spent.engineSeconds = 0;
    for (auto it = later.secondsByName.cbegin(); it != later.secondsByName.cend(); ++it) {
        // A thread name may lose threads between samples: never below zero.
        const double seconds = std::max(0.0, it.value() - earlier.secondsByName.value(it.key()));
        spent.secondsByName[it.key()] = seconds;
        if (it.key() != QLatin1String("main") && !isPlatformThread(it.key()))
            spent.engineSeconds += seconds;
    }
    return spent;
}

QString ThreadCpu::perThreadText(const Sample &spent, double seconds, int decimals)
{
    QList<QPair<double, QString>> byLoad;
    for (auto it = spent.secondsByName.cbegin(); it != spent.secondsByName.cend(); ++it)
        byLoad.append({it.value(), it.key()});
    std::sort(byLoad.begin(), byLoad.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList parts;
    for (const auto &entry : byLoad) {
        // The list is sorted by falling load, so nothing after the first zero is worth printing.
        if (entry.first <= 0)
            break;
        QString name = entry.second;
        // Spaces separate the entries, so a name must not contain one.
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        // CPU seconds over the given seconds, which must not be zero: 0.5 over 10 prints as 0.05
        // with two decimals.
        parts.append(name + QLatin1Char('=') + QString::number(entry.first / seconds, 'f', decimals));
    }
    return parts.join(QLatin1Char(' '));
}
