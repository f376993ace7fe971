#include "Engine/Host/Browser.h"

#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Runtime.h"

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
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Base::Log::Warning("Cannot start {}: {}", program, std::generic_category().message(error));
        return false;
    }
    // It may stay for as long as the browser is open.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace Engine::Browser
