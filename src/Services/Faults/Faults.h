#pragma once

#include <functional>
#include <string>
#include <string_view>

// Trouble to order, for tests and play scripts: any operation of the online services can be made to fail, to answer
// late, or to hang. An operation is named by a path: a request by its address's path ("/platform/auth/sign-in"), and
// the other operations by their own ("signin/provider"). A fault set on a name covers every name that it begins, and
// the longest such name wins. Faults last until they are cleared or the runtime shuts down. For the main thread.
namespace Services::Faults {

enum class Kind {
    None,    // as usual
    Fail,    // fails at once, as an unreachable service would
    Delay,   // succeeds or fails as usual, `seconds` of game time late
    Stall,   // no answer comes: after the operation's own time limit, or `seconds` when it has none, it fails
    Cancel,  // the player turns it down, where a player is asked (the provider's sign-in); any other fails
    Deep,    // a request is answered at once with 200 and 100,000 arrays inside one another; any other fails
};

struct Fault {
    Kind kind = Kind::None;
    float seconds = 0;
};

void Set(std::string name, Fault fault);
void Clear();
Fault Find(std::string_view name);

// Reads "fail", "stall", "stall 30", "delay 4", "cancel", "deep" or "none". Throws on anything else.
Fault Parse(std::string_view text);

// Runs `action` on the main thread once `seconds` of real time have passed, at the start of a frame; `action` is
// dropped when the runtime shuts down first.
void After(double seconds, std::function<void()> action);

}  // namespace Services::Faults
