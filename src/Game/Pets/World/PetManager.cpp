/*
 * Keeps a list of pet controllers in step with the player's deck, driven mostly by the events that
 * Initialize() subscribes to. The first load fills the list through AddPet(); after that, deck
 * events add, refill or destroy single entries. Time travel and a deleted profile empty the
 * controllers with ClearPets() but leave them in the list, where RestorePets() can refill them.
 * The lock count is pushed to the controllers and also kept here, for those that are made later.
 */
#include "Game/Pets/World/PetManager.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetController.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {

REGISTER(PetManager)

void PetManager::Initialize() {
    // Must be loaded before a pet is added, since AddPet() instantiates it.
    controllerTemplate = Engine::Assets::Load<Engine::Template>("PetController");
    subscriptions.Add(GameManager::onGameLoaded, this, &PetManager::OnGameLoaded);
    subscriptions.Add(GameManager::onTimeTravelStarted, this, &PetManager::ClearPets);
    subscriptions.Add(GameManager::onTimeTravel, this, &PetManager::RestorePets);
    subscriptions.Add(PetData::onPetAddedToDeck, this, &PetManager::OnPetAddedToDeck);
    subscriptions.Add(PetData::onPetRemovedFromDeck, this, &PetManager::OnPetRemovedFromDeck);
    subscriptions.Add(PlayerData::onPlayerDataDeleted, this, &PetManager::ClearPets);
    subscriptions.Add(FTUE::onFTUEComplete, this, &PetManager::OnFTUEComplete);
    subscriptions.Add(Popup_TierSkip::onTierSkipPopupClosed, this,
                      [this](int, const Base::BigInteger&) { RestorePets(); });
    subscriptions.Add(TimeSkipManager::onStateChanged, this, &PetManager::OnTimeSkipStateChanged);
    subscriptions.Add(PowerUpsManager::onPowerUpInUse, this, [this](PowerUp& powerUp) {
        if (powerUp.ID() == PowerUpID::FireAtWill)
            ShowFireBubbles(true);
    });
    subscriptions.Add(PowerUpsManager::onPowerUpEndUse, this, [this](PowerUp& powerUp) {
        if (powerUp.ID() == PowerUpID::FireAtWill)
            ShowFireBubbles(false);
    });
}

void PetManager::ShowFireBubbles(bool shown) const {
    for (const auto& pet : _pets) {
        if (!pet)
            continue;
        if (shown)
            pet->EnableFireBubbleVFX();
        else
            pet->DisableFireBubbleVFX();
    }
}

void PetManager::OnGameLoaded() {
    // std::exchange sets the flag and hands back its old value, so a second load event does not
    // add a second set of controllers.
    if (std::exchange(_gameLoaded, true))
        return;
    const PlayerData& player = *PlayerData::Instance();
    for (int slot = 0; slot < player.GetPetDeckNbSlots(); ++slot)
        AddPet(slot);
    // A game loaded during a time travel still builds its controllers and then empties them, so
    // that RestorePets() has something to refill.
    if (player.IsTimeTravel())
        ClearPets();
}

Base::Ref<PetController> PetManager::AddPet(int deckIndex) {
    // A slot whose pet ID has no data gets no controller. The list can therefore be shorter than
    // the deck, and a position in it is not a slot number.
    if (!PetsList::Instance()->GetPetDataByID(PlayerData::Instance()->GetPetIDAtDeckSlot(deckIndex)))
        return {};
    auto& controller = controllerTemplate->Instantiate<PetController>(Owner());
    controller.Init(deckIndex);
    // Locks counted before this pet came must reach it too.
    controller.SetGameplayLocks(_gameplayLocks);
    return _pets.emplace_back(controller);
}

Base::Ref<PetController> PetManager::GetPetByDeckIndex(int deckIndex) const {
    const auto found = std::ranges::find_if(_pets, [&](const auto& each) { return each->DeckIndex() == deckIndex; });
    return found != _pets.end() ? *found : nullptr;
}

Base::Ref<PetController> PetManager::GetPetControllerWithPetData(const PetData& pet) const {
    // Compares addresses, so another PetData object with equal contents is no match.
    const auto found = std::ranges::find_if(_pets, [&](const auto& each) { return each->GetPetData() == &pet; });
    return found != _pets.end() ? *found : nullptr;
}

void PetManager::UpdatePetRotationAndDataByDeckIndex(PetController& controller) const {
    controller.TakePetFromDeck();
    controller.SetGameplayLocks(_gameplayLocks);
}

// A pet that joins the deck while the game loads gets its controller with the others.
void PetManager::OnPetAddedToDeck(PetData& pet, int slot) {
    // A slot that already has a controller keeps it and only changes its pet.
    if (const auto controller = GetPetByDeckIndex(slot))
        controller->SetPetData(pet);
    else if (_gameLoaded)
        AddPet(slot);
    // A power-up already in use raised its event before this pet arrived, so the bubbles are
    // switched on again for the whole list.
    if (GameManager::Instance()->PetsFireAtWillEnabled())
        ShowFireBubbles(true);
}

void PetManager::OnPetRemovedFromDeck(PetData& /*pet*/, int slot) {
    if (const auto controller = GetPetByDeckIndex(slot)) {
        // The local reference still holds the controller after the erase, so its owner can be
        // reached and destroyed.
        std::erase(_pets, controller);
        controller->Owner().Destroy();
    }
}

void PetManager::ClearPets() {
    for (const auto& controller : _pets)
        controller->SetPetData({});
}

void PetManager::OnTimeSkipStateChanged(TimeSkipManager::TimeSkipState old, TimeSkipManager::TimeSkipState state) {
    using State = TimeSkipManager::TimeSkipState;
    // The pets hold still while the clock covers the world.
    int locks = _gameplayLocks;
    // From a count of 0, entering Animation gives 1, and FadingOut straight after it gives 0
    // again. FadingOut reached from another state changes nothing.
    if (state == State::FadingOut && old == State::Animation)
        --locks;
    else if (state == State::Animation)
        ++locks;
    SetGameplayLocks(locks);
}

void PetManager::RestorePets() {
    for (const auto& controller : _pets)
        UpdatePetRotationAndDataByDeckIndex(*controller);
}

void PetManager::SetGameplayLocks(int locks) {
    _gameplayLocks = locks;
    for (const auto& controller : _pets)
        controller->SetGameplayLocks(locks);
}

}  // namespace Game
