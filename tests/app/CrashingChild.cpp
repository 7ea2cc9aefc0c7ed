// A program that starts crash reporting the way CastwellApp does and then
// crashes on purpose, for CrashReportingTest. Argument: how to crash.
#include "Globals.h"
#include "SentryController.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

volatile int *nowhere = nullptr;
volatile int zero = 0;
// Both operands are read at run time, so the division is a real idiv.

// The crashes are the point: a build with the undefined-behaviour checker
// must let them happen instead of reporting them.
[[noreturn]] __attribute__((no_sanitize("undefined"))) void writeThroughNull()
{
    *nowhere = 1;
    std::abort();
}

__attribute__((noinline, no_sanitize("undefined"))) int divideByZero()
{
    volatile int numerator = 7;
    const int denominator = zero;
    return numerator / denominator;
}

void onForeignSegv(int)
{
    ::_exit(3);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Castwell Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("CrashingChild"));
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    orvel::Globals::instance();
    orvel::SentryController controller;

    if (mode == QLatin1String("foreign-handler")) {
        // A library loaded later takes SIGSEGV; the reinstall puts crash
        // reporting back in front of it, and the library's handler still runs.
        std::signal(SIGSEGV, &onForeignSegv);
        controller.reinstallBackend();
        writeThroughNull();
    }
    controller.reinstallBackend();
    if (mode == QLatin1String("segv"))
        writeThroughNull();
    if (mode == QLatin1String("abort"))
        std::abort();
    if (mode == QLatin1String("fpe"))
        return divideByZero();
    if (mode == QLatin1String("thread-segv")) {
        QThread *worker = QThread::create(&writeThroughNull);
        worker->setObjectName(QStringLiteral("doomed-worker"));
        worker->start();
        worker->wait();
    }
    return 0;
}
