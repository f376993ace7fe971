// orbix-server: the game's backend service, run alone.
#include "Base/CommandLine.h"
#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Signals.h"
#include "Base/Version.h"
#include "Server/Service.h"

#include <csignal>
#include <cstdio>
#include <span>

namespace {

// With --port left out this stands, and ReadRequest puts it in before any option is read. The help
// text repeats the number, so the two must change together.
constexpr int kDefaultPort = 8470;
// The highest number that a 16-bit TCP port can hold: 65535 passes ReadPort, and 65536 is refused.
constexpr int kMaxPort = 65'535;
constexpr std::string_view kHelp = R"(Usage: orbix-server --state-dir DIR [OPTION]...
Runs the Orbix backend until it is interrupted.

  --state-dir DIR    where accounts, saves and their backups are kept
  --content-dir DIR  the content and remote values to serve (default: the
                     shipped ones)
  --host ADDRESS     where to listen (default: 127.0.0.1): the address that
                     players reach, as pre-signed addresses name it; the service
                     speaks plain HTTP
  --port NUMBER      0 takes any free one (default: 8470)
  --help             shows this text
  --version          shows the version

A value may also follow an equals sign, as in --port=8470.

Exit status:
  0  the service was interrupted and stopped in order
  1  the service could not start
  2  the command line was refused
)";

// The help text lists these for callers, so the numbers must stay in step with it. main gives the
// usage status for whatever ReadRequest throws, and the failure status for whatever is thrown
// after it.
enum ExitStatus { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

// What the command line asks for: to serve, or only to show the help or the version.
struct Request {
    Server::Options options;
    bool wantsHelp = false;
    bool wantsVersion = false;
};

// Found from the running program's own place, through Linux's /proc, so the folder from which it
// is started does not matter. canonical throws when the link cannot be resolved, and this runs for
// every command line, even one that names its own content folder.
std::filesystem::path ShippedContent() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / ORBIX_ASSETS_FROM_PROGRAM / "server")
        .lexically_normal();
}

int ReadPort(std::string_view text) {
    const auto port = Base::TryParseInt(text);
    // Text that does not parse as a whole number is refused together with one out of range: "-1"
    // and "70000" both throw, while 0 passes and asks for any free port.
    if (!port || *port < 0 || *port > kMaxPort)
        throw Base::ArgumentError("{} is not a port.", text);
    return *port;
}

Request ReadRequest(std::span<char*> arguments) {
    // The defaults go in first and options overwrite them, so an option given twice keeps its last
    // value.
    Request request{.options = {.contentFolder = ShippedContent(), .port = kDefaultPort}};
    Server::Options& options = request.options;
    Base::CommandLine line(arguments);
    while (line.Next()) {
        if (line.Is("--state-dir"))
            options.stateFolder = std::filesystem::absolute(line.Value());
        else if (line.Is("--content-dir"))
            options.contentFolder = line.Value();
        else if (line.Is("--host"))
            options.host = line.Value();
        else if (line.Is("--port"))
            options.port = ReadPort(line.Value());
        else if (line.Is("--help"))
            request.wantsHelp = true;
        else if (line.Is("--version"))
            request.wantsVersion = true;
        else
            line.RefuseOption();
    }
    if (!line.Operands().empty())
        throw Base::ArgumentError("The service takes no operand, and was given {}. Try --help.",
                                  line.Operands().front());
    // The state folder has no default, and is asked for after the loop, so that --help or
    // --version excuses its absence wherever it stands on the line.
    if (options.stateFolder.empty() && !request.wantsHelp && !request.wantsVersion)
        throw Base::ArgumentError("Name a folder with --state-dir. Try --help.");
    return request;
}

void Serve(const Server::Options& options) {
    // Blocked before the service's threads start, so that only sigwait takes them. A hang-up, as when the terminal that
    // runs it is closed, stops it in order too, but for one that it was started to ignore, as nohup starts it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    if (!Base::IsHangUpIgnored())
        sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The service lives until this function returns, so its destructor runs once a signal has
    // come, and before main reports success. What its constructor throws reaches main and ends
    // with status 1.
    const Server::Service service(options);
    fmt::print("Listening on {}\n", service.Url());
    // Output to a pipe or a file is buffered, so without this a script that waits for the address
    // would not see it while sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    try {
        request = ReadRequest({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbix-server: {}\n", error.what());
        return kExitUsage;
    }
    // Kept apart from the reading above, so that a refused command line and a failed start give
    // different statuses. Help wins when the version is asked for too.
    try {
        if (request.wantsHelp)
            fmt::print("{}", kHelp);
        else if (request.wantsVersion)
            fmt::print("{}", Base::VersionNotice("orbix-server"));
        else
            Serve(request.options);
        return kExitSuccess;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbix-server: {}\n", error.what());
        return kExitFailure;
    }
}
