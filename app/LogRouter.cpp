/*
 * Sends Qt's log messages through log4cxx to a file and to standard output. install() attaches
 * both appenders to the root logger and makes routeQtMessage the Qt message handler of the
 * process. From then on each message is masked, given its log4cxx level and passed to the root
 * logger.
 */
#include "LogRouter.h"

#include "LogMasker.h"

#include <QByteArray>
#include <QtGlobal>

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
    // Reached only for a value outside the enumeration, which is then logged as debug.
    return log4cxx::Level::getDebug();
}

void routeQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray text = LogMasker::mask(message).toUtf8();
    log4cxx::Logger::getRootLogger()->log(levelOf(type), std::string(text.constData(), size_t(text.size())));
    if (type == QtFatalMsg)
        abort();
}

} // namespace

void LogRouter::install(const QString &logFilePath)
{
    static bool installed = false;
    // A second call would attach two more appenders and write each line twice, so it returns early
    // and its path is ignored.
    if (installed)
        return;
    installed = true;

    log4cxx::helpers::Pool pool;
    auto layout = std::make_shared<log4cxx::PatternLayout>(Pattern.toStdString());
    layout->activateOptions(pool);

    // The false turns appending off: an existing file of the same name is emptied.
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

    // Comes last, so that both appenders are in place when the first routed message arrives.
    qInstallMessageHandler(routeQtMessage);
}

} // namespace orvel
