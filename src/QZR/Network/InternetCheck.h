#pragma once

namespace QZR {

// Whether the internet can be reached at all, asked by fetching a public page and finding a text near its start: a
// network that answers every address with its own sign-in page counts as off line. The page is the setting
// "internetCheckUrl" and the text "internetCheckMarker".
class InternetCheck {
public:
    // Blocks the calling thread until the page answers, for at most kWaitSeconds: keep it off the frame.
    static bool OffLine();

    static constexpr float kWaitSeconds = 10;
    static constexpr auto kDefaultUrl = "http://example.com/";
    static constexpr auto kDefaultMarker = "Example Domain";
};

}  // namespace QZR
