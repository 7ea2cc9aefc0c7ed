/*
 * Builds a bracketed prefix from the time, current thread and level, then sends it with the
 * function and message through Qt's warning or info stream.
 */
#include "WhiteboardLog.h"

#include <QDateTime>
#include <QDebug>
#include <QThread>

namespace WhiteboardLog {
namespace {

QString prefix(const char *level)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss.zzz"));
    QString thread;
    QDebug(&thread).nospace() << QThread::currentThread();
    // Filling all three places in one call keeps a "%1" inside the thread text from being
    // replaced.
    return QStringLiteral("[%1][%2][%3]").arg(time, thread, QLatin1String(level));
}

} // namespace

void warn(const char *function, const QString &message)
{
    qWarning().noquote() << prefix("WARN") << function << message;
}

void info(const char *function, const QString &message)
{
    qInfo().noquote() << prefix("INFO") << function << message;
}

} // namespace WhiteboardLog
