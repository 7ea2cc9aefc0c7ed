#pragma once

#include <QMap>
#include <QString>

#include <sys/types.h>

// CPU time of one process, whole and per thread, read from /proc/<pid>/stat
// and /proc/<pid>/task/*/stat. Threads are grouped by name, since libwebrtc
// names its threads ("EncoderQueue", "rtp_send_controller", ...) and runs
// several with one name. The engine's share is every thread but the main
// thread and the GUI platform's own ("QXcbEventQueue", "QDBusConnection").
class ThreadCpu
{
public:
    struct Sample
    {
        double wholeSeconds = 0;
        QMap<QString, double> secondsByName;
        double mainSeconds = 0;
        double engineSeconds = 0;
    };

    explicit ThreadCpu(pid_t pid);

    Sample sample() const;
    // What was spent between two samples; a thread gone in between counts
    // in the whole process only.
    static Sample between(const Sample &earlier, const Sample &later);
    static bool isPlatformThread(const QString &name);
    // "name=0.123 name=0.045 ..." in cores over the given seconds, busiest first.
    static QString perThreadText(const Sample &spent, double seconds, int decimals = 3);

private:
    pid_t m_pid;
};
