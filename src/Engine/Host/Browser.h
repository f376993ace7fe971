#pragma once

#include <functional>
#include <string>

// Opens addresses outside the game.
namespace Engine::Browser {

// Takes http, https and mailto only. Returns whether the address was handed over.
bool Open(const std::string& address);

// Until there is an opener, an address is only logged: tests and play scripts start no browser.
using Opener = std::function<bool(const std::string& address)>;
void SetOpener(Opener opener);

// Gives the address to xdg-open as its one argument, with no shell between.
bool OpenOnDesktop(const std::string& address);

}  // namespace Engine::Browser
