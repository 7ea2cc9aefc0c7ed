#pragma once

// What every fuzzer of the client shares: a process set up as the readers
// expect it, the check that stops the fuzzer on a broken invariant, and the
// release of what the readers leave to the event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace CastwellFuzz {

// Stops the fuzzer on a broken invariant, naming it.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Objects released with deleteLater are deleted here, so that every input
// ends with nothing left over.
inline void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace detail {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace detail

// A Qt application for the readers' objects, without log output (the readers
// log what they drop, which is most of what a fuzzer sends).
inline void setUpProcess(int *argc, char ***argv)
{
    qInstallMessageHandler(detail::quiet);
    static QCoreApplication application(*argc, *argv);
    Q_UNUSED(application)
}

} // namespace CastwellFuzz
