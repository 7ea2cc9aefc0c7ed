/*
 * Starts and stops crash reporting: init stores the options, installs the signal handlers, and
 * only then creates the uploader and hands it the database folder; close undoes this but keeps the
 * options. m_started gates the calls: a second init is refused, and reinstallBackend and close
 * return 1 until init has succeeded.
 */
#include "CrashReporter.h"

#include "CrashDsn.h"
#include "CrashReportUploader.h"
#include "CrashSignalHandler.h"

namespace orvel {

CrashReporter *CrashReporter::instance()
{
    static CrashReporter reporter;
    return &reporter;
}

int CrashReporter::init(const CrashReportOptions &options)
{
    if (m_started) {
        log(2, "crash reporting is already started");
        return 1;
    }
    // Stored before install because log finds its logger here. When install fails the options
    // stay, m_started stays false, and init may be called again.
    m_options = options;
    if (!CrashSignalHandler::install(options.databasePath, options.release, options.environment)) {
        log(3, "cannot use the crash database folder %s", qPrintable(options.databasePath));
        return 2;
    }
    m_started = true;
    log(0, "crash handler installed; reports go to %s", qPrintable(options.databasePath));

    const CrashDsn dsn(options.dsn);
    if (options.dsn.isEmpty()) {
        log(1, "no DSN given, so reports are kept and not sent");
    } else if (!dsn.isValid()) {
        log(2, "the DSN given is not usable, so reports are kept and not sent");
    } else {
        m_uploader = new CrashReportUploader(this, dsn);
        m_uploader->sendPending(options.databasePath);
    }
    return 0;
}

int CrashReporter::reinstallBackend()
{
    if (!m_started || !CrashSignalHandler::reinstall())
        return 1;
    log(0, "crash handler reinstalled");
    return 0;
}

int CrashReporter::close()
{
    if (!m_started)
        return 1;
    CrashSignalHandler::uninstall();
    delete m_uploader;
    m_uploader = nullptr;
    m_started = false;
    return 0;
}

bool CrashReporter::isStarted() const
{
    return m_started;
}

CrashReportOptions CrashReporter::options() const
{
    return m_options;
}

CrashReportUploader *CrashReporter::uploader() const
{
    return m_uploader;
}

void CrashReporter::log(int level, const char *format, ...) const
{
    if (!m_options.debug || !m_options.logger)
        return;
    va_list args;
    va_start(args, format);
    // args is good for one pass, so a logger that reads the arguments twice must copy the list
    // first.
    m_options.logger(level, format, args, m_options.loggerData);
    va_end(args);
}

} // namespace orvel
