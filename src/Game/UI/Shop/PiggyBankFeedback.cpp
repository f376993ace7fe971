/*
 * Shows a small piggy bank notice that pops up when eggs are collected and stays up when the bank
 * is ready. Player data events drive its picture, gauge and animation, while the shop page can
 * send gauge values directly. The member animation holds the one running coroutine, so starting a
 * new animation or hiding the notice first ends the previous one.
 */
#include "Game/UI/Shop/PiggyBankFeedback.h"

#include "Base/Maths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(PiggyBankFeedback)

void PiggyBankFeedback::OnEnable() {
    GameManager::onGameLoaded.Add(this, &PiggyBankFeedback::OnGameLoaded);
    PlayerData::onPlayerDataDeleted.Add(this, &PiggyBankFeedback::OnPlayerDataDeleted);
    PlayerData::onPiggyBankEggsCollectedIncreased.Add(this, &PiggyBankFeedback::OnPiggyBankEggsCollectedIncreased);
    PlayerData::onPiggyBankEggsCollectedChanged.Add(this, &PiggyBankFeedback::OnPiggyBankEggsCollectedChanged);
    PlayerData::onPiggyBankLevelChanged.Add(this, &PiggyBankFeedback::OnPiggyBankLevelChanged);
    Page_Shop::onPiggyBankPanelDisplay.Add(this, &PiggyBankFeedback::OnPiggyBankPanelDisplay);
    Page_Shop::onPiggyBankGeugeUpdated.Add(this, &PiggyBankFeedback::OnPiggyBankGeugeUpdated);
}

void PiggyBankFeedback::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::onPiggyBankEggsCollectedIncreased.RemoveAll(this);
    PlayerData::onPiggyBankEggsCollectedChanged.RemoveAll(this);
    PlayerData::onPiggyBankLevelChanged.RemoveAll(this);
    Page_Shop::onPiggyBankPanelDisplay.RemoveAll(this);
    Page_Shop::onPiggyBankGeugeUpdated.RemoveAll(this);
}

// A ready bank plays "Ready" and stays on show until something hides it. Otherwise "Plus1" plays,
// and the notice hides itself after kPopSeconds.
Engine::Routine PiggyBankFeedback::PlayAnimation() {
    if (PiggyBankParameters::Instance()->IsReady()) {
        animator->Play("Ready");
        co_return;
    }
    animator->Play("Plus1");
    co_await Engine::Seconds(kPopSeconds);
    // Keep this as the last step: Hide destroys the coroutine held in animation, which is this
    // one.
    Hide(false);
}

// Ends the running coroutine first, so that a pop still waiting cannot play "Hide" a second time.
// With skipAnim the state starts at 1, its end, instead of 0.
void PiggyBankFeedback::Hide(bool skipAnim) {
    Hollowpine::DestroyCoroutine(this, animation);
    animator->Play("Hide", skipAnim ? 1.0f : 0.0f);
}

void PiggyBankFeedback::ButtonPressed() {
    Hide(true);
    onPiggyBankFeedbackClicked.Raise();
}

void PiggyBankFeedback::OnGameLoaded() {
    const PlayerData& player = *PlayerData::Instance();
    ShowPicture(player.PiggyBankLevel());
    RefreshGauge();
    // A loaded game shows the notice only if the bank is ready and its fill check is not yet set.
    // PlayAnimation then takes its "Ready" branch.
    if (PiggyBankParameters::Instance()->IsReady() && !player.PiggyBankFillCheck())
        Hollowpine::StopAndStartCoroutine(this, animation, PlayAnimation());
    else
        animator->Play("Hide", 1);
}

// Eggs collected in quick succession restart the pop, so the wait is counted from the latest
// increase.
void PiggyBankFeedback::OnPiggyBankEggsCollectedIncreased() {
    Hollowpine::StopAndStartCoroutine(this, animation, PlayAnimation());
}

void PiggyBankFeedback::OnPiggyBankLevelChanged(int level) {
    ShowPicture(level);
    RefreshGauge();
}

void PiggyBankFeedback::OnPiggyBankGeugeUpdated(float fill, bool enoughEggs) {
    // The fill is the right anchor as a fraction of the parent's width, so 0.25 puts that edge a
    // quarter of the way across.
    gaugeFill->SetAnchorMax({fill, 1});
    gaugeGreen->SetEnabled(enoughEggs);
}

// The same fill as the bank's own gauge in the shop, which is redrawn only while the shop shows it.
void PiggyBankFeedback::RefreshGauge() {
    const PiggyBankParameters& bank = *PiggyBankParameters::Instance();
    const int required = bank.EggsRequired();
    const int collected = PlayerData::Instance()->PiggyBankEggsCollected();
    // The casts avoid integer division: 30 of 40 eggs gives 0.75, not 0. A surplus such as 50 of
    // 40 is clamped to 1, and a requirement of 0 counts as full instead of dividing by zero.
    const float fill = required > 0 ? Base::Clamp01(static_cast<float>(collected) / static_cast<float>(required)) : 1;
    OnPiggyBankGeugeUpdated(fill, bank.IsReady());
}

// Levels count from 1 and images from 0, so level 2 enables piggyImages[1]. A level of 0 or beyond
// the list leaves every picture off.
void PiggyBankFeedback::ShowPicture(int level) {
    for (int index = 0; index < std::ssize(piggyImages); ++index)
        piggyImages[index]->SetEnabled(index + 1 == level);
}

}  // namespace Game
