#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/Eggs/EggReward.h"

namespace Game {

class InfoButton;

// What is written about a pet that is given eggs: its name, rarity and level, and the gauge that the eggs fill.
class PetRewardCard : public Engine::Behaviour {
public:
    // The pet as it was before. For one that was locked, the first egg counts as the unlock.
    void ShowReward(const EggReward& reward, PetData::Snapshot& snapshot);
    int EggsToAdd() const { return eggsToAdd; }
    bool ReachesPrice() const { return baseEggCount + eggsToAdd >= price; }

    float FillDuration() const { return eggCountAnimCurve.Duration(); }
    void StartFill(float delay);
    void StopFill() { filling.Stop(); }
    // Shows the final counts. True when it is this reward that has filled the gauge.
    bool EndFill();

    // The pet as it is now.
    void ShowPet(const PetData& pet);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInfoButtonClicked(InfoButton& button);

    void ShowIdentity(const PetData& pet);
    void UpdateLevelAndFireRate(const PetData& pet, int level);
    void ShowGauge(int eggs, int eggPrice, int adding);
    void ShowAdded(int added, float progress);
    float ShareOfPrice(int eggs) const;
    Engine::Routine PlayGaugeFillAnim(float delay);

    Engine::Ref<Engine::Label> petName;
    std::vector<Engine::Ref<Engine::SceneObject>> petRarityFrames;
    Engine::Ref<Engine::Label> petLevel;
    Engine::Ref<Engine::Label> boostedPetLevel;
    Engine::Ref<InfoButton> boostedLevelInfoButton;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Image> gaugeFillImage;
    Engine::Ref<Engine::RectTransform> gaugeFillPlusRect;
    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<Engine::Label> eggCountPlus;
    Engine::Ref<Engine::ParticleSystem> burstFVXEggGauge;
    Base::Curve eggCountAnimCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Color fillingColor;
    Base::Color readyColor;

    int baseEggCount = 0;
    int eggsToAdd = 0;
    int price = 0;
    Engine::RoutineHandle filling;

    DESCRIBE(PetRewardCard, Engine::Behaviour, petName, petRarityFrames, petLevel, boostedPetLevel,
             boostedLevelInfoButton, eggImage, gaugeFillImage, gaugeFillPlusRect, eggCount, eggCountPlus,
             burstFVXEggGauge, eggCountAnimCurve, fillingColor, readyColor)
};

}  // namespace Game
