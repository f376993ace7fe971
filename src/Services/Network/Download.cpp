/*
 * Runs one libcurl transfer in the background as soon as a Download is made. The work writes into
 * the shared result, and the completion that follows it raises the shared flag, so the result
 * needs no lock as long as it is read after IsDone.
 */
#include "Services/Network/Download.h"

#include "Engine/Background.h"

#include <curl/curl.h>

namespace Services {
namespace {

constexpr size_t kLargestFile = 16 << 20;
constexpr long kTimeoutSeconds = 15;
constexpr long kMostRedirections = 5;
constexpr const char* kProtocols = "http,https";

// Taking fewer bytes than were offered ends the transfer.
size_t Append(const char* data, size_t, size_t count, std::string* bytes) {
    // Exactly 16 MiB still passes; one byte more fails the whole download.
    if (bytes->size() + count > kLargestFile)
        return 0;
    bytes->append(data, count);
    return count;
}

CURLcode Fetch(const std::string& url, std::string& bytes) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl)
        return CURLE_FAILED_INIT;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirections);
    // Makes a status of 400 or more an error; otherwise the server's error page would pass for the
    // file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer, not just silence: the largest file needs more than 1 MiB a
    // second.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes);
    return curl_easy_perform(curl);
}

}  // namespace

Download::Download(std::string url) {
    // Captures the shared result, not `this`, so the Download may be copied or destroyed
    // meanwhile. After a failure the bytes may hold a part of the file, so check the error first.
    const auto fetch = [url = std::move(url), result = result] {
        if (const CURLcode code = Fetch(url, result->bytes); code != CURLE_OK)
            result->error = curl_easy_strerror(code);
    };
    Engine::Background::Run(fetch, [isDone = isDone] { *isDone = true; });
}

}  // namespace Services
