#pragma once

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string_view>

// The log. Any thread may write to it: `Log::Warning("No pet {}", id)`. A lone text is taken as it stands.
namespace Base::Log {

enum class Level { Info, Warning, Error };

// Where messages go. Calls never overlap.
class Handler {
public:
    virtual ~Handler() = default;
    virtual void Write(Level level, std::string_view message) = 0;
};

// Installs a handler and returns the one before it. The first one writes to standard error: warnings and errors, and
// the other lines too once it is verbose.
std::shared_ptr<Handler> SetHandler(std::shared_ptr<Handler> handler);
std::shared_ptr<Handler> CurrentHandler();
void SetVerbose(bool isVerbose);

void Write(Level level, std::string_view message);

template <Level level>
struct Writer {
    void operator()(std::string_view message) const { Write(level, message); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        Write(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

inline constexpr Writer<Level::Info> Info;
inline constexpr Writer<Level::Warning> Warning;
inline constexpr Writer<Level::Error> Error;

// Runs `action`, and logs what it throws instead of passing it on. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view what, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Error("{}: {}", what, error.what());
        return false;
    }
}

}  // namespace Base::Log
