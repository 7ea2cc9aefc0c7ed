// Benchmark of the analytics library. Phase one runs in a child process with
// no collector (events are only stored): it times each track() call. Phase two
// starts a tracker on the same database with a loopback collector and times
// how long the stored events take to reach it. Two processes because the
// tracker is process-wide and set up once per process.

#include "analytics/Analytics.h"
#include "analytics/AnalyticsConfig.h"
#include "analytics/CWSqliteStorage.h"
#include "contexts/AppInfo.h"
#include "contexts/DeviceInfo.h"
#include "contexts/DisplayInfo.h"
#include "contexts/KavoraAppInfo.h"
#include "contexts/KavoraUser.h"
#include "contexts/Meeting.h"
#include "contexts/OsInfo.h"
#include "events/ActionEvent.h"

#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kEvents = 10000;
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    // A floating-point duration keeps the fraction: 1500 ns gives 1.5, where an integer cast would
    // give 1.
    return std::chrono::duration<double, std::micro>(d).count();
}

void addGlobalContexts(analytics::Analytics &analytics)
{
    analytics.add_global_context(
        std::make_shared<contexts::OsInfo>("Linux", "12", "bookworm", "desktop", "Debian", "light", "UTC"));
    analytics.add_global_context(std::make_shared<contexts::AppInfo>("vanilla", "2.35.3", "37032"));
    analytics.add_global_context(std::make_shared<contexts::DisplayInfo>("1920x1080"));
    analytics.add_global_context(std::make_shared<contexts::KavoraAppInfo>("client-linux", "linux"));
    analytics.add_global_context(std::make_shared<contexts::DeviceInfo>("unknown", "unknown"));
}

// Child: store kEvents events, as the program would (two contexts of its
// own, five global ones), and report the cost of each call.
int storeEvents(const std::string &db)
{
    analytics::Analytics analytics;
    analytics::AnalyticsConfig config("", "client-linux", "vanilla", "bench", db, 0, kNever, kNever);
    analytics.init(config);
    addGlobalContexts(analytics);

    std::vector<double> costs;
    // Reserved up front, so that no reallocation of this list adds to the overall time behind the
    // events-per-second figure.
    costs.reserve(kEvents);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kEvents; ++i) {
        // Built before the clock is read, so the cost of making contexts and event is left out of
        // the per-call figures. It does count in the overall rate.
        std::vector<std::shared_ptr<contexts::BaseContext>> contexts{
            std::make_shared<contexts::KavoraUser>("user-1"),
            std::make_shared<contexts::Meeting>("123456", false, true, false, "meeting", false)};
        events::ActionEvent event("client-share-screen");
        const Clock::time_point before = Clock::now();
        analytics.track(event, contexts);
        costs.push_back(microseconds(Clock::now() - before));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::sort(costs.begin(), costs.end());
    // With 10000 sorted costs the median is the one at index 5000 and p95 the one at index 9500.
    std::printf("track() on the caller's thread: median %.1f us, p95 %.1f us (%d calls)\n", costs[costs.size() / 2],
                costs[costs.size() * 95 / 100], kEvents);
    std::printf("events stored: %.0f per second\n", kEvents / seconds);
    std::fflush(stdout);
    return 0;
}

// A minimal HTTP collector on 127.0.0.1: answers every request 200 and counts
// the events in the bodies.
class LoopbackCollector
{
public:
    // Binds with port 0, so the kernel picks a free port, and getsockname then reads back which
    // one. The thread starts last, once the socket is listening and the port is known.
    LoopbackCollector()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_socket, 16) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            std::perror("collector socket");
            std::exit(1);
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    // Shutting the socket down wakes the thread blocked in accept(), whose error return ends
    // serve(). Joining before that would wait forever.
    ~LoopbackCollector()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        m_thread.join();
    }

    int port() const { return m_port; }
    // Read by the main thread while the collector's thread is adding, hence the atomic counter.
    int events() const { return m_events; }

private:
    // Takes one connection at a time and closes it after a single request, as the reply's
    // "Connection: close" announces.
    void serve()
    {
        for (;;) {
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0)
                return;
            handle(client);
            ::close(client);
        }
    }

    void handle(int client)
    {
        std::string request;
        char buffer[65536];
        std::size_t headerEnd = std::string::npos;
        std::size_t bodyLength = 0;
        // A request may arrive in several pieces, so reading goes on until header and body are
        // complete. With the blank line found at 100 and a body of 50 bytes, that takes 100 + 4 +
        // 50 = 154 bytes.
        for (;;) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, std::size_t(got));
            if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
                // "Content-Length: " is 16 characters long, so the number starts at field + 16 and
                // stoul stops at the line end. A missing field gives npos, which is not below
                // headerEnd, and the length counts as 0.
                const std::size_t field = request.find("Content-Length: ");
                bodyLength = field < headerEnd ? std::stoul(request.substr(field + 16)) : 0;
            }
            if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + bodyLength)
                break;
        }
        // With exceptions turned off, a malformed body yields a discarded value that is not an
        // object: it adds no events but is still answered with 200.
        const nlohmann::json body = nlohmann::json::parse(request.substr(headerEnd + 4), nullptr, false);
        if (body.is_object() && body.contains("data"))
            m_events += int(body["data"].size());
        // The array includes the terminating zero, which the length passed to send leaves out.
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<int> m_events{0};
    std::thread m_thread;
};

} // namespace

int main()
{
    // A writable array, because mkdtemp replaces the X characters in place with the name it
    // created.
    char folder[] = "/tmp/cw-analytics-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string db = std::string(folder) + "/events.db";

    // Forked before any tracker or thread exists, so each process sets up its own tracker and the
    // child inherits nothing half-used.
    const pid_t child = ::fork();
    // The child must exit here, or it would carry on into the parent's half.
    if (child == 0)
        std::exit(storeEvents(db));
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed or returned an error ends the run, since there would be no reliable
    // set of events to drain.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;

    LoopbackCollector collector;
    analytics::CWSqliteStorage store(db);
    // Counted before the tracker starts, as rows begin to disappear once it sends.
    const std::int64_t stored = store.count_all_event_rows();
    // Started ahead of the tracker's construction, so its setup is part of the drain time.
    const Clock::time_point start = Clock::now();
    analytics::Analytics analytics;
    analytics::AnalyticsConfig config("http://127.0.0.1:" + std::to_string(collector.port()), "client-linux",
                                      "vanilla", "bench", db, 0, kNever, kNever);
    analytics.init(config);
    // The drain is over when the table is empty, not when the collector has reached a count.
    // Polling every 5 ms adds about that much error, and after five minutes the figures so far are
    // printed.
    while (store.count_all_event_rows() > 0 && Clock::now() - start < std::chrono::minutes(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("drain of %lld stored events to a loopback collector: %.2f s (%d events received)\n",
                static_cast<long long>(stored), seconds, collector.events());
    // Stops the tracker while the database folder and the collector still exist; the folder is
    // removed next and the collector goes at the end of main.
    analytics.deinit();
    std::system((std::string("rm -rf ") + folder).c_str());
    return 0;
}
