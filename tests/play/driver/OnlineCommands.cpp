#include "Base/Errors.h"
#include "Engine/Assets/AssetStore.h"
#include "Server/Service.h"
#include "Services/Backend/ServiceHost.h"
#include "Services/Faults/Faults.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

// `fault /platform/ delay 4`: see Services/Faults/Faults.h.
void SetFault(Driver&, Arguments& arguments) {
    std::string name(arguments.Word());
    Services::Faults::Set(std::move(name), Services::Faults::Parse(arguments.Rest()));
}

// `publish news {"data": {"promo": "42"}}`: the game's own service sends a push message to the topic's followers.
void Publish(Driver&, Arguments& arguments) {
    std::string topic(arguments.Word());
    Server::Service* service = Services::ServiceHost::OwnService();
    if (!service)
        throw Base::ArgumentError("The game uses another service, which publishes by itself.");
    service->Publish(topic, std::string(arguments.Rest()));
}

// `server-content data/loot-event`: the game's own server publishes the content of that folder under tests/ (its
// `server/`) in place of the shipped one. It stands ahead of the first command, since the server starts with the game.
void UseServerContent(Driver&, Arguments& arguments) {
    const std::filesystem::path tests = ORBIX_TESTS_DIR;
    Engine::AssetStore::Open({tests / arguments.Word(), tests / "assets"});
}

// `expect logged AppPlatform Init Timed Out`: a line of this process's log holds the text.
bool HasLogged(Driver& driver, Arguments& arguments) {
    return driver.HasLogged(arguments.Rest());
}

// `expect logged-once The disk is full`: exactly one line of this process's log holds the text.
bool HasLoggedOnce(Driver& driver, Arguments& arguments) {
    return driver.TimesLogged(arguments.Rest()) == 1;
}

AT_STARTUP(AddCommand("fault", SetFault));
AT_STARTUP(AddCommand("publish", Publish));
AT_STARTUP(AddCommand("server-content", UseServerContent));
AT_STARTUP(AddCondition("logged", HasLogged));
AT_STARTUP(AddCondition("logged-once", HasLoggedOnce));

}  // namespace
}  // namespace Play
