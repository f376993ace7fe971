/*
 * Registers everyday script commands, and the conditions `quit` and `not`, in the tables that
 * Driver::Execute and Driver::Holds look in. Each command takes its words from the Arguments it is
 * handed, and Execute rejects whatever is left. Conditions are held as text, and `expect`, `until`
 * and `swipe-until` build fresh Arguments for each reading, because taking words uses them up. A
 * command fails the script by throwing.
 */
#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "play/driver/Driver.h"
#include "play/driver/Gestures.h"
#include "play/driver/Values.h"

namespace Play {
namespace {

[[noreturn]] void FailCondition(const std::string& condition) {
    const std::string subject = Arguments(condition).Word();
    // Only a subject with a dot, as in `A.b > 3`, is read as a value path, so that the message can
    // tell the actual value. A subject such as `quit` or `not` has no value to show.
    if (subject.find('.') == std::string::npos)
        throw Base::Error("That is not so.");
    throw Base::Error("{} is {}.", subject, ReadValue(subject));
}

void Wait(Driver& driver, Arguments& arguments) {
    driver.RunSeconds(arguments.Number());
}

void Expect(Driver& driver, Arguments& arguments) {
    const std::string condition = arguments.Rest();
    if (!driver.Holds(Arguments(condition)))
        FailCondition(condition);
}

// Reads "COND within SECONDS", and takes steps of that length until the condition holds.
void StepUntil(Driver& driver, Arguments& arguments, double stepSeconds, const std::function<void()>& step) {
    constexpr std::string_view kWithin = " within ";
    const std::string text = arguments.Rest();
    // The last ` within ` splits the text, so the condition may hold that word itself.
    const size_t split = text.rfind(kWithin);
    if (split == std::string::npos)
        throw Base::ArgumentError("'within SECONDS' is missing.");
    const std::string condition = text.substr(0, split);
    const double seconds = Base::ParseDouble(text.substr(split + kWithin.size()));

    // The condition is checked before the first step and once more after the last. With frames of
    // 1/60 s, `within 2` allows 120 steps and 121 checks, and `within 0` is a single check.
    for (int64_t steps = std::llround(seconds / stepSeconds); !driver.Holds(Arguments(condition));) {
        if (steps-- <= 0)
            FailCondition(condition);
        step();
    }
}

void Until(Driver& driver, Arguments& arguments) {
    StepUntil(driver, arguments, Driver::kFrameSeconds, [&] { driver.RunFrame(); });
}

void SwipeUntil(Driver& driver, Arguments& arguments) {
    constexpr double kSwipeSeconds = 0.6;
    constexpr std::array kHeights{0.42, 0.5, 0.58, 0.66, 0.34, 0.38, 0.46, 0.54, 0.62, 0.7};
    size_t count = 0;
    StepUntil(driver, arguments, kSwipeSeconds, [&] {
        // Successive swipes run at different heights, and the eleventh is back at 0.42.
        const double y = kHeights[count++ % kHeights.size()];
        Swipe(driver, ScreenPoint(0.15, y), ScreenPoint(0.85, y), kSwipeSeconds);
    });
}

void When(Driver& driver, Arguments& arguments) {
    constexpr std::string_view kDo = " do ";
    const std::string text = arguments.Rest();
    // The first ` do ` splits the text, so the command may be another `when` with a ` do ` of its
    // own.
    const size_t split = text.find(kDo);
    if (split == std::string::npos)
        throw Base::ArgumentError("'do COMMAND' is missing.");
    const std::string condition = text.substr(0, split);
    if (driver.Holds(Arguments(condition)))
        driver.Execute(text.substr(split + kDo.size()));
}

void PrintValue(Driver&, Arguments& arguments) {
    Print("= " + ReadValue(arguments.Word()));
}

void SetValue(Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    WriteValue(path, arguments.Rest());
}

void Call(Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    std::vector<std::string> values;
    while (!arguments.IsEmpty())
        values.push_back(arguments.Word());
    CallMethod(path, values);
}

void Away(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number();
    driver.Runtime().SetFocus(false);
    // Time away is one long frame without focus. A negative number cannot be a frame's length, so
    // it sets the clock back instead: -60 puts it a minute earlier.
    if (seconds >= 0)
        driver.Runtime().RunFrame(seconds);
    else
        Engine::Time::SetNow(Engine::Time::Now().AddSeconds(seconds));
    driver.Runtime().SetFocus(true);
    driver.RunFrame();
}

void LoadScene(Driver& driver, Arguments& arguments) {
    Engine::Scene::Load(arguments.Word());
    driver.RunFrame();
}

void AllowError(Driver& driver, Arguments& arguments) {
    driver.AllowError(arguments.Rest());
}

bool HasQuit(Driver& driver, Arguments&) {
    return driver.HasQuit();
}

// `not COND`: the condition that follows does not hold.
bool DoesNotHold(Driver& driver, Arguments& arguments) {
    return !driver.Holds(Arguments(arguments.Rest()));
}

AT_STARTUP(AddCommand("wait", Wait));
AT_STARTUP(AddCommand("expect", Expect));
AT_STARTUP(AddCommand("until", Until));
AT_STARTUP(AddCommand("swipe-until", SwipeUntil));
AT_STARTUP(AddCommand("when", When));
AT_STARTUP(AddCommand("print", PrintValue));
AT_STARTUP(AddCommand("set", SetValue));
AT_STARTUP(AddCommand("call", Call));
AT_STARTUP(AddCommand("away", Away));
AT_STARTUP(AddCommand("scene", LoadScene));
AT_STARTUP(AddCommand("allow-error", AllowError));
AT_STARTUP(AddCondition("quit", HasQuit));
AT_STARTUP(AddCondition("not", DoesNotHold));

}  // namespace
}  // namespace Play
