#include "App/Play.h"

#include "Base/FolderLock.h"
#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Host/Window.h"
#include "Engine/Runtime.h"
#include "Services/Notifications/DesktopNotifications.h"

#include <cstdlib>

namespace App {

namespace {

constexpr Base::Vec2Int kDefaultSize{540, 960};

// Mesa keeps the shaders that it compiles in the home folder's cache. A data folder named on the command line is to
// hold all that the game writes, so they go there too, unless the player has chosen a place for them.
void KeepShaderCacheIn(const std::filesystem::path& folder) {
    if (!std::getenv("MESA_SHADER_CACHE_DIR") && !std::getenv("MESA_GLSL_CACHE_DIR"))
        setenv("MESA_SHADER_CACHE_DIR", folder.c_str(), 1);
}

}  // namespace

// In this order, a start that fails has touched nothing, and the display is opened before any thread starts.
void Play(const Options& options) {
    Base::Log::SetVerbose(options.isVerbose);
    if (options.dataFolder)
        KeepShaderCacheIn(options.CacheFolder());
    Engine::Display display;
    const Base::FolderLock lock(options.DataFolder(), "game", "data folder");
    // The icon stands where desktops look for it, in the build tree as in an installation.
    const std::filesystem::path icon =
        std::filesystem::canonical("/proc/self/exe").parent_path() / ORBIX_ICON_FROM_PROGRAM;
    Engine::Window window(display, {.title = "Orbix",
                                    .icon = icon.lexically_normal(),
                                    .size = options.size.value_or(display.Fit(kDefaultSize)),
                                    .isSizeGiven = options.size.has_value(),
                                    .isFullscreen = options.isFullscreen});
    Services::LocalNotifications::UsePresenter(
        Services::DesktopNotifications(Engine::Assets::ShippedFolder() / "art" / "notifications"));
    Engine::Runtime runtime({.dataFolder = options.DataFolder(),
                             .stateFolder = options.StateFolder(),
                             .cacheFolder = options.CacheFolder(),
                             .extraAssetFolders = options.assetFolders,
                             .seed = options.seed,
                             .now = options.now});
    window.Play(runtime, options.scene);
}

}  // namespace App
