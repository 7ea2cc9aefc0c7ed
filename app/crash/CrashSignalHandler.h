#pragma once

#include <QString>

namespace orvel {

// The in-process half of crash reporting: handlers for the fatal signals
// (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) that write one crash report
// (signal, faulting thread, backtrace and the loaded modules) into the crash
// database as "<event id>.crash", then let the signal take its previous
// course. Everything the handler writes but the backtrace is prepared by
// install(), so the handler itself only makes system calls that are safe in a
// signal handler. Process-wide; install, reinstall and uninstall run on the
// Qt main thread.
class CrashSignalHandler
{
public:
    // Prepares the report and installs the handlers (on an alternate stack, so
    // a stack overflow is reported too). False when the database folder cannot
    // be used.
    static bool install(const QString &databasePath, const QString &release, const QString &environment);
    // Installs the handlers again over any installed since, and takes a fresh
    // list of the loaded modules. False when not installed.
    static bool reinstall();
    // Restores the handlers found at install.
    static void uninstall();
    static bool isInstalled();

    // The file name suffix of a finished report.
    static QString reportSuffix();

private:
    static void installHandlers();
    static void snapshotModules();
};

} // namespace orvel
