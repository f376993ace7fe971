#include "App/Play.h"

#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Host/FolderLock.h"
#include "Engine/Host/Window.h"
#include "Engine/Runtime.h"
#include "Services/Notifications/DesktopNotifications.h"

namespace App {

namespace {

constexpr Base::Vec2Int kDefaultSize{540, 960};

}  // namespace

// In this order, a start that fails has touched nothing.
void Play(const Options& options) {
    Base::Log::SetVerbose(options.isVerbose);
    const Engine::Display display;
    const Engine::FolderLock lock(options.DataFolder());
    // The icon stands where desktops look for it, beside the assets, in the build tree as in an installation.
    const std::filesystem::path share = Engine::Assets::ShippedFolder().parent_path();
    Engine::Window window(display, {.title = "Orbix",
                                    .icon = share / "icons/hicolor/128x128/apps" / ORBIX_DESKTOP_ID ".png",
                                    .size = options.size.value_or(display.Fit(kDefaultSize)),
                                    .isSizeGiven = options.size.has_value(),
                                    .isFullscreen = options.isFullscreen});
    Services::LocalNotifications::UsePresenter(
        Services::DesktopNotifications(Engine::Assets::ShippedFolder() / "art" / "notifications"));
    Engine::Runtime runtime({.dataFolder = options.DataFolder(),
                             .stateFolder = options.StateFolder(),
                             .cacheFolder = options.CacheFolder(),
                             .extraAssetFolders = options.assetFolders,
                             .now = options.now});
    window.Play(runtime, options.scene);
}

}  // namespace App
