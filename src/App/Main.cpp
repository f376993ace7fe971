// orbix: the game in a window.

#include "App/Options.h"
#include "App/Play.h"
#include "Base/Version.h"
#include "Engine/Host/Window.h"

#include <fmt/format.h>

// Reading the arguments has its own try block, so a refused command line exits with 2, while a
// failure in the game itself exits with 1.
int main(int argc, char** argv) {
    App::Options options;
    try {
        options = App::Options::Read({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbix: {}\n", error.what());
        return App::kExitUsage;
    }
    try {
        // Help wins when both flags are given, and neither flag gets as far as starting the game.
        if (options.wantsHelp)
            fmt::print("{}", App::kHelp);
        else if (options.wantsVersion)
            fmt::print("{}", Base::VersionNotice("orbix"));
        else
            App::Play(options);
        return App::kExitSuccess;
    } catch (const std::exception& error) {
        // Started from a desktop, nobody may be reading standard error.
        fmt::print(stderr, "orbix: {}\n", error.what());
        std::fflush(stderr);
        Engine::ShowErrorBox(error.what());
        return App::kExitFailure;
    }
}
