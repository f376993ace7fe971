/*
 * Turns the command line into an Options value and works out from it which folders the game writes
 * to. Read fills in the fields and throws on what it cannot accept. The three folder methods share
 * one order: the folder named with --data-dir, then the matching XDG variable, then a fixed path
 * under HOME, and an ArgumentError when none of these serves. The environment is read at each
 * call, not while parsing.
 */
#include "App/Options.h"

#include "Base/CommandLine.h"
#include "Base/Errors.h"
#include "Engine/Input/Screen.h"

namespace App {

namespace {

// A relative path in one of these variables counts as none.
std::optional<std::filesystem::path> FolderIn(const char* variable) {
    // The first character settles it: an empty value has its terminator there, so it counts as
    // unset too.
    const char* value = std::getenv(variable);
    return value && *value == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

}  // namespace

Options Options::Read(std::span<char*> arguments) {
    Options options;
    Base::CommandLine line(arguments);
    while (line.Next()) {
        // A relative folder is tied to the working directory of this moment. A repeated option
        // keeps its last value, except --assets, which gathers folders in the order given.
        if (line.Is("--data-dir"))
            options.dataFolder = std::filesystem::absolute(line.Value());
        else if (line.Is("--size"))
            options.size = Engine::Screen::ParseSize(line.Value());
        else if (line.Is("--scene"))
            options.scene = line.Value();
        else if (line.Is("--assets"))
            options.assetFolders.push_back(std::filesystem::absolute(line.Value()));
        else if (line.Is("--fullscreen"))
            options.isFullscreen = true;
        else if (line.Is("--verbose"))
            options.isVerbose = true;
        else if (line.Is("--help"))
            options.wantsHelp = true;
        else if (line.Is("--version"))
            options.wantsVersion = true;
        else
            line.RefuseOption();
    }
    // This holds even beside --help, so "--help extra" is refused and not answered with the help
    // text.
    if (!line.Operands().empty())
        throw Base::ArgumentError("The game takes no operand, and was given {}. Try --help.", line.Operands().front());
    return options;
}

std::filesystem::path Options::DataFolder() const {
    // A named folder is used as it stands, with no "orbix" added below it.
    if (dataFolder)
        return *dataFolder;
    // With XDG_DATA_HOME=data and HOME=/home/p, the relative value is passed over and the result
    // is /home/p/.local/share/orbix.
    if (const auto data = FolderIn("XDG_DATA_HOME"))
        return *data / "orbix";
    if (const auto home = FolderIn("HOME"))
        return *home / ".local/share/orbix";
    throw Base::ArgumentError("Neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir.");
}

std::filesystem::path Options::StateFolder() const {
    if (dataFolder)
        return *dataFolder;
    if (const auto state = FolderIn("XDG_STATE_HOME"))
        return *state / "orbix";
    if (const auto home = FolderIn("HOME"))
        return *home / ".local/state/orbix";
    throw Base::ArgumentError("Neither XDG_STATE_HOME nor HOME is set: name a folder with --data-dir.");
}

std::filesystem::path Options::CacheFolder() const {
    if (dataFolder)
        return *dataFolder;
    if (const auto cache = FolderIn("XDG_CACHE_HOME"))
        return *cache / "orbix";
    if (const auto home = FolderIn("HOME"))
        return *home / ".cache/orbix";
    throw Base::ArgumentError("Neither XDG_CACHE_HOME nor HOME is set: name a folder with --data-dir.");
}

}  // namespace App
