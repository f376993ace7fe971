/*
 * Holds two things: the faults ordered, by the beginning of the names they cover, and timers with
 * an action each. Operations ask Find what trouble applies to them and act on it themselves;
 * nothing here makes them fail. After queues an action by the real clock, and RunDue, hooked to
 * the input stage of each frame, runs those that are due. Shutdown empties both.
 */
#include "Services/Faults/Faults.h"

#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"

#include <map>

namespace Services::Faults {
namespace {

std::map<std::string, Fault, std::less<>> faults;

struct Timer {
    double due;
    std::function<void()> action;
};
std::vector<Timer> timers;

void RunDue() {
    const double now = Engine::Time::RealElapsed();
    std::vector<Timer> due;
    // Due timers are moved out before any runs, because an action may call After and so grow the
    // list being walked. A timer added that way waits for the next RunDue, even with 0 seconds.
    std::erase_if(timers, [&](Timer& timer) {
        if (timer.due > now)
            return false;
        due.push_back(std::move(timer));
        return true;
    });
    for (Timer& timer : due)
        timer.action();
}

void Reset() {
    faults.clear();
    timers.clear();
}

AT_STARTUP(Engine::Runtime::onInput.Add(&RunDue));
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

}  // namespace

// None removes the entry rather than storing an exception: with "/a" failing, setting "/a/b" to
// none leaves "/a/b" failing.
void Set(std::string name, Fault fault) {
    if (fault.kind == Kind::None)
        faults.erase(name);
    else
        faults.insert_or_assign(std::move(name), fault);
}

// Timers stay, so an answer already held back still arrives.
void Clear() {
    faults.clear();
}

Fault Find(std::string_view name) {
    const Fault* found = nullptr;
    size_t longest = 0;
    for (const auto& [prefix, fault] : faults) {
        // Compares characters, not path segments: "/a/b" also covers "/a/bc". With "/a" and "/a/b"
        // both set, "/a/b/c" gets the fault of "/a/b".
        if (name.starts_with(prefix) && (!found || prefix.size() >= longest)) {
            found = &fault;
            longest = prefix.size();
        }
    }
    return found ? *found : Fault{};
}

Fault Parse(std::string_view text) {
    const std::vector<std::string> words = Base::SplitWords(text);
    // Called only for the kinds that take a time. A bare "stall" yields 0, which stands for the
    // operation's own limit.
    const auto seconds = [&](float fallback) {
        if (words.size() < 2)
            return fallback;
        const auto value = Base::TryParseFloat(words[1]);
        if (!value || *value < 0)
            throw Base::ArgumentError("'{}' is not a number of seconds.", words[1]);
        return *value;
    };
    const std::string kind = words.empty() ? "" : words[0];
    if (words.size() > 2)
        throw Base::ArgumentError("A fault is one word and perhaps seconds, not '{}'.", text);
    if (kind == "none" && words.size() == 1)
        return {};
    if (kind == "fail" && words.size() == 1)
        return {.kind = Kind::Fail};
    if (kind == "cancel" && words.size() == 1)
        return {.kind = Kind::Cancel};
    if (kind == "deep" && words.size() == 1)
        return {.kind = Kind::Deep};
    if (kind == "stall")
        return {.kind = Kind::Stall, .seconds = seconds(0)};
    if (kind == "delay" && words.size() == 2)
        return {.kind = Kind::Delay, .seconds = seconds(0)};
    throw Base::ArgumentError(
        "A fault is 'fail', 'stall [SECONDS]', 'delay SECONDS', 'cancel', 'deep' or 'none', not '{}'.", text);
}

void After(double seconds, std::function<void()> action) {
    timers.push_back({Engine::Time::RealElapsed() + seconds, std::move(action)});
}

}  // namespace Services::Faults
