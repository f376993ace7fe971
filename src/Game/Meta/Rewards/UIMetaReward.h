#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Meta/Rewards/MetaReward.h"

namespace Game {

class MetaRewardAtlasSprites;
class PetFrameAtlasSprites;

// One reward as a tile: its icon and amount in the reward's colour, over a glow of that colour. A pet's unlock shows
// the pet in its rarity's frame, and a tap on it asks for the pet's details. Mails and the calendar fill their slots
// with these.
class UIMetaReward : public Engine::Behaviour {
public:
    static inline Base::Event<Base::Ref<PetData>> onPetButtonClicked;

    void Init(const MetaReward& value, bool isLargeReward);
    void SetButtonInteractable(bool interactable);
    void OnPetButtonClicked();

    const MetaReward& Reward() const { return reward; }

private:
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Image> petFrameBackground;
    Engine::Ref<Engine::SceneObject> rewardAmountFrame;
    Engine::Ref<Engine::Label> rewardAmount;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> petArtButton;
    Engine::Ref<Engine::Image> glow;
    Engine::Ref<MetaRewardAtlasSprites> metaRewardAtlas;
    Engine::Ref<PetFrameAtlasSprites> petAtlas;

    MetaReward reward;

    DESCRIBE(UIMetaReward, Engine::Behaviour, rewardImage, petFrameBackground, rewardAmountFrame, rewardAmount,
             canvasGroup, petArtButton, glow, metaRewardAtlas, petAtlas)
};

}  // namespace Game
