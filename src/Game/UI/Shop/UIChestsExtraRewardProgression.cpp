/*
 * Animates the player's extra-reward points on a bar and claims the reward once they reach the
 * maximum. An increase event starts a waiting routine, which holds back until no popup is visible
 * and then hands over to the fill. The points live in PlayerData and already include the increase
 * when the fill reads them, so the routines only catch the picture up. The claim comes at the end
 * of a fill, or when the shop page opens on a bar that was left full. Input is locked while the
 * fill runs, so each way out of it has to unlock the screen.
 */
#include "Game/UI/Shop/UIChestsExtraRewardProgression.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/UIMainCanvas.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/UI/Widgets/UIProgressBar.h"

namespace Game {

namespace {

constexpr float kShakeSeconds = 1.1f;
constexpr float kClaimDelay = 0.25f;
// Counted in frames in a row: four clear frames followed by a popup start again from zero.
constexpr int kClearFramesBeforeFill = 6;

// The chest, then the cards of a new pet, then perhaps the eggs of a pet: each is a popup, and between two of them
// there can be a frame with none, so the bar waits for a few frames without one.
bool ShowingEggsBought() {
    return PopupManager::Instance()->AnyPopupVisible();
}

}  // namespace

REGISTER(UIChestsExtraRewardProgression)

void UIChestsExtraRewardProgression::OnEnable() {
    PlayerData::onChestsExtraRewardProgressionIncreased.Add(
        this, &UIChestsExtraRewardProgression::OnChestsExtraRewardProgressionIncreased);
    PlayerData::onChestsExtraRewardProgressionReset.Add(
        this, &UIChestsExtraRewardProgression::OnChestsExtraRewardProgressionReset);
    Page_Shop::onPageShopIsOpen.Add(this, &UIChestsExtraRewardProgression::OnPageShopIsOpen);
    InfoButton::onInfoButtonClicked.Add(this, &UIChestsExtraRewardProgression::OnInfoButtonClicked);
    // Catches up with points gained or reset while the listeners were off.
    Refresh();
}

void UIChestsExtraRewardProgression::OnDisable() {
    PlayerData::onChestsExtraRewardProgressionIncreased.RemoveAll(this);
    PlayerData::onChestsExtraRewardProgressionReset.RemoveAll(this);
    Page_Shop::onPageShopIsOpen.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    // A fill cut off here must not leave the screen locked.
    LockPlayerScreen(false);
}

// The first-time flag picks between two maximums, so the answer can change after a claim and
// should not be kept for long.
int UIChestsExtraRewardProgression::CurrentMaximum() {
    return ShopParameters::Instance()->GetCurrentChestsExtraRewardProgressionMaxValue(
        PlayerData::Instance()->IsOnFTUEExtraRewardsProgression());
}

void UIChestsExtraRewardProgression::Refresh() {
    RefreshVisibility();
    m_ProgressBar->SetProgressInt(PlayerData::Instance()->ChestsExtraRewardProgression(), 0, CurrentMaximum());
}

// Hides by alpha, raycasts and layout and leaves the object active; deactivating it would run
// OnDisable and drop the listeners that bring the bar back.
void UIChestsExtraRewardProgression::RefreshVisibility() {
    const bool shown = PlayerData::Instance()->ChestsExtraRewardCanBeCollected();
    m_CanvasGroup->SetAlpha(shown ? 1 : 0);
    m_CanvasGroup->blocksRaycasts = shown;
    m_LayoutElement->SetIgnoreLayout(!shown);
}

bool UIChestsExtraRewardProgression::Shown() const {
    return !m_LayoutElement->IgnoresLayout();
}

void UIChestsExtraRewardProgression::LockPlayerScreen(bool locked) {
    if (const auto canvas = UIMainCanvas::Instance())
        canvas->EnableGraphicRaycaster(!locked);
}

void UIChestsExtraRewardProgression::OnChestsExtraRewardProgressionIncreased(int deltaChange) {
    RestartRoutine(m_DisplayProgressionDelayedCo, DisplayProgressionDelayedCo(deltaChange));
}

// Two increases close together: the later fill starts from what the bar shows and adds its own points, so the last
// fill always ends on the points held.
Engine::Routine UIChestsExtraRewardProgression::DisplayProgressionDelayedCo(int deltaChange) {
    co_await NextFrame();
    co_await NextFrame();
    // The fill stopped next may have locked the screen and will not reach its own unlock.
    LockPlayerScreen(false);
    m_DisplayProgressSmoothCo.Stop();
    m_DisplayProgressSmoothCo = {};
    // The fill waits until the eggs bought have been shown.
    for (int clearFrames = 0; clearFrames < kClearFramesBeforeFill;) {
        co_await NextFrame();
        clearFrames = ShowingEggsBought() ? 0 : clearFrames + 1;
    }
    // Started while this routine is still running, so Animating() stays true across the handover.
    RestartRoutine(m_DisplayProgressSmoothCo, DisplayProgressSmoothCo(deltaChange));
}

Engine::Routine UIChestsExtraRewardProgression::FocusOnProgressBar() {
    Page_Shop::focusOnEggsOffers.Raise();
    // The event gives no answer back, so the scroll is allowed a fixed time.
    co_await Seconds(m_FocusOnProgressionDuration);
}

Engine::Routine UIChestsExtraRewardProgression::DisplayProgressSmoothCo(int deltaChange) {
    LockPlayerScreen(true);
    RefreshVisibility();
    co_await FocusOnProgressBar();

    PlayerData& player = *PlayerData::Instance();
    const int points = player.ChestsExtraRewardProgression();
    int maximum = CurrentMaximum();
    // Works back from the points held: with 12 points after an increase of 5 the bar counts 8, 9,
    // 10, 11, 12, one step each 0.1 s at the default 0.5 s. The floor of 1 in the step avoids a
    // division by zero.
    int shown = points - deltaChange;
    const float step = m_ProgressionIncreaseAnimDuration / static_cast<float>(std::max(deltaChange, 1));
    onChestsPointProgressionIncreased.Raise(deltaChange);
    for (int i = 0; i < deltaChange; ++i) {
        co_await Seconds(step);
        m_ProgressBar->SetProgressInt(++shown, 0, maximum);
    }
    // Settles the bar on the true total even when the loop had no steps to run.
    m_ProgressBar->SetProgressInt(points, 0, maximum);

    if (!player.CanClaimChestsExtraReward()) {
        LockPlayerScreen(false);
        RefreshVisibility();
        co_return;
    }

    circle->StopAndClear();
    glitter->StopAndClear();
    lockAnimator->SetTrigger("Shake");
    co_await Seconds(kShakeSeconds);

    circle->Play();
    glitter->Play();
    // Must be taken before maximum is replaced: 12 points against 10 leave 2, which the next bar
    // then counts up from zero.
    const int overflow = points - maximum;
    // Asks for the ordinary maximum directly, since the claim has not been made yet and
    // CurrentMaximum() could still give the first-time one.
    maximum = ShopParameters::Instance()->GetCurrentChestsExtraRewardProgressionMaxValue(false);
    shown = 0;
    m_ProgressBar->SetProgressInt(0, 0, maximum);
    const float overflowStep = m_ProgressionIncreaseAnimDuration / static_cast<float>(std::max(overflow, 1));
    for (int i = 0; i < overflow; ++i) {
        co_await Seconds(overflowStep);
        m_ProgressBar->SetProgressInt(++shown, 0, maximum);
    }
    m_ProgressBar->SetProgressInt(std::max(overflow, 0), 0, maximum);

    co_await Seconds(kClaimDelay);
    LockPlayerScreen(false);
    // Claim first, then save, so that the save includes the claim.
    player.ClaimChestsExtraReward(false);
    player.SaveData();
    circle->Stop();
    glitter->Stop();
}

// The late claim runs under the fill's handle, so Animating() covers it and opening the page again
// meanwhile does not start a second claim.
void UIChestsExtraRewardProgression::OnPageShopIsOpen() {
    if (PlayerData::Instance()->CanClaimChestsExtraReward() && !Animating())
        RestartRoutine(m_DisplayProgressSmoothCo, LateClaimExtraRewardCo());
    else if (!Animating())
        RefreshVisibility();
}

// A full bar left from before, as after a fill that a restart cut short.
Engine::Routine UIChestsExtraRewardProgression::LateClaimExtraRewardCo() {
    LockPlayerScreen(true);
    co_await FocusOnProgressBar();
    LockPlayerScreen(false);
    PlayerData& player = *PlayerData::Instance();
    player.ClaimChestsExtraReward(true);
    player.SaveData();
}

// The event is shared by the info buttons, so each listener has to pick out its own by address.
void UIChestsExtraRewardProgression::OnInfoButtonClicked(const InfoButton& button) {
    if (&button != m_InfoButton.Get())
        return;
    InfoPanel::Instance()->SetText(ShopParameters::Instance()->GetChestsExtraRewards().GetInfoText(false),
                                   Engine::Label::Align::Center);
}

}  // namespace Game
