#include "QZR/Network/InternetCheck.h"

#include "Engine/Storage/Settings.h"
#include "Services/Http/Exchange.h"

namespace QZR {

namespace {

// The marker must stand this close to the start of the page.
constexpr int kReadCharacters = 300;

// The first `count` characters of UTF-8 text.
std::string_view Opening(std::string_view text, int count) {
    size_t end = 0;
    for (int read = 0; read < count && end < text.size(); ++read) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

}  // namespace

bool InternetCheck::OffLine() {
    const Services::Http::Response answer = Services::Http::Exchange(
        {.url = Engine::Settings::Get("internetCheckUrl", kDefaultUrl), .timeoutSeconds = kWaitSeconds});
    if (answer.status < 200 || answer.status > 298)
        return true;
    const std::string marker = Engine::Settings::Get("internetCheckMarker", kDefaultMarker);
    return Opening(answer.body, kReadCharacters).find(marker) == std::string_view::npos;
}

}  // namespace QZR
