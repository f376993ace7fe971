/*
 * Carries out one request as a blocking libcurl transfer. Exchange checks the headers, sets up a
 * handle of its own, and lets three callbacks collect the body, collect the headers and watch the
 * stop token. When the transfer itself fails, the result has status 0 and an error text; an answer
 * such as 404 is a normal result with its status. Calls share nothing but libcurl's one-time
 * start, so several threads may run them at once.
 */
#include "Services/Http/Exchange.h"

#include "Base/Text.h"

#include <curl/curl.h>

namespace Services::Http {
namespace {

// 16 MiB, counted after decompression, since libcurl hands over decoded bytes.
constexpr size_t kLargestBody = size_t{16} << 20;
constexpr long kMostRedirections = 5;

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderLines = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

size_t ReceiveBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
    if (body.size() + count > kLargestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

// Called for each header line, the status line included, which normally has no colon and is passed
// over. A repeated name keeps its last value, also across redirections, as all hops fill the same
// map.
size_t ReceiveHeader(char* bytes, size_t, size_t count, void* target) {
    const std::string_view line(bytes, count);
    if (const size_t colon = line.find(':'); colon != std::string_view::npos)
        (*static_cast<Headers*>(target))[Base::ToLower(line.substr(0, colon))] = Base::Trim(line.substr(colon + 1));
    return count;
}

// Anything but 0 aborts the transfer. libcurl asks about once a second even when no bytes move.
int ShouldGiveUp(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

// A line break in one would let its value add headers of its own.
bool HasLineBreakInHeader(const Request& request) {
    return std::ranges::any_of(request.headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

// libcurl copies each line into the list but not the list itself, so the result must live until
// the transfer ends. Without headers it is null, which adds none.
HeaderLines ToLines(const Headers& headers) {
    curl_slist* lines = nullptr;
    for (const auto& [name, value] : headers)
        lines = curl_slist_append(lines, (name + ": " + value).c_str());
    return {lines, &curl_slist_free_all};
}

void SetUp(CURL* curl, const Request& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followsRedirections ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirections);
    // Keeps loopback calls off any proxy that the environment names.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // To the library, 0 is no limit at all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
    // Replaces only the word sent as the method; whether a body goes along is decided below.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.acceptsCompression)
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (request.method != "GET") {
        // The size is given because the body may hold zero bytes. libcurl keeps only the pointer,
        // so the request must outlive the transfer. Unless a header names a Content-Type, it sends
        // the one for HTML forms.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

}  // namespace

Response Exchange(const Request& request, std::stop_token stop) {
    if (HasLineBreakInHeader(request))
        return {.error = "A header holds a line break"};
    // A local static is initialized once even when the first calls come from several threads; a
    // failure then holds for the whole run.
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const Handle handle(isReady ? curl_easy_init() : nullptr, &curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl)
        return {.error = "The HTTP library cannot start"};

    Response response;
    const HeaderLines lines = ToLines(request.headers);
    SetUp(curl, request);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lines.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &ShouldGiveUp);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    // Without this libcurl does not call the progress function, and a stop would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // A new Response, so that a partly received body or headers do not get out.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace Services::Http
