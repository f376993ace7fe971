#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Opens addresses and folders outside the game.
namespace Engine::Browser {

// Takes http, https and mailto only. Returns whether the address was handed over.
bool Open(const std::string& address);
// Shows a folder in the desktop's file manager. Takes an absolute path to a folder that exists. Returns whether it
// was handed over.
bool OpenFolder(const std::filesystem::path& folder);

// Until there is an opener, an address or folder is only logged: tests and play scripts start no browser.
using Opener = std::function<bool(const std::string& address)>;
void SetOpener(Opener opener);

// Gives the address or the folder to xdg-open as its one argument, with no shell between.
bool OpenOnDesktop(const std::string& address);

}  // namespace Engine::Browser
