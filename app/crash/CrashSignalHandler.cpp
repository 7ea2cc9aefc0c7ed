/*
 * Splits crash reporting into work done ahead and work done in the signal handler. install builds
 * the header text, both file paths and the module list into the global state, then hooks the
 * signals; onFatalSignal has writeReport put those strings and the live crash data into a
 * ".partial" file, which is synced and then renamed to its final name, so a half-written report
 * never carries the finished suffix. The handler then restores the previous action and raises the
 * signal again. State must be filled before the handlers go in, as a crash can come at once.
 */
#include "CrashSignalHandler.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <atomic>
#include <string>

#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace orvel {

namespace {

constexpr std::array<int, 5> fatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int maximumFrames = 128;
constexpr size_t alternateStackSize = 64 * 1024;

// Prepared by install(); read by the signal handler only.
struct HandlerState
{
    std::string header;
    std::string modules;
    std::string partialPath;
    std::string reportPath;
    // Indexed by signal number, so it spans NSIG entries although just the slots of fatalSignals
    // are filled.
    struct sigaction previous[NSIG];
    bool installed = false;
    void *alternateStack = nullptr;
};

HandlerState state;
std::atomic_flag reporting = ATOMIC_FLAG_INIT;

void writeText(int fd, const char *text, size_t length)
{
    // write may take fewer bytes than asked, so the rest is offered again; an error or a zero
    // result drops what is left, since the handler has no way to report it.
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= size_t(written);
    }
}

void writeText(int fd, const char *text)
{
    size_t length = 0;
    while (text[length])
        ++length;
    writeText(fd, text, length);
}

