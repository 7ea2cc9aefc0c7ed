#pragma once

// What the application layer's fuzzers share: a quiet Qt application for the
// readers' objects, the check that stops the fuzzer on a broken invariant,
// and the release of what the readers leave to the event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace CastwellFuzz {

inline void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

inline void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace detail {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace detail

// Readers log what they refuse, which is most of what a fuzzer sends.
inline void setUpProcess(int *argc, char ***argv)
{
    qInstallMessageHandler(detail::quiet);
    static QCoreApplication application(*argc, *argv);
    Q_UNUSED(application)
}

} // namespace CastwellFuzz

// libFuzzer's start-up hook, the same for every fuzzer of this folder.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    CastwellFuzz::setUpProcess(argc, argv);
    return 0;
}
