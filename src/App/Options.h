#pragma once

#include "Base/Geometry.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace App {

inline constexpr std::string_view kHelp = R"(Usage: orbix [OPTION]...

  --data-dir DIR  keep saves and settings in DIR (default: $XDG_DATA_HOME/orbix)
  --size WxH      the size of the window (default: 540x960)
  --scene NAME    start in another scene than Main
  --assets DIR    look for assets in DIR first
  --help          show this text
  --version       show the version
)";

// What the command line asks for.
struct Options {
    // Throws, with a line for the player, on what it does not understand.
    static Options Read(std::span<char*> arguments);

    std::filesystem::path DataFolder() const;

    std::optional<std::filesystem::path> dataFolder;
    std::optional<Base::Vec2Int> size;
    std::string scene = "Main";
    std::vector<std::filesystem::path> assetFolders;
    bool wantsHelp = false;
    bool wantsVersion = false;
};

}  // namespace App
