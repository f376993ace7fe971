/*
 * Fills a card with a pet's identity, level and egg gauge, and animates the eggs that a reward
 * adds. ShowReward sets the starting state from a snapshot, StartFill runs the count, and EndFill
 * settles the final numbers. All three work on the base count, the eggs to add and the price that
 * ShowGauge stores, so a fill makes sense only after it. ShowPet takes the same path with nothing
 * to add.
 */
#include "Game/Pets/Reveal/PetRewardCard.h"

#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Pets/Reveal/RevealSteps.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {
namespace {

using QZR::Localization;

std::string LevelText(int level) {
    return Base::Replace(Localization::Localize("reveal_level"), "%level%", std::to_string(level));
}

}  // namespace

REGISTER(PetRewardCard)

void PetRewardCard::OnEnable() {
    InfoButton::onInfoButtonClicked.Add(this, &PetRewardCard::OnInfoButtonClicked);
}

void PetRewardCard::OnDisable() {
    InfoButton::onInfoButtonClicked.RemoveAll(this);
}

// The event is shared by all info buttons, so the address is compared to answer this card's own
// button alone.
void PetRewardCard::OnInfoButtonClicked(InfoButton& button) {
    if (&button == boostedLevelInfoButton.Get())
        InfoPanel::Instance()->SetText(Localization::Localize("reveal_boosted_info"), Engine::Label::Align::Center);
}

void PetRewardCard::ShowReward(const EggReward& reward, PetData::Snapshot& snapshot) {
    int adding = reward.eggCount;
    // Level 0 is a locked pet, and one egg goes to the unlock: 5 eggs leave 4 for the gauge. The
    // snapshot is changed in place before Price() is asked, and a second call with it would no
    // longer take an egg off.
    if (snapshot.level == 0) {
        snapshot.level = 1;
        --adding;
    }
    ShowIdentity(*snapshot.petData);
    UpdateLevelAndFireRate(*snapshot.petData, snapshot.level);
    ShowGauge(snapshot.eggCount, snapshot.Price(), std::max(adding, 0));
}

void PetRewardCard::ShowPet(const PetData& pet) {
    ShowIdentity(pet);
    UpdateLevelAndFireRate(pet, pet.Level());
    ShowGauge(pet.EggCount(), pet.GetEggPriceToLevelUp(), 0);
    // Replaces the colour that ShowGauge chose from the egg count alone.
    gaugeFillImage->color = pet.CanLevelUp() ? readyColor : fillingColor;
}

void PetRewardCard::ShowIdentity(const PetData& pet) {
    petName->SetText(Reveal::FullName(pet));
    eggImage->SetSprite(pet.EggIcon());
    Reveal::ShowRarityFrame(petRarityFrames, pet.GetRarity());
}

void PetRewardCard::UpdateLevelAndFireRate(const PetData& pet, int level) {
    petLevel->SetText(LevelText(level));
    petLevel->color = pet.IsBoosted() ? readyColor : Base::kWhite;
    boostedPetLevel->Owner().SetActive(pet.IsUnlocked() && pet.IsBoosted());
    boostedPetLevel->SetText(
        fmt::format("({}) {}", Localization::Localize("reveal_boosted"), LevelText(pet.EffectiveLevel())));
    boostedLevelInfoButton->Owner().SetActive(pet.IsBoosted());
}

void PetRewardCard::ShowGauge(int eggs, int eggPrice, int adding) {
    // A running fill reads the fields replaced below, so it is stopped first.
    StopFill();
    baseEggCount = eggs;
    price = eggPrice;
    eggsToAdd = adding;
    gaugeFillImage->GetRectTransform().SetAnchorMax({ShareOfPrice(eggs), 1});
    gaugeFillImage->color = eggs >= price ? readyColor : fillingColor;
    gaugeFillPlusRect->Owner().SetActive(adding > 0);
    eggCountPlus->Owner().SetActive(adding > 0);
    ShowAdded(0, 0);
}

float PetRewardCard::ShareOfPrice(int eggs) const {
    // Capped at 1, so 30 eggs at a price of 20 just fill the bar. A price of 0 or less counts as
    // full, which also avoids dividing by zero.
    return price > 0 ? std::min(static_cast<float>(eggs) / static_cast<float>(price), 1.0f) : 1;
}

void PetRewardCard::ShowAdded(int added, float progress) {
    eggCount->SetText(fmt::format("{}/{}", baseEggCount + added, price));
    eggCountPlus->SetText(fmt::format("+{}", added));
    // With 5 eggs, 10 to add and a price of 20, a progress of 0.5 puts the edge halfway between
    // 0.25 and 0.75.
    const float edge = Base::Lerp(ShareOfPrice(baseEggCount), ShareOfPrice(baseEggCount + eggsToAdd), progress);
    gaugeFillPlusRect->SetAnchorMax({edge, 1});
}

void PetRewardCard::StartFill(float delay) {
    RestartRoutine(filling, PlayGaugeFillAnim(delay));
}

Engine::Routine PetRewardCard::PlayGaugeFillAnim(float delay) {
    co_await Seconds(delay);
    for (float t = 0; t < FillDuration();) {
        t += Engine::Time::Delta();
        const float progress = eggCountAnimCurve.Evaluate(t);
        ShowAdded(Base::RoundToInt(progress * static_cast<float>(eggsToAdd)), progress);
        co_await NextFrame();
    }
}

bool PetRewardCard::EndFill() {
    StopFill();
    ShowAdded(eggsToAdd, 1);
    gaugeFillImage->color = ReachesPrice() ? readyColor : fillingColor;
    // A gauge that was full beforehand doesn't count: at a price of 20, 15 + 5 gives true, 20 + 5
    // gives false.
    const bool hasFilled = baseEggCount < price && ReachesPrice();
    if (hasFilled)
        burstFVXEggGauge->Play();
    return hasFilled;
}

}  // namespace Game
