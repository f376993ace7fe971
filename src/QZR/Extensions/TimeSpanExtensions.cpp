#include "QZR/Extensions/TimeSpanExtensions.h"

#include <fmt/format.h>

namespace QZR::TimeSpanExtensions {

std::string GetHMSString(Base::TimeSpan timeSpan) {
    // Whole seconds first and then hours and minutes of them, so that no figure reaches 60.
    constexpr int64_t kSecond = Base::TimeSpan::kTicksPerSecond;
    const int64_t total = timeSpan.Ticks() / kSecond + (timeSpan.Ticks() % kSecond > 0 ? 1 : 0);
    const int64_t hours = total / 3600;
    const int64_t minutes = total % 3600 / 60;
    const int64_t seconds = total % 60;
    if (hours >= 1)
        return fmt::format("{}h{}m{}s", hours, minutes, seconds);
    if (minutes >= 1)
        return fmt::format("{}m{}s", minutes, seconds);
    return fmt::format("{}s", seconds);
}

}  // namespace QZR::TimeSpanExtensions
