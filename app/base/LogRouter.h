#pragma once

#include <QString>

namespace orvel {

// Sends every Qt message (debug, info, warning, critical, fatal) to log4cxx's
// root logger, which writes it with the layout "%d{ISO8601}|%p|%T|%m%n" to this
// run's log file and to the console. Secrets are masked on the way.
class LogRouter
{
public:
    static const QString Pattern;

    // Attaches the file and console appenders and installs the Qt message
    // handler. Called once, by Globals; later calls do nothing.
    static void install(const QString &logFilePath);
};

} // namespace orvel
