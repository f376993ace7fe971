/*
 * Replays the eggs of a reward on a pet's card, from the snapshot taken before it. EggGaugeAnim
 * works out the final level, waits, and then feeds ShowFill a single number that covers levels and
 * gauge alike. ShowFill detects each change of level and celebrates it. EndEggGaugeAnim closes the
 * replay, whether it ran out or was cut short, and hands the gauge back to the real data.
 */
#include "Game/Pets/Reveal/UIPetFrameReward.h"

#include "Base/Maths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(UIPetFrameReward)

void UIPetFrameReward::PlayEggGaugeAnim(int rewardAmount, float delay) {
    if (petData)
        Hollowpine::StopAndStartCoroutine(this, replay, EggGaugeAnim(rewardAmount, delay));
}

int UIPetFrameReward::PriceFrom(int level) const {
    // At least 1, since a price of 0 would keep the level loop from ending and divide by zero in
    // the fill.
    return std::max(PetsList::Instance()->GetEggPriceToLevelUpFromLevel(*petData, level), 1);
}

Engine::Routine UIPetFrameReward::EggGaugeAnim(int rewardAmount, float delay) {
    eggsRewardAmount->SetText(fmt::format("x{}", rewardAmount));
    int endEggCount = snapshot.eggCount + rewardAmount;
    animLevel = snapshot.level;
    // Spends the eggs level by level. From level 3 with 5 eggs, a reward of 21 makes 26; prices of
    // 10 and 12 leave level 5 with 4 eggs. This is done before the delay, so that a replay cut
    // short while waiting already knows its final level.
    for (endLevel = snapshot.level; endEggCount >= PriceFrom(endLevel); ++endLevel)
        endEggCount -= PriceFrom(endLevel);
    co_await Seconds(delay);

    Show();
    // Levels gained plus the share of the next one. In that example, with a price of 16 at level
    // 5, the fill runs from 5/10 = 0.5 to 2 + 4/16 = 2.25.
    const auto fillAt = [this](int level, int eggs) {
        return static_cast<float>(level - snapshot.level) +
               static_cast<float>(eggs) / static_cast<float>(PriceFrom(level));
    };
    const float startFill = fillAt(snapshot.level, snapshot.eggCount);
    const float maxFill = fillAt(endLevel, endEggCount);
    for (float t = 0; t < eggGaugeFillCurve.Duration();) {
        t += Engine::Time::Delta();
        ShowFill(Base::Lerp(startFill, maxFill, eggGaugeFillCurve.Evaluate(t)));
        co_await NextFrame();
    }
    EndEggGaugeAnim();
}

// The whole part of `fill` counts the levels gained.
void UIPetFrameReward::ShowFill(float fill) {
    const int gained = static_cast<int>(fill);
    const float share = fill - static_cast<float>(gained);
    const int level = snapshot.level + gained;
    const int price = PriceFrom(level);
    SetEggCount(fmt::format("{} / {}", static_cast<int>(share * static_cast<float>(price)), price));
    SetEggGaugeFill(share);
    // Stores the new level and compares the old one in one go, so the effects below play once for
    // a level, not on every frame. A frame that crosses two levels celebrates once.
    if (std::exchange(animLevel, level) == level)
        return;
    RefreshLevelUpText(level);
    PlayLevelUpVFX();
    levelUpAnimator->SetTrigger("bump");
    onUIPetFrameRewardLevelUp.Raise();
}

void UIPetFrameReward::EndEggGaugeAnim() {
    // With no replay there is nothing to end, so a second call does nothing.
    if (!replay)
        return;
    Hollowpine::DestroyCoroutine(this, replay);
    // Levels that the replay had not yet reached share one burst.
    if (endLevel != animLevel)
        PlayLevelUpVFX();
    if (endLevel != snapshot.level)
        RefreshLevelUpText(endLevel);
    UpdateEggGauge();
}

void UIPetFrameReward::RefreshLevelUpText(int level) {
    petLevel->SetText(
        fmt::format("Lv. {} <sprite name=\"Arrow_Right\"> <color=yellow>{}</color>", snapshot.level, level));
}

void UIPetFrameReward::Show() {
    // Raised only on the change from hidden to visible, however often Show is called.
    if (!std::exchange(isVisible, true))
        onUIPetFrameRewardShow.Raise();
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
    UpdateRarityVFX();
}

void UIPetFrameReward::Hide() {
    isVisible = false;
    // A replay left waiting out its delay would call Show and bring the card back.
    Hollowpine::DestroyCoroutine(this, replay);
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    ClearRaritySparkles();
}

}  // namespace Game
