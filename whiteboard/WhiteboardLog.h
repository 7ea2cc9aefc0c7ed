#pragma once

#include <QString>

// The engine's own log lines: "[local time][thread][LEVEL]" followed by the
// writing function's signature (pass Q_FUNC_INFO) and the message.
namespace WhiteboardLog {

void warn(const char *function, const QString &message);
void info(const char *function, const QString &message);

} // namespace WhiteboardLog