void writeUnsigned(int fd, unsigned long long value, unsigned base)
{
    // Filled from the end, lowest digit first, with no heap or printf: 255 in base 16 puts 'f' at
    // index 23 and 'f' at 22, and the last 2 bytes are written. A 64-bit value needs at most 20
    // digits in base 10 and 16 in base 16; base 2 would not fit. The do loop gives zero its one
    // digit.
    char digits[24];
    int position = int(sizeof(digits));
    do {
        const unsigned digit = unsigned(value % base);
        digits[--position] = char(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value > 0 && position > 0);
    writeText(fd, digits + position, sizeof(digits) - size_t(position));
}

void writeSigned(int fd, long long value)
{
    if (value < 0) {
        writeText(fd, "-");
        // Negating the lowest long long would overflow, so one is added first and put back after
        // the conversion to unsigned: -5 becomes 4, then 5.
        writeUnsigned(fd, static_cast<unsigned long long>(-(value + 1)) + 1, 10);
    } else {
        writeUnsigned(fd, static_cast<unsigned long long>(value), 10);
    }
}

void writeAddress(int fd, const void *address)
{
    writeText(fd, "0x");
    writeUnsigned(fd, reinterpret_cast<uintptr_t>(address), 16);
}

// The interrupted instruction: the backtrace frames before it are the
// handler's own.
const void *interruptedAddress(const void *context)
{
    if (!context)
        return nullptr;
    const auto *user = static_cast<const ucontext_t *>(context);
#if defined(__x86_64__)
    return reinterpret_cast<const void *>(user->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return reinterpret_cast<const void *>(user->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<const void *>(user->uc_mcontext.pc);
#else
    // On other processors the report still has its pc line, with the value 0x0.
    Q_UNUSED(user);
    return nullptr;
#endif
}

void writeReport(int signalNumber, const siginfo_t *info, const void *context)
{
    const int fd = ::open(state.partialPath.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    writeText(fd, state.header.data(), state.header.size());

    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    writeText(fd, "timestamp ");
    writeSigned(fd, now.tv_sec);
    writeText(fd, "\nsignal ");
    writeSigned(fd, signalNumber);
    writeText(fd, "\ncode ");
    writeSigned(fd, info ? info->si_code : 0);
    writeText(fd, "\naddress ");
    writeAddress(fd, info ? info->si_addr : nullptr);
    writeText(fd, "\npc ");
    writeAddress(fd, interruptedAddress(context));

    // The kernel's thread names take at most 16 bytes with their terminator; the extra zeroed byte
    // keeps the text terminated.
    char threadName[17] = {};
    ::prctl(PR_GET_NAME, threadName, 0, 0, 0);
    writeText(fd, "\nthread ");
    writeSigned(fd, long(::syscall(SYS_gettid)));
    writeText(fd, " ");
    writeText(fd, threadName);
    writeText(fd, "\n");

    void *frames[maximumFrames];
    // Frames come innermost first, and a stack deeper than 128 loses its outermost ones. The array
    // lives on the signal stack, so raising maximumFrames uses up alternateStackSize: 128 pointers
    // of 8 bytes take 1 KiB of its 64.
    const int frameCount = ::backtrace(frames, maximumFrames);
    for (int i = 0; i < frameCount; ++i) {
        writeText(fd, "frame ");
        writeAddress(fd, frames[i]);
        writeText(fd, "\n");
    }
    // The symbol lines have the C library's own layout, so markers fence them off from the "name
    // value" lines. backtrace_symbols_fd writes straight to the descriptor, where
    // backtrace_symbols would call malloc, which can deadlock if the crash struck inside the
    // allocator.
    writeText(fd, "symbols\n");
    ::backtrace_symbols_fd(frames, frameCount, fd);
    writeText(fd, "end-symbols\n");
    writeText(fd, state.modules.data(), state.modules.size());
    ::fsync(fd);
    ::close(fd);
    ::rename(state.partialPath.c_str(), state.reportPath.c_str());
}

void onFatalSignal(int signalNumber, siginfo_t *info, void *context)
{
    // A second fault while reporting (or a fault in another thread at the
    // same time) must not write over the first report.
    if (!reporting.test_and_set())
        writeReport(signalNumber, info, context);
    // Give the signal back to whoever had it before and let it run its
    // course; it is blocked here and is delivered once the handler returns.
    if (signalNumber > 0 && signalNumber < NSIG)
        ::sigaction(signalNumber, &state.previous[signalNumber], nullptr);
    ::raise(signalNumber);
}

QString newEventId()
{
    QByteArray bytes(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 bytes exactly, giving 32 hexadecimal digits; both counts must
    // change together.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    return QString::fromLatin1(bytes.toHex());
}

// One line per value; a line break in a value would end it early.
std::string headerLine(const char *name, const QString &value)
{
    QString flat = value;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return std::string(name) + ' ' + flat.toStdString() + '\n';
}

QByteArray buildId(const dl_phdr_info *info)
{
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        const auto *cursor = reinterpret_cast<const char *>(info->dlpi_addr + segment.p_vaddr);
        const char *end = cursor + segment.p_memsz;
        // Each note is a header, a name and a descriptor, the last two padded to 4 bytes: (n + 3)
        // & ~3 turns 5 into 8 and leaves 4 alone. A note whose descriptor would run past the
        // segment ends the walk of that segment.
        while (cursor + sizeof(ElfW(Nhdr)) <= end) {
            const auto *note = reinterpret_cast<const ElfW(Nhdr) *>(cursor);
            const char *name = cursor + sizeof(ElfW(Nhdr));
            const char *descriptor = name + ((note->n_namesz + 3) & ~3u);
            if (descriptor + note->n_descsz > end)
                break;
            // The name size of 4 counts the terminator of "GNU". A 20-byte id comes back as 40
            // hexadecimal digits.
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && qstrncmp(name, "GNU", 4) == 0)
                return QByteArray(descriptor, int(note->n_descsz)).toHex();
            cursor = descriptor + ((note->n_descsz + 3) & ~3u);
        }
    }
    // A placeholder instead of an empty string keeps the number of fields in the module line
    // constant.
    return QByteArray("-");
}

int addModule(dl_phdr_info *info, size_t, void *data)
{
    auto *modules = static_cast<std::string *>(data);
    QByteArray path(info->dlpi_name ? info->dlpi_name : "");
    if (path.isEmpty()) {
        // The dynamic linker reports the main program first, with an empty name, so its path is
        // read from /proc. Later nameless entries are skipped. Returning 0 lets the iteration go
        // on; another value would end it.
        if (!modules->empty())
            return 0;
        path = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toLocal8Bit();
    }
    if (path.isEmpty())
        return 0;
    // The module's extent runs from its lowest to its highest loaded byte. Segments at 0x0 (size
    // 0x1000) and 0x2000 (size 0x500) give a size of 0x2500, gaps included. With no loadable
    // segment highest stays 0 and the module is left out.
    ElfW(Addr) lowest = ~ElfW(Addr)(0);
    ElfW(Addr) highest = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD)
            continue;
        lowest = qMin(lowest, segment.p_vaddr);
        highest = qMax(highest, ElfW(Addr)(segment.p_vaddr + segment.p_memsz));
    }
    if (highest <= lowest)
        return 0;
    *modules += "module 0x" + QByteArray::number(qulonglong(info->dlpi_addr + lowest), 16).toStdString()
        + " 0x" + QByteArray::number(qulonglong(highest - lowest), 16).toStdString()
        + ' ' + buildId(info).toStdString() + ' ' + path.toStdString() + '\n';
    return 0;
}

} // namespace

