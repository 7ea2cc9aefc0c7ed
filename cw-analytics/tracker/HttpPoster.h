#pragma once

#include <atomic>
#include <string>

namespace snowplow {

// What became of one POST to the collector.
struct PostResult
{
    enum class Outcome {
        Accepted, // 2xx: the collector has the events
        Refused, // a 4xx the collector will give again for the same body
        Failed, // network error, 5xx and anything else worth retrying
    };
    Outcome outcome = Outcome::Failed;
    long status = 0; // HTTP status, 0 without a response
    std::string error; // transport error text, when there was one
};

// Posts JSON bodies with libcurl on the calling thread (the emitter's): a
// direct connection (no proxy, whatever the environment says), TLS peer and
// host verified, no redirects, only http and https.
class HttpPoster
{
public:
    HttpPoster();

    // Initialises libcurl and through it OpenSSL, once per process. Both
    // register exit handlers that free what a request in flight uses: an
    // object that stops the sending threads must be built after this call, so
    // that its exit-time destruction runs before those handlers.
    static void initialiseLibraries();

    // Blocks until the collector answers, the time-outs run out or `abort`
    // becomes true (checked about once a second, also during the connection
    // and TLS handshake).
    PostResult post(const std::string &url, const std::string &body, const std::atomic<bool> &abort) const;

    static PostResult::Outcome classify(long status);
};

} // namespace snowplow
