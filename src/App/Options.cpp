#include "App/Options.h"

#include "Base/Errors.h"
#include "Engine/Input/Screen.h"

namespace App {

namespace {

// A relative path in one of these variables counts as none.
std::optional<std::filesystem::path> FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

}  // namespace

Options Options::Read(std::span<char*> arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view option = arguments[index];
        const auto value = [&]() -> std::string_view {
            if (++index == arguments.size() || *arguments[index] == '\0')
                throw Base::ArgumentError("{} needs a value.", option);
            return arguments[index];
        };
        if (option == "--data-dir")
            options.dataFolder = std::filesystem::absolute(value());
        else if (option == "--size")
            options.size = Engine::Screen::ParseSize(value());
        else if (option == "--scene")
            options.scene = value();
        else if (option == "--assets")
            options.assetFolders.push_back(std::filesystem::absolute(value()));
        else if (option == "--help")
            options.wantsHelp = true;
        else if (option == "--version")
            options.wantsVersion = true;
        else
            throw Base::ArgumentError("There is no option {}. Try --help.", option);
    }
    return options;
}

std::filesystem::path Options::DataFolder() const {
    if (dataFolder)
        return *dataFolder;
    if (const auto data = FolderIn("XDG_DATA_HOME"))
        return *data / "orbix";
    if (const auto home = FolderIn("HOME"))
        return *home / ".local/share/orbix";
    throw Base::ArgumentError("Neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir.");
}

}  // namespace App
