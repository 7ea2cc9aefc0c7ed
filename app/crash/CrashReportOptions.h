#pragma once

#include <QString>

#include <cstdarg>

namespace orvel {

// Receives the crash back end's own diagnostics while debug is on: a level
// (0 debug, 1 info, 2 warning, 3 error), a printf format and its arguments,
// and the user data given with it. Called on the thread that reports.
using CrashLoggerFunction = void (*)(int level, const char *format, va_list args, void *userData);

// What the crash back end is started with.
struct CrashReportOptions
{
    // Where reports go: "<scheme>://<public key>@<host>[:<port>]/[<path>/]<project id>".
    // Empty: reports are kept on disk and never sent.
    QString dsn;
    QString release;
    QString environment;
    // The crash database: reports are written into this folder (created 0700).
    QString databasePath;
    bool debug = false;
    CrashLoggerFunction logger = nullptr;
    void *loggerData = nullptr;
};

} // namespace orvel
