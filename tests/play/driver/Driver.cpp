/*
 * Runs the game frame by frame for a script, and throws once the log holds an error that was not
 * announced. Commands and conditions register by name in two tables; Execute and Holds look them
 * up there and pass the driver along. An ErrorWatch stands in front of the log's earlier handler,
 * and RequireCleanLog turns the error it has kept into an exception at the end of a frame.
 */
#include "play/driver/Driver.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Application.h"
#include "Engine/Background.h"
#include "Engine/Input/Screen.h"
#include "play/driver/Values.h"

#include <cstdio>

namespace Play {

// Passes the log on, and keeps the first error that nobody announced.
class ErrorWatch : public Base::Log::Handler {
public:
    void Write(Base::Log::Level level, std::string_view message) override {
        next->Write(level, message);
        const std::scoped_lock lock(mutex);
        if (lines.size() < kMostLines)
            lines.emplace_back(message);
        const auto isHeld = [&](const std::string& text) { return Base::Contains(message, text); };
        // Announcements are compared only as an error arrives, so one made later does not clear
        // `first`.
        if (level == Base::Log::Level::Error && !first && std::ranges::none_of(allowed, isHeld))
            first = message;
    }

    // Taken at construction, so the watch must be built before SetHandler installs it, or it would
    // pass messages to itself.
    std::shared_ptr<Handler> next = Base::Log::CurrentHandler();
    std::mutex mutex;
    std::vector<std::string> allowed;
    std::optional<std::string> first;
    // All of this process's log, for `logged`.
    static constexpr size_t kMostLines = 200'000;
    std::vector<std::string> lines;
};

namespace {

template <class Result>
auto& Table() {
    // There is one table for each result type. As a local static it is built at first use, so
    // startup registrations from different files find it ready in whatever order they run.
    static std::map<std::string, Result (*)(Driver&, Arguments&)> table;
    return table;
}

}  // namespace

void AddCommand(std::string name, void (*command)(Driver&, Arguments&)) {
    Table<void>()[std::move(name)] = command;
}

void AddCondition(std::string name, bool (*condition)(Driver&, Arguments&)) {
    Table<bool>()[std::move(name)] = condition;
}

void Print(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

Driver::Driver(Engine::Runtime::Options options, Base::Vec2Int size, bool isVerbose)
    : errors(std::make_shared<ErrorWatch>()) {
    Base::Log::SetVerbose(isVerbose);
    Base::Log::SetHandler(errors);
    // The watch is installed by now, so errors logged while the runtime is built are kept too.
    runtime.emplace(std::move(options));
    Engine::Screen::SetSize(size.x, size.y);
}

Driver::~Driver() = default;

void Driver::RunFrame() {
    if (hasQuit)
        return;
    // The clock waits for work in flight, so that a run repeats whatever the machine's speed.
    Engine::Background::WaitUntilIdle();
    runtime->RunFrame(kFrameSeconds);
    if (Engine::Application::IsQuitRequested())
        Quit();
    RequireCleanLog();
}

void Driver::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.01 s is 0.6 of a frame and runs one, while 0.005 s runs none.
    for (int64_t frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames)
        RunFrame();
}

void Driver::Execute(std::string_view command) {
    Arguments arguments(command);
    const std::string name = arguments.Word();
    const auto found = Table<void>().find(name);
    if (found == Table<void>().end())
        throw Base::ArgumentError("There is no command '{}'.", name);
    found->second(*this, arguments);
    // Checked after the command has run, so its effects stand even when this throws.
    if (!arguments.IsEmpty())
        throw Base::ArgumentError("'{}' is left over.", arguments.Rest());
}

bool Driver::Holds(Arguments condition) {
    const std::string subject = condition.Word();
    // A registered name wins over a value; anything else must read as a subject, a comparison and
    // the rest.
    if (const auto found = Table<bool>().find(subject); found != Table<bool>().end())
        return found->second(*this, condition);
    const std::string comparison = condition.Word();
    return Compare(subject, comparison, condition.Rest());
}

void Driver::AllowError(std::string text) {
    const std::scoped_lock lock(errors->mutex);
    errors->allowed.push_back(std::move(text));
}

size_t Driver::TimesLogged(std::string_view text) const {
    const std::scoped_lock lock(errors->mutex);
    return static_cast<size_t>(
        std::ranges::count_if(errors->lines, [&](const std::string& line) { return Base::Contains(line, text); }));
}

void Driver::RequireCleanLog() const {
    const std::scoped_lock lock(errors->mutex);
    if (errors->first)
        throw Base::Error("An error was logged: {}", *errors->first);
}

void Driver::Quit() {
    hasQuit = true;
    runtime->Quit();
}

}  // namespace Play
