#include "Engine/Host/Browser.h"

#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Runtime.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Engine::Browser {

namespace {

constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};

Opener currentOpener;

void Reset() {
    currentOpener = {};
}
AT_STARTUP(Runtime::onShutdown.Add(&Reset));

bool IsAllowed(const std::string& address) {
    const std::string lower = Base::ToLowerAscii(address);
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7F; };
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(address, isControl);
}

}  // namespace

bool Open(const std::string& address) {
    if (!IsAllowed(address)) {
        Base::Log::Warning("Refused to open an address that is not plain http, https or mailto.");
        return false;
    }
    if (currentOpener)
        return currentOpener(address);
    Base::Log::Info("Would open {}", address);
    return true;
}

bool OpenFolder(const std::filesystem::path& folder) {
    // An absolute path cannot be taken for an option, and the opener takes it for a path.
    std::error_code error;
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder, error)) {
        Base::Log::Warning("Refused to open {}, which is not a folder given from the root.", folder.string());
        return false;
    }
    const std::string path = folder.lexically_normal().string();
    if (currentOpener)
        return currentOpener(path);
    Base::Log::Info("Would open {}", path);
    return true;
}

void SetOpener(Opener opener) {
    currentOpener = std::move(opener);
}

bool OpenOnDesktop(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    // What it says, as where no browser is set up, would reach the terminal at each press of a link: it goes to the
    // log instead, as its status.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error) {
        Base::Log::Info("Cannot start {}: {}", program, std::generic_category().message(error));
        return false;
    }
    // It may stay for as long as the browser is open.
    std::thread([child, address] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            Base::Log::Info("xdg-open did not open {} (status {})", address,
                            WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }).detach();
    return true;
}

}  // namespace Engine::Browser
