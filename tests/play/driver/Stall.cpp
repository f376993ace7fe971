#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace {

// Sells nothing, at the price of the diamond button that it stands on.
class Stall : public Engine::Behaviour {
    void Arm() {
        Game::DiamondPayment::Of(*this).Arm(Owner().Get<Game::UI_HCButton>()->Price(), [](int price) {
            Game::PlayerData::Instance()->SpendDiamonds(price, "Stall");
        });
    }

    DESCRIBE(Stall, Engine::Behaviour, Arm)
};

// For a scene without the splash, which is what loads it in the game.
class DesignDataLoader : public Engine::Behaviour {
    void Start() override { StartRoutine(Game::OnlineServiceInterface::Instance()->InitializeGameDataService()); }
};

REGISTER(Stall)
REGISTER(DesignDataLoader)

}  // namespace
