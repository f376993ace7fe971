/*
 * Shows a badge where an egg was collected, with the pet's name, its rarity's gradient and its
 * icon. Init has to run before the first egg is collected, since it supplies the pet data and the
 * camera that the handler uses unchecked. There is one badge, so a further egg overwrites the
 * text, image and position of the one before.
 */
#include "Game/UI/Hud/UIEggCollected.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/TextGradient.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Meta/Rewards/MetaRewardAtlasSprites.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameDataContainer.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/Collectibles/Egg.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

REGISTER(UIEggCollected)

void UIEggCollected::Init() {
    petGameDataContainer = DesignData().GetPetGameDataContainer();
    gameCamera = Engine::Scene::FindFirst<CameraBehaviour>()->GameCamera();
}

void UIEggCollected::OnEnable() {
    CollectibleItem::onCollectibleCollected.Add(this, &UIEggCollected::OnCollectibleCollected);
}

void UIEggCollected::OnDisable() {
    CollectibleItem::onCollectibleCollected.RemoveAll(this);
}

void UIEggCollected::OnCollectibleCollected(CollectibleItem& item) {
    // The event reports collectibles of other kinds too; for those the cast gives null, and an egg
    // without pet data is passed over as well.
    const auto* egg = dynamic_cast<const Egg*>(&item);
    if (!egg || !egg->GetPetData())
        return;
    const int petID = egg->GetPetData()->ID();
    const PetGameData& pet = *petGameDataContainer->GetPetGameData(petID);
    eggText->SetText(pet.PetName());
    eggText->gradient = UIParameters::Instance()->StyleOf(pet.rarity).textGradient;
    eggImage->SetSprite(eggsAtlas->GetPetDataEggIconWithID(petID));

    Display(
        Hollowpine::EnhancedUI::WorldToAnchoredPosition(*gameCamera, egg->Center()->Position(), *rootRectTransform));
}

void UIEggCollected::Display(Base::Vec2 anchoredPosition) {
    // Moved before the animation starts, so the badge does not begin at the previous egg's place.
    rectTransform->SetAnchoredPosition(anchoredPosition);
    Display();
}

void UIEggCollected::Display() {
    animator->Play("Display");
}

}  // namespace Game
