#pragma once

#include "Base/DateTime.h"
#include "Base/Geometry.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace App {

inline constexpr std::string_view kHelp = R"(Usage: orbix [OPTION]...
Plays Orbix, an idle action game, in a window.

  --data-dir DIR  keep saves, settings, logs and screenshots in DIR (by
                  default saves and settings go to $XDG_DATA_HOME/orbix, logs
                  to $XDG_STATE_HOME/orbix, screenshots to
                  $XDG_CACHE_HOME/orbix)
  --size WxH      the size of the window (default: the last one, or 540x960)
  --fullscreen    start full screen (F11 or Alt+Enter toggles it)
  --scene NAME    start in another scene than Main
  --assets DIR    look for assets in DIR first
  --verbose       write every line of the log to standard error, not only the
                  warnings and errors
  --help          show this text
  --version       show the version

A value may also follow an equals sign, as in --size=540x960.

Exit status:
  0  the game quit in order
  1  the game could not start, or stopped on an error
  2  the command line was refused
)";

// The exit statuses that kHelp names.
enum ExitStatus { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

// What the command line asks for.
struct Options {
    // Throws, with a line for the player, on what it does not understand.
    static Options Read(std::span<char*> arguments);

    std::filesystem::path DataFolder() const;
    // Where logs and the analytics stream go: the data folder when one was named.
    std::filesystem::path StateFolder() const;
    // Where screenshots go: the data folder when one was named.
    std::filesystem::path CacheFolder() const;

    std::optional<std::filesystem::path> dataFolder;
    std::optional<Base::Vec2Int> size;
    std::string scene = "Main";
    std::vector<std::filesystem::path> assetFolders;
    // The clock's start, for a benchmark that plays a save made on a given day: the machine's clock otherwise. No
    // option sets it.
    std::optional<Base::DateTime> now;
    // The randomness's seed, for a benchmark that plays the same game each run: a random one otherwise. No option sets
    // it.
    std::optional<uint64_t> seed;
    bool isFullscreen = false;
    bool isVerbose = false;
    bool wantsHelp = false;
    bool wantsVersion = false;
};

}  // namespace App