bool CrashSignalHandler::install(const QString &databasePath, const QString &release, const QString &environment)
{
    if (databasePath.isEmpty() || !QDir().mkpath(databasePath))
        return false;
    ::chmod(QFile::encodeName(databasePath).constData(), 0700);

    // One id names both the file and the event inside it, and is drawn here, before any crash, as
    // the handler cannot generate one.
    const QString eventId = newEventId();
    const QString base = QDir(databasePath).filePath(eventId);
    state.partialPath = QFile::encodeName(base + QStringLiteral(".partial")).toStdString();
    state.reportPath = QFile::encodeName(base + reportSuffix()).toStdString();
    state.header = "castwell-crash-report 1\n" + headerLine("event_id", eventId)
        + headerLine("release", release) + headerLine("environment", environment);

    // The first backtrace() loads the unwinder, which must not happen inside
    // the signal handler.
    void *frame = nullptr;
    ::backtrace(&frame, 1);

    // Allocated once and kept through uninstall, so a later install finds it still registered and
    // does not allocate another.
    if (!state.alternateStack) {
        state.alternateStack = ::malloc(alternateStackSize);
        stack_t stack {};
        stack.ss_sp = state.alternateStack;
        stack.ss_size = alternateStackSize;
        ::sigaltstack(&stack, nullptr);
    }
    snapshotModules();
    installHandlers();
    state.installed = true;
    return true;
}

bool CrashSignalHandler::reinstall()
{
    if (!state.installed)
        return false;
    snapshotModules();
    installHandlers();
    return true;
}

void CrashSignalHandler::uninstall()
{
    if (!state.installed)
        return;
    // Replaces whatever handler is current, even one that a library installed after ours.
    for (int signalNumber : fatalSignals)
        ::sigaction(signalNumber, &state.previous[signalNumber], nullptr);
    state.installed = false;
}

bool CrashSignalHandler::isInstalled()
{
    return state.installed;
}

QString CrashSignalHandler::reportSuffix()
{
    return QStringLiteral(".crash");
}

void CrashSignalHandler::installHandlers()
{
    struct sigaction action {};
    action.sa_sigaction = &onFatalSignal;
    // SA_SIGINFO selects the three-argument handler that receives the fault address and the
    // registers; SA_ONSTACK runs it on the alternate stack, without which an overflowed stack
    // would leave it no room.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : fatalSignals) {
        struct sigaction previous {};
        ::sigaction(signalNumber, &action, &previous);
        // Reinstalling must keep the handler that was there before ours, not ours.
        if (previous.sa_sigaction != &onFatalSignal || !(previous.sa_flags & SA_SIGINFO))
            state.previous[signalNumber] = previous;
    }
}

void CrashSignalHandler::snapshotModules()
{
    // Collected in a local string and assigned when complete; addModule also relies on it starting
    // empty to recognise the main program.
    std::string modules;
    ::dl_iterate_phdr(&addModule, &modules);
    state.modules = modules;
}

} // namespace orvel
