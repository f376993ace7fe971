// orbix-play: runs the whole game under a script, on a simulated clock. docs/play-scripts.md lists the commands.
//
// This process only supervises. Each stretch of the script between restarts runs in a child of its own, which
// begins with no state but what the data folder holds.

#include "Base/Errors.h"
#include "Base/FolderLock.h"
#include "Base/Log.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Input/Screen.h"
#include "Engine/Time.h"
#include "Support/Base/TemporaryFolder.h"
#include "play/driver/Driver.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <list>

namespace Play {
namespace {

constexpr std::string_view kUsage =
    "Usage: orbix-play [--data-dir DIR] [--seed N] [--now 2027-01-04T09:00:00] [--size WxH] [--locale de_DE.UTF-8] "
    "[--verbose] SCRIPT";

struct Options {
    // Whatever the machine's locale, a fresh game starts in English, unless the script is given another desktop.
    Engine::Runtime::Options runtime{.seed = 1, .now = Base::DateTime(2027, 1, 4, 9), .locale = "en_US.UTF-8"};
    Base::Vec2Int size{540, 960};
    bool isVerbose = false;
    std::filesystem::path script;
};

// What a child leaves for the next, in memory that they share with the supervisor.
struct Handover {
    size_t nextLine;
    Base::DateTime now;
    bool goesOn;
    bool movesComputer;
};

Options ReadOptions(std::span<char*> words) {
    Options options;
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string_view word = words[index];
        const bool hasValue = index + 1 < words.size();
        if (word == "--data-dir" && hasValue)
            options.runtime.dataFolder = std::filesystem::absolute(words[++index]);
        else if (word == "--seed" && hasValue)
            options.runtime.seed = Base::ParseLong(words[++index]);
        else if (word == "--now" && hasValue)
            options.runtime.now = Base::DateTime::Parse(words[++index]);
        else if (word == "--size" && hasValue)
            options.size = Engine::Screen::ParseSize(words[++index]);
        else if (word == "--locale" && hasValue)
            options.runtime.locale = words[++index];
        else if (word == "--verbose")
            options.isVerbose = true;
        else if (!word.starts_with("--") && options.script.empty())
            options.script = word;
        else
            throw Base::ArgumentError(std::string(kUsage));
    }
    if (options.script.empty())
        throw Base::ArgumentError(std::string(kUsage));
    return options;
}

bool IsCommand(const Line& line, std::string_view name) {
    return Arguments(line.text).Word() == name;
}

// Announcements, faults and the server's content hold from the first frame when they stand ahead of it, and across
// restarts. A `scene` that comes before any other command takes the place of the game's own.
void Boot(Driver& driver, std::span<const Line> lines, size_t& next) {
    const auto holdsOn = [](const Line& line) {
        return IsCommand(line, "allow-error") || IsCommand(line, "fault") || IsCommand(line, "server-content");
    };
    while (next < lines.size() && holdsOn(lines[next]))
        ++next;
    for (const Line& line : lines.first(next)) {
        if (holdsOn(line))
            driver.Execute(line.text);
    }
    const bool hasOwnScene = next < lines.size() && IsCommand(lines[next], "scene");
    driver.Runtime().Start(hasOwnScene ? "" : "Main");
    driver.RequireCleanLog();
}

void RunStretch(Driver& driver, std::span<const Line> lines, Handover& handover) {
    size_t& next = handover.nextLine;
    Boot(driver, lines, next);
    const auto endsStretch = [](const Line& line) {
        return IsCommand(line, "restart") || line.text == "crash" || line.text == "another-computer";
    };
    for (; next < lines.size() && !endsStretch(lines[next]); ++next) {
        driver.Execute(lines[next].text);
        driver.RequireCleanLog();
    }

    const bool isCrash = next < lines.size() && lines[next].text == "crash";
    Base::DateTime now = Engine::Time::Now();
    // `restart SECONDS`: the game stays closed that long.
    if (next < lines.size() && IsCommand(lines[next], "restart")) {
        Arguments arguments(lines[next].text);
        arguments.Word();
        if (!arguments.IsEmpty())
            now = now.AddSeconds(arguments.Number());
    }
    if (!isCrash) {
        driver.Quit();
        driver.RequireCleanLog();
        driver.Close();
        driver.RequireCleanLog();
    }
    handover = {next + 1, now, next < lines.size(), next < lines.size() && lines[next].text == "another-computer"};
    if (isCrash)
        raise(SIGKILL);
}

int RunChild(const Options& options, std::span<const Line> lines, Handover& handover) {
    Driver driver(options.runtime, options.size, options.isVerbose);
    try {
        RunStretch(driver, lines, handover);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const Line line = handover.nextLine < lines.size() ? lines[handover.nextLine] : Line{options.script, "(end)"};
        fmt::print(stderr, "{}: {}\n  failed: {}\nOn screen:\n", line.origin, line.text, error.what());
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Base::Log::Guarded("Listing the screen", [&] { driver.Execute("screen"); });
        return EXIT_FAILURE;
    }
}

// The same player on another computer: an empty data folder, but the same backend (the game's own service keeps its
// state in the data folder) and the same signed-in account, whose secrets are in the credentials.
std::filesystem::path MoveToAnotherComputer(const std::filesystem::path& from, const Testing::TemporaryFolder& to) {
    for (const char* shared : {"server", "credentials.dat", "credentials.key"}) {
        if (std::filesystem::exists(from / shared))
            std::filesystem::copy(from / shared, to / shared, std::filesystem::copy_options::recursive);
    }
    return to.Path();
}

int Supervise(Options options) {
    const std::vector<Line> lines = ReadScript(options.script);
    std::optional<Testing::TemporaryFolder> temporary;
    if (options.runtime.dataFolder.empty())
        options.runtime.dataFolder = temporary.emplace().Path();
    const Base::FolderLock lock(options.runtime.dataFolder, "game", "data folder");
    options.runtime.extraAssetFolders = {ORBIX_TESTS_DIR "/assets"};

    void* shared = mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw Base::Error("Cannot share memory: {}", std::strerror(errno));
    Handover& handover = *new (shared) Handover{};

    std::list<Testing::TemporaryFolder> computers;
    int status = 0;
    do {
        handover.goesOn = false;
        const pid_t child = fork();
        if (child == 0)
            std::exit(RunChild(options, lines, handover));
        if (child < 0 || waitpid(child, &status, 0) < 0)
            throw Base::Error("Cannot run the game: {}", std::strerror(errno));
        if (handover.goesOn && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            status = 0;
        options.runtime.now = handover.now;
        ++*options.runtime.seed;
        if (status == 0 && handover.movesComputer)
            options.runtime.dataFolder = MoveToAnotherComputer(options.runtime.dataFolder, computers.emplace_back());
    } while (status == 0 && handover.goesOn);

    if (WIFSIGNALED(status)) {
        const std::string origin = handover.nextLine < lines.size() ? lines[handover.nextLine].origin : "(end)";
        throw Base::Error("{}: the game died: {}", origin, strsignal(WTERMSIG(status)));
    }
    return WEXITSTATUS(status);
}

}  // namespace
}  // namespace Play

int main(int argc, char** argv) {
    try {
        return Play::Supervise(Play::ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
