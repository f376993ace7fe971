// orbix: the game in a window.

#include "App/Options.h"
#include "Base/Errors.h"
#include "Base/Version.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Host/FolderLock.h"
#include "Engine/Host/Window.h"
#include "Engine/Runtime.h"
#include "Services/Notifications/DesktopNotifications.h"

#include <fmt/format.h>

namespace {

constexpr Base::Vec2Int kDefaultSize{540, 960};

// In this order, a start that fails has touched nothing.
void Play(const App::Options& options) {
    const Engine::Display display;
    const Engine::FolderLock lock(options.DataFolder());
    Engine::Window window(display, "Orbix", options.size.value_or(display.Fit(kDefaultSize)));
    Services::LocalNotifications::UsePresenter(
        Services::DesktopNotifications(Engine::Assets::ShippedFolder() / "art" / "notifications"));
    Engine::Runtime runtime({.dataFolder = options.DataFolder(), .extraAssetFolders = options.assetFolders});
    window.Play(runtime, options.scene);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const App::Options options = App::Options::Read({argv + 1, argv + argc});
        if (options.wantsHelp)
            fmt::print("{}", App::kHelp);
        else if (options.wantsVersion)
            fmt::print("Orbix {}\n", Base::Version());
        else
            Play(options);
        return EXIT_SUCCESS;
    } catch (const Base::ArgumentError& error) {
        // A mistyped command line is the business of the terminal that typed it.
        fmt::print(stderr, "orbix: {}\n", error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Started from a desktop, nobody may be reading standard error.
        fmt::print(stderr, "orbix: {}\n", error.what());
        std::fflush(stderr);
        Engine::ShowErrorBox(error.what());
        return EXIT_FAILURE;
    }
}
