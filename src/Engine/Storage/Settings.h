#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What the owner of an installation may set: keys and addresses, in a JSON object that the game only ever reads.
// Unlike the preferences they survive a wipe. They may be secrets, so never log one.
namespace Engine::Settings {

// The file is optional. Open it before any other thread asks for a setting.
void Open(const std::filesystem::path& file);
void Close();

// Every setting is a text. One of another kind is an error in the log when the file is opened, and reads as unset.
std::string Get(std::string_view name, std::string_view fallback = {});

}  // namespace Engine::Settings
