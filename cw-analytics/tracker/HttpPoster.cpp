#include "tracker/HttpPoster.h"

#include "tracker/TrackerConstants.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace snowplow {

namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kRequestTimeoutSeconds = 60;

size_t discardBody(char *, size_t size, size_t count, void *)
{
    return size * count;
}

int abortWhenAsked(void *abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool> *>(abort)->load() ? 1 : 0;
}

struct CurlDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

struct HeaderListDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

} // namespace

HttpPoster::HttpPoster()
{
    initialiseLibraries();
}

void HttpPoster::initialiseLibraries()
{
    // curl_global_init must run once before any handle exists. It is never
    // undone by us; OpenSSL undoes its part in its own exit handler.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

PostResult::Outcome HttpPoster::classify(long status)
{
    if (status >= 200 && status < 300)
        return PostResult::Outcome::Accepted;
    // 408 and 429 say "not now" rather than "never": retry them like a 5xx.
    if (status >= 400 && status < 500 && status != 408 && status != 429)
        return PostResult::Outcome::Refused;
    return PostResult::Outcome::Failed;
}

PostResult HttpPoster::post(const std::string &url, const std::string &body, const std::atomic<bool> &abort) const
{
    PostResult result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "curl_easy_init failed";
        return result;
    }
    const std::string contentType = std::string("Content-Type: ") + kPostContentType;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers(curl_slist_append(nullptr, contentType.c_str()));
    // No "Expect: 100-continue" round trip (up to a second per batch).
    // Appending keeps the list's head; on failure the list stays as it was.
    if (headers)
        curl_slist_append(headers.get(), "Expect:");

    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_PROXY, ""); // "" also overrides http_proxy and friends
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenAsked);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool> *>(&abort));

    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
        return result;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    result.outcome = classify(result.status);
    return result;
}

} // namespace snowplow
