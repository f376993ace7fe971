// orbix-server: the game's backend service, run alone.
#include "Base/CommandLine.h"
#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Server/Service.h"

#include <csignal>
#include <cstdio>
#include <span>

namespace {

constexpr int kDefaultPort = 8470;
constexpr int kMaxPort = 65'535;
constexpr std::string_view kHelp = R"(Usage: orbix-server --state-dir DIR [OPTION]...
Runs the Orbix backend until it is interrupted.

  --state-dir DIR    where accounts, saves and their backups are kept
  --content-dir DIR  the content and remote values to serve (default: the shipped ones)
  --host ADDRESS     where to listen (default: 127.0.0.1): the address that players
                     reach, as pre-signed addresses name it; the service speaks plain HTTP
  --port NUMBER      0 takes any free one (default: 8470)
  --help             shows this text
)";

std::filesystem::path ShippedContent() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/orbix/server";
}

int ReadPort(std::string_view text) {
    const auto port = Base::TryParseInt(text);
    if (!port || *port < 0 || *port > kMaxPort)
        throw Base::ArgumentError("{} is not a port.", text);
    return *port;
}

// Gives nothing when help is asked for.
std::optional<Server::Options> ReadOptions(std::span<char*> arguments) {
    Server::Options options{.contentFolder = ShippedContent(), .port = kDefaultPort};
    for (Base::CommandLine line(arguments); line.Next();) {
        if (line.Is("--state-dir"))
            options.stateFolder = std::filesystem::absolute(line.Value());
        else if (line.Is("--content-dir"))
            options.contentFolder = line.Value();
        else if (line.Is("--host"))
            options.host = line.Value();
        else if (line.Is("--port"))
            options.port = ReadPort(line.Value());
        else if (line.Is("--help"))
            return std::nullopt;
        else
            line.RefuseOption();
    }
    if (options.stateFolder.empty())
        throw Base::ArgumentError("Name a folder with --state-dir. Try --help.");
    return options;
}

void Serve(const Server::Options& options) {
    // Blocked before the service's threads start, so that only sigwait takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server::Service service(options);
    fmt::print("Listening on {}\n", service.Url());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = ReadOptions({argv + 1, argv + argc}))
            Serve(*options);
        else
            fmt::print("{}", kHelp);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbix-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
