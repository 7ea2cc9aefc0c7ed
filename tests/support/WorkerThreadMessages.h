#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QtGlobal>

#include <cstdio>

namespace CastwellTest {

namespace detail {
inline QtMessageHandler &testLogHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void routeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        testLogHandler()(type, context, message);
        return;
    }
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    std::fprintf(stderr, "[worker thread] %s\n", qPrintable(message));
}
} // namespace detail

// Qt Test's message logger reads the current test's name and data tag without
// a lock, so a message from a worker thread while the test switches functions
// or data rows can crash the test. Call this from initTestCase() of tests whose
// worker threads log: their messages go straight to stderr, while the main
// thread's messages still reach Qt Test (QTest::ignoreMessage keeps working).
inline void routeWorkerThreadMessagesToStderr()
{
    if (!detail::testLogHandler())
        detail::testLogHandler() = qInstallMessageHandler(detail::routeMessage);
}

} // namespace CastwellTest
