#pragma once

#include "CrashReportOptions.h"

#include <QString>

namespace orvel {

class CrashReportUploader;

// The process's crash-reporting back end: started once with its options, it
// installs the fatal-signal handlers that write reports into the crash
// database and sends the reports that earlier runs left there (unless the DSN
// is empty). Calls return 0 on success, like the crash-reporting libraries'
// C interfaces. Qt main thread only, the signal handlers aside.
class CrashReporter
{
public:
    static CrashReporter *instance();

    // 1: already started; 2: the database folder cannot be used.
    int init(const CrashReportOptions &options);
    // Puts the signal handlers back on top, after libraries loaded later
    // installed theirs. 1 when not started.
    int reinstallBackend();
    // Removes the handlers and stops sending; reports not yet delivered stay.
    int close();

    bool isStarted() const;
    CrashReportOptions options() const;
    CrashReportUploader *uploader() const;

    // Passes a diagnostic to the options' logger while debug is on.
    void log(int level, const char *format, ...) const;

private:
    CrashReporter() = default;

    CrashReportOptions m_options;
    CrashReportUploader *m_uploader = nullptr;
    bool m_started = false;
};

} // namespace orvel
