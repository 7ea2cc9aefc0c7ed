// Preloaded into the tests of a ThreadSanitizer build (LD_PRELOAD). Debian's
// Qt is not instrumented and its QMutex and QWaitCondition wait on futexes
// that ThreadSanitizer cannot see, so every structure our code guards with
// them would be reported as a race. These wrappers stand in front of Qt's
// exported entry points, call the real ones and tell ThreadSanitizer what
// they did: a lock acquires the mutex's address, an unlock releases it, a
// wake releases the condition and a finished wait acquires both. Qt's own
// calls inside its library do not come here and stay unseen.
//
// Built without instrumentation and without Qt: it names Qt's functions by
// their mangled names and finds the real ones with dlsym(RTLD_NEXT). In a
// process without ThreadSanitizer (a child program the test starts) the
// annotations are absent and the wrappers only forward.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {
void __tsan_acquire(void *address) __attribute__((weak));
void __tsan_release(void *address) __attribute__((weak));
}

namespace {

// QDeadlineTimer's layout; Qt passes it by value.
struct DeadlineTimer
{
    std::int64_t t1;
    unsigned t2;
    unsigned type;
};

template <typename Function>
Function real(const char *name)
{
    void *function = dlsym(RTLD_NEXT, name);
    if (!function) {
        std::fprintf(stderr, "QtLockAnnotations: %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(function);
}

void acquired(void *address)
{
    if (__tsan_acquire)
        __tsan_acquire(address);
}

void releasing(void *address)
{
    if (__tsan_release)
        __tsan_release(address);
}

} // namespace

extern "C" {

// void QMutex::lock()
void _ZN6QMutex4lockEv(void *mutex)
{
    static const auto lock = real<void (*)(void *)>("_ZN6QMutex4lockEv");
    lock(mutex);
    acquired(mutex);
}

// bool QMutex::tryLock(int)
bool _ZN6QMutex7tryLockEi(void *mutex, int timeout)
{
    static const auto tryLock = real<bool (*)(void *, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = tryLock(mutex, timeout);
    if (locked)
        acquired(mutex);
    return locked;
}

// void QMutex::unlock()
void _ZN6QMutex6unlockEv(void *mutex)
{
    static const auto unlock = real<void (*)(void *)>("_ZN6QMutex6unlockEv");
    releasing(mutex);
    unlock(mutex);
}

// bool QWaitCondition::wait(QMutex *, QDeadlineTimer)
bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(void *condition, void *mutex, DeadlineTimer deadline)
{
    static const auto wait =
        real<bool (*)(void *, void *, DeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    releasing(mutex);
    const bool woken = wait(condition, mutex, deadline);
    acquired(mutex);
    acquired(condition);
    return woken;
}

// bool QWaitCondition::wait(QMutex *, unsigned long)
bool _ZN14QWaitCondition4waitEP6QMutexm(void *condition, void *mutex, unsigned long milliseconds)
{
    static const auto wait = real<bool (*)(void *, void *, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    releasing(mutex);
    const bool woken = wait(condition, mutex, milliseconds);
    acquired(mutex);
    acquired(condition);
    return woken;
}

// void QWaitCondition::wakeOne()
void _ZN14QWaitCondition7wakeOneEv(void *condition)
{
    static const auto wakeOne = real<void (*)(void *)>("_ZN14QWaitCondition7wakeOneEv");
    releasing(condition);
    wakeOne(condition);
}

// void QWaitCondition::wakeAll()
void _ZN14QWaitCondition7wakeAllEv(void *condition)
{
    static const auto wakeAll = real<void (*)(void *)>("_ZN14QWaitCondition7wakeAllEv");
    releasing(condition);
    wakeAll(condition);
}

} // extern "C"
