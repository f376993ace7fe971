#pragma once

#include <string>

namespace Server {
class Service;
}

// Where the game backend and the app platform answer (docs/services.md). Unless the setting "serverUrl" names another
// service, such as an orbix-server, the game runs its own on loopback, with its state in the folder "server" of the
// data folder, which no wipe of the game's data touches. It starts on first use and stops when the runtime shuts down.
namespace Services::ServiceHost {

// As "http://127.0.0.1:41234", with no slash at the end. When the game's own service cannot start, that is logged and
// the address is one that nothing answers.
const std::string& Url();
// The game's own service, started if need be, for what only its operator does (publishing a push message). None when
// the game uses another.
Server::Service* OwnService();

}  // namespace Services::ServiceHost
