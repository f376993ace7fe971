/*
 * Lets the player put a waiting pet in the place of one in the deck. EnableSwitchStatus remembers
 * the pet, covers the inventory and scrolls to the deck; a click on a deck frame then swaps the
 * two, and DisableSwitchStatus undoes it all.
 */
#include "Game/UI/Pets/Page_Pets.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"

namespace Game {

void Page_Pets::OnPopupPetSwitch(PetData& pet) {
    // Comes first, because DisplayLayout ends any switch under way.
    DisplayLayout(false);
    EnableSwitchStatus(pet);
}

void Page_Pets::EnableSwitchStatus(PetData& pet) {
    constexpr float kScrollSeconds = 0.25f;
    if (switchStatus)
        return;
    // Raising the pages comes first, as leaving another page would end the switch.
    if (!bottomBarSlot->Selected())
        bottomBarSlot->Click();
    // A switch that ended this very frame has a routine pending that would clear
    // switchStatusDelayed under the new one.
    switchDelay.Stop();
    switchPetFrame->SetPetData(pet, UIPetFrame_V2::EggGaugeDisplay::Full);
    switchPet = pet;
    switchStatus = true;
    switchStatusDelayed = true;
    switchStatusOverlay->SetActive(true);
    petsInventoryLayout->SetActive(false);
    Engine::Tweens::ScrollVertical(*mainScrollRect, 1, kScrollSeconds);
    onSwitchStatusChanged.Raise(true);
}

void Page_Pets::DisableSwitchStatus() {
    if (!switchStatus)
        return;
    // The state is cleared before anything is refreshed or raised, so listeners that ask
    // SwitchStatus() get the new answer.
    switchPet = {};
    switchStatus = false;
    switchStatusOverlay->SetActive(false);
    petsInventoryLayout->SetActive(true);
    RefreshPetsInventory();
    for (const auto& frame : petFrames) {
        // The wobble stops at whatever angle and size it had reached.
        frame->Owner().SetLocalEulerAngles(Base::Vec3(0));
        frame->Owner().SetLocalScale(Base::Vec3(1));
    }
    onSwitchStatusChanged.Raise(false);
    RestartRoutine(switchDelay, ClearSwitchStatusDelayed());
}

Engine::Routine Page_Pets::ClearSwitchStatusDelayed() {
    co_await NextFrame();
    switchStatusDelayed = false;
}

void Page_Pets::OnDeckPetFrameClicked(PetData& clicked) {
    if (!switchStatus)
        return;
    // Adding the pet can end the switch through OnPetAddedToDeck, which clears switchPet, so it is
    // held here. The removal comes first to free the place.
    const Base::Ref<PetData> waiting = switchPet;
    clicked.RemoveFromDeck();
    waiting->AddToDeck();
    DisableSwitchStatus();
}

void Page_Pets::WobbleDeckFrames() {
    const auto time = static_cast<float>(Engine::Time::Elapsed());
    const float angle = std::cos(time * switchStatusRotationSpeed) * switchStatusWobbleStrength;
    // With a strength of 0.1 the size swings between 0.9 and 1.1.
    const float scale = 1 + std::cos(time * switchStatusScaleSpeed) * switchStatusScaleStrength;
    for (int slot = 0; slot < std::ssize(petFrames); ++slot) {
        if (!PlayerData::Instance()->PetSlotIsUnlocked(slot))
            continue;
        petFrames[slot]->Owner().SetLocalEulerAngles({0, 0, angle});
        petFrames[slot]->Owner().SetLocalScale(Base::Vec3(scale));
    }
}

}  // namespace Game
