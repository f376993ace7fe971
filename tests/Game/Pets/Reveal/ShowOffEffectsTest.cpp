/*
 * Opens the unlock flow for pet 0 and, once it idles, reuses that popup's one pet view to show off
 * the first pet of each family. Each round waits for a ribbon, cancels, and expects the ribbons to
 * be gone at once.
 */
#include "Game/Pets/Reveal/ShowOffEffects.h"

#include "Engine/Rendering/Ribbon.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetView.h"
#include "Game/Popups/PopupManager.h"

namespace Game {
namespace {

using ShowOff = ProgramTest;

TEST_F(ShowOff, EveryFamilyFiresOnItsStageAndACancelLeavesNothingBehind) {
    constexpr int kPetsInAFamily = 5;
    Boot();
    auto& popup = PopupManager::Instance()->OpenPopup<Popup_PetUnlockFlow>();
    popup.PlayUnlockFlow({PetsList::Instance()->GetPetDataByID(0)}, true);
    popup.Continue();
    RunUntil([&] { return popup.Status() == Popup_PetUnlockFlow::FlowStatus::ShowingIdle; });
    RunSeconds(2);

    PetView& view = *popup.Owner().GetInChildren<PetView>();
    const auto shotsInFlight = [&] {
        return ShowOffEffects::Of(view)->Owner().GetAllInChildren<Engine::Ribbon>().size();
    };
    for (int family = 0; family < kPetFamilyCount; ++family) {
        SCOPED_TRACE(family);
        // IDs run family by family, five to each, so family 3 is represented by pet 15.
        view.SetPetData(PetsList::Instance()->GetPetDataByID(family * kPetsInAFamily), false);
        view.ShowingOff();
        RunUntil([&] { return shotsInFlight() > 0; });
        // The wait above proves there was something to cancel.
        ShowOffEffects::Of(view)->Cancel(view, true, 1);
        EXPECT_EQ(shotsInFlight(), 0u);
        view.HideProjectileVFX();
    }
}

}  // namespace
}  // namespace Game
