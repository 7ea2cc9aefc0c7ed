#include "LogRouter.h"

#include "LogMasker.h"

#include <QByteArray>
#include <QtGlobal>

#include <shared_mutex>

#include <log4cxx/consoleappender.h>
#include <log4cxx/fileappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

namespace orvel {

const QString LogRouter::Pattern = QStringLiteral("%d{ISO8601}|%p|%T|%m%n");

namespace {

log4cxx::LevelPtr levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return log4cxx::Level::getDebug();
    case QtInfoMsg: return log4cxx::Level::getInfo();
    case QtWarningMsg: return log4cxx::Level::getWarn();
    case QtCriticalMsg: return log4cxx::Level::getError();
    case QtFatalMsg: return log4cxx::Level::getFatal();
    }
    return log4cxx::Level::getDebug();
}

// Threads that outlive main (detached workers, the sound server's callbacks)
// may still log while the static destructors run. The log closes before the
// statics it relies on (log4cxx's, and those of the masker's regular
// expressions) are destroyed; later messages are dropped. The lock is never
// destroyed, so even the latest message can take it.
std::shared_mutex &routingLock()
{
    static auto *lock = new std::shared_mutex;
    return *lock;
}
bool routingClosed = false; // guarded by routingLock()

void routeQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    {
        std::shared_lock<std::shared_mutex> routing(routingLock());
        if (!routingClosed) {
            const QByteArray text = LogMasker::mask(message).toUtf8();
            log4cxx::Logger::getRootLogger()->log(levelOf(type), std::string(text.constData(), size_t(text.size())));
        }
    }
    if (type == QtFatalMsg)
        abort();
}

// Constructed after log4cxx and the masker were first used, so destroyed
// before their statics are.
struct RoutingCloser
{
    ~RoutingCloser()
    {
        std::unique_lock<std::shared_mutex> routing(routingLock());
        routingClosed = true;
    }
};

} // namespace

void LogRouter::install(const QString &logFilePath)
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;

    log4cxx::helpers::Pool pool;
    auto layout = std::make_shared<log4cxx::PatternLayout>(Pattern.toStdString());
    layout->activateOptions(pool);

    auto fileAppender = std::make_shared<log4cxx::FileAppender>(layout, logFilePath.toStdString(), false);
    fileAppender->setName(LOG4CXX_STR("File Appender"));
    fileAppender->activateOptions(pool);

    auto consoleAppender = std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemOut());
    consoleAppender->setName(LOG4CXX_STR("Console Appender"));
    consoleAppender->activateOptions(pool);

    auto root = log4cxx::Logger::getRootLogger();
    root->addAppender(fileAppender);
    root->addAppender(consoleAppender);
    root->setLevel(log4cxx::Level::getAll());

    routingLock();
    LogMasker::mask(QStringLiteral("{\"password\":\"-\"}"));
    static RoutingCloser closer;
    qInstallMessageHandler(routeQtMessage);
}

} // namespace orvel
