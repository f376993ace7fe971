/*
 * Remembers the pet so that a language change can redraw its number; one that comes before any pet
 * is set draws nothing. Draw always starts with the upgrade layout hidden.
 */
#include "Game/UI/Pets/APetStatViewController.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pets/PetStatView.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(APetStatViewController)

void APetStatViewController::SetPetData(Base::Ref<PetData> pet) {
    _petData = pet;
    Redraw();
}

void APetStatViewController::Redraw() {
    if (!_petData)
        return;
    PetStatView& view = *Owner().Get<PetStatView>();
    view.DeactivateUpgradeLayout();
    Draw(*_petData, view);
}

}  // namespace Game
