/*
 * Plays the claimed milestones on one stage and then slides in their summary. One main routine
 * makes a step object for each badge and each reward, starts it and waits for it. The timed shows
 * run as routines of their own beside it and report their end to the step. A tap is passed to the
 * current step, and the skip flags cut the timed shows short; once the summary has items, a tap
 * also stops the main routine and puts the items in place.
 */
#include "Game/Meta/Metagoals/MetagoalRewardFlowPopup.h"

#include "Base/Maths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Template.h"
#include "Engine/Input/Input.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowSequence.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowTierIntroItem.h"
#include "Game/Meta/Metagoals/MetagoalRewardSprites.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"
#include "Game/UI/TimeTravel/Page_TimeTravel_MetagoalReward.h"

namespace Game {

namespace {

constexpr std::string_view ap_show = "Anim_SmallMetagoalReward_Show";
constexpr std::string_view ap_hide = "Anim_SmallMetagoalReward_Hide";
constexpr std::string_view ap_bigShow = "Anim_BigMetagoalReward_Show";

// 25 frames at 60 a second.
constexpr float kHideSeconds = 25.0f / 60;
constexpr float kSlideDistance = 900;
constexpr float kCentredSize = 384;
constexpr float kPowerUpWidth = 300;
constexpr float kTierStripScrollSeconds = 1;
// From the third item on, the list runs down to its end while the rest slide in.
constexpr size_t kSummaryItemsBeforeScroll = 3;

// Quick at first, slow at the end: 0.5 gives about 0.71. The clamp matters to callers, who pass
// values below 0 for items whose turn has not come and above 1 on the last frame.
float EaseOutSine(float t) {
    return std::sin(Base::Clamp01(t) * std::numbers::pi_v<float> / 2);
}

// Only the frame in which a press begins counts, so a held finger does not skip step after step.
bool TappedThisFrame() {
    if (Engine::Input::WasMousePressed())
        return true;
    return Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

void Centre(Engine::RectTransform& rect, float width, float height) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize({width, height});
}

}  // namespace

REGISTER(MetagoalRewardFlowPopup)

void MetagoalRewardFlowPopup::FirstInit() {
    canvasGroup->alpha = 0;
    _summaryGO->SetActive(false);
    RewardCounter->SetText("");
    CheatSkippAllButton->SetActive(false);
    _rewards = GameManager::Instance()->TimeTravelClaimedMetagoalRewards();
    HandleBottomVFX(true);
    Popup::onPopupClosed.Add(this, &MetagoalRewardFlowPopup::OnAnyPopupClosed);
    Popup::FirstInit();
}

void MetagoalRewardFlowPopup::OnDisable() {
    // Ends the subscription made in FirstInit, so that the static event keeps no handler for a
    // disabled popup.
    Popup::onPopupClosed.RemoveAll(this);
    Popup::OnDisable();
}

void MetagoalRewardFlowPopup::EndShowPopup() {
    // A pet popup that has closed over it shows it again: the flow goes on where it was.
    const bool first = !HasOpenedAtLeastOnce();
    Popup::EndShowPopup();
    if (!first)
        return;
    canvasGroup->alpha = 0;
    RestartRoutine(sequence, Sequence());
}

void MetagoalRewardFlowPopup::EndHidePopup() {
    // Read before the base call, so that it tells why this hide began. A hide that does not close
    // the popup must not raise OnComplete.
    const bool closes = IsClosing();
    Popup::EndHidePopup();
    if (closes)
        OnComplete.Raise();
}

bool MetagoalRewardFlowPopup::SummaryShown() const {
    return _summaryGO->IsActive();
}

void MetagoalRewardFlowPopup::OnAnyPopupClosed(Popup& popup) {
    // The cast gives null for a badge step and when there is no step, so the news reaches reward
    // steps only.
    if (auto* step = dynamic_cast<MetagoalRewardFlowMetaRewardSequence*>(_currentSequence.get()))
        step->OnPopupCloseHandler(popup);
}

void MetagoalRewardFlowPopup::Update() {
    if (closing || !TappedThisFrame())
        return;
    if (_currentSequence)
        _currentSequence->Skip();
    // Items exist only from FillSummary on. In the normal run the last step has been dropped by
    // then, so a tap acts on either a step or the summary.
    if (!summaryItems.empty())
        FinishSummaryAtOnce();
}

Engine::Routine MetagoalRewardFlowPopup::Sequence() {
    co_await Fade(0, 1, false);
    for (const MetagoalRewardData* metagoal : _rewards)
        co_await MetagoalRewardStep(metagoal);
    // The last milestone may have started this hide already, in which case PlayHide leaves it
    // alone.
    if (currentReward)
        PlayHide();
    co_await Seconds(kHideSeconds);

    HideElementForSummary();
    _summaryCloseButton_Object->SetActive(true);
    _summaryGO->SetActive(true);
    // The summary stays invisible until SlideSummaryIn has moved the items aside; otherwise they
    // would be seen in their final places for the frame in between.
    summaryContentCanvasGroup->alpha = 0;
    FillSummary();
    co_await NextFrame();
    // The slide has its own handle, so it can be stopped apart from the routine that waits for it.
    RestartRoutine(summarySlide, SlideSummaryIn());
    co_await summarySlide;
    sequence = {};
}

Engine::Routine MetagoalRewardFlowPopup::MetagoalRewardStep(const MetagoalRewardData* metagoal) {
    _currentSequence = std::make_unique<MetagoalRewardFlowMetaGoalRewardIntroSequence>(*this, *metagoal);
    _currentSequence->Start();
    co_await *_currentSequence;

    // This copy lives as long as the routine does, so the references handed to the steps stay
    // valid across the waits. They refer to the copies, not to the milestone's own rewards.
    const MetaRewards rewards = metagoal->GetAllRewards();
    int index = 0;
    for (const MetaReward& reward : rewards) {
        // The element before must have left the stage first, since AddReward destroys whatever is
        // still there.
        if (currentReward) {
            PlayHide();
            co_await Seconds(kHideSeconds);
        }
        // Counted from 1: three rewards give 1, 2 and 3 of 3.
        ++index;
        _currentSequence = std::make_unique<MetagoalRewardFlowMetaRewardSequence>(*this, reward, index,
                                                                                  static_cast<int>(rewards.size()));
        _currentSequence->Start();
        co_await *_currentSequence;
    }
    // Dropped before the last wait, so that a tap during it finds no finished step to skip.
    _currentSequence.reset();
    if (currentReward)
        PlayHide();
    co_await Seconds(kHideSeconds);
}

void MetagoalRewardFlowPopup::SetRewardCounter(int shown, int total) {
    RewardCounter->SetText(fmt::format("{}/{}", shown, total));
}

void MetagoalRewardFlowPopup::AddTier(const MetagoalRewardData& metagoal, MetagoalRewardFlowSequence& step) {
    // Cleared for each badge; a skip left over from the one before would cut this one short.
    skipTierIntro = false;
    StartRoutine(TierIntro(&metagoal, &step));
}

// The badge swells in the middle of the stage, shines, settles, and flies to its place at the end of the strip.
Engine::Routine MetagoalRewardFlowPopup::TierIntro(const MetagoalRewardData* metagoal,
                                                   MetagoalRewardFlowSequence* step) {
    // Badges already in the strip are switched off, so that the new one alone is on.
    for (Engine::SceneObject* child : _tierContainer->Children())
        if (const auto badge = child->Get<MetagoalRewardFlowTierIntroItem>())
            badge->SetState(false);
    auto& slot = tierBadgeTemplate->Instantiate<MetagoalRewardFlowTierIntroItem>(_tierContainer);
    slot.SetTier(metagoal->tier);
    slot.SetState(true);
    // The slot takes its place in the strip at once but stays unseen until the flying badge lands
    // on it.
    slot.GetCanvasGroup().alpha = 0;
    auto& flying = tierBadgeTemplate->Instantiate<MetagoalRewardFlowTierIntroItem>(_rewardContainer);
    flying.SetTier(metagoal->tier);
    flying.SetState(true);
    flying.Owner().SetLocalScale(Base::Vec3(0));
    Engine::RectTransform& flyingRect = flying.GetRectTransform();
    Centre(flyingRect, flyingRect.Width(), flyingRect.Height());
    currentVisualInstance = flying;
    const Engine::Ref<MetagoalRewardFlowTierIntroItem> slotRef = slot;

    // The strip runs on to its end, where the new slot waits.
    const float stripFrom = _tierScrollRect->HorizontalNormalizedPosition();
    // With the default settings the whole intro takes about 4.5 seconds: 1 for the strip, 1 to
    // grow, 0.5 to settle, 1 of rest and 1 of flight.
    for (float time = 0; time < kTierStripScrollSeconds && !skipTierIntro;) {
        time += Engine::Time::Delta();
        _tierScrollRect->SetHorizontalNormalizedPosition(
            Base::Lerp(stripFrom, 1, EaseOutSine(time / kTierStripScrollSeconds)));
        co_await NextFrame();
    }
    _tierScrollRect->SetHorizontalNormalizedPosition(1);

    // Makes a function to be called once a frame, which returns true when its time is up or a skip
    // is asked for. Once the flag is set, no later loop waits for a frame, so the routine runs
    // straight through to the landing and the step is still told.
    const auto scaleOver = [this](MetagoalRewardFlowTierIntroItem& badge, float from, float to, float seconds) {
        return [this, &badge, from, to, seconds](float& time) {
            time += Engine::Time::Delta();
            badge.Owner().SetLocalScale(Base::Vec3(Base::Lerp(from, to, EaseOutSine(time / seconds))));
            return time >= seconds || skipTierIntro;
        };
    };
    float time = 0;
    for (auto grow = scaleOver(flying, 0, _tierIntroScale, 2 * _tierAnimationDuration); !grow(time);)
        co_await NextFrame();
    flying.TriggerShineVFX();
    time = 0;
    for (auto settle = scaleOver(flying, _tierIntroScale, 1, _tierAnimationDuration); !settle(time);)
        co_await NextFrame();
    for (time = 0; time < _tierAnimationDelay && !skipTierIntro; time += Engine::Time::Delta())
        co_await NextFrame();

    // Where the slot stands, seen from the middle of the stage.
    const Base::Vec2 target = flyingRect.ParentRect()->ToLocal(slotRef->GetRectTransform().WorldRect().Center());
    const Base::Vec2 start = flyingRect.ParentRect()->GetRect().Center();
    for (time = 0; time < _tierAnimationDelayBeforeReplacing && !skipTierIntro;) {
        time += Engine::Time::Delta();
        const float done = EaseOutSine(time / _tierAnimationDelayBeforeReplacing);
        flyingRect.SetNudge((target - start) * done);
        flying.Owner().SetLocalScale(Base::Vec3(Base::Lerp(1, 0.6f, done)));
        co_await NextFrame();
    }
    // The landing is a swap of alphas within one frame: the flying badge goes out as the slot
    // comes in.
    flying.GetCanvasGroup().alpha = 0;
    flying.ShutDownShineVFX();
    slotRef->GetCanvasGroup().alpha = 1;
    // The cast is unchecked, so AddTier may be called only with a badge step, which must outlive
    // this routine.
    static_cast<MetagoalRewardFlowMetaGoalRewardIntroSequence*>(step)->TierAnimationComplete();
}

void MetagoalRewardFlowPopup::StartRewardShowTime(MetagoalRewardFlowSequence& step) {
    // Cleared so that a skip of the reward before does not end this show on its first frame.
    skipRewardShowTime = false;
    StartRoutine(RewardShowTime(&step));
}

// Frame by frame, as the badge's flight and the reward's own animation go, though the time scale does not stretch it:
// time that passes without frames (a frame slower than the longest step, the player away) must not end the show
// before the reward has grown in, and send the count on ahead of what is shown.
Engine::Routine MetagoalRewardFlowPopup::RewardShowTime(MetagoalRewardFlowSequence* step) {
    for (float shown = 0; shown < _rewardShowDuration && !skipRewardShowTime; shown += Engine::Time::UnscaledDelta())
        co_await NextFrame();
    // Unchecked as well: only a reward step may start the show time.
    static_cast<MetagoalRewardFlowMetaRewardSequence*>(step)->ShowTimeElapsed();
}

void MetagoalRewardFlowPopup::ClearReward() {
    if (currentReward)
        currentReward->Owner().DestroyImmediately();
    // Emptied along with the element, because the callers of PlayHide test this reference to see
    // whether there is anything to hide.
    currentReward = {};
}

void MetagoalRewardFlowPopup::AddReward(const MetaReward& reward) {
    ClearReward();
    const auto placed = sprites->Place(reward, *_rewardContainer);
    // Nothing was placed: the stage stays empty, and the empty currentReward makes the later hides
    // fall away.
    if (!placed)
        return;
    Engine::SceneObject& element = *placed.Object();
    auto& rect = *element.Get<Engine::RectTransform>();
    // Keeps the container's layout from moving the element out of the centre.
    rect.SetIgnoreLayout(true);
    Centre(rect, rect.Width(), rect.Height());
    float scale = 1;
    bool big = false;
    // Size and scale add up for a deal slot: 384 wide at the default scale of 1.6 shows as about
    // 614. Biomes and power-ups are resized but not scaled, and the types not named keep their
    // size.
    switch (reward.RewardType()) {
    case MetaRewardType::HardCurrency: scale = diamondScale; break;
    case MetaRewardType::Keys01:
    case MetaRewardType::Keys02:
    case MetaRewardType::Keys03: scale = keyScale; break;
    case MetaRewardType::UnlockRune: scale = runeScale; break;
    case MetaRewardType::DailyShopDealSlot:
        scale = runeScale;
        Centre(rect, kCentredSize, kCentredSize), big = true;
        break;
    case MetaRewardType::UnlockBiome: Centre(rect, kCentredSize, kCentredSize), big = true; break;
    case MetaRewardType::UnlockPowerUp: Centre(rect, kPowerUpWidth, kCentredSize), big = true; break;
    default: break;
    }
    // Not every element is a cell, and those that are not have no frame, glow or explosion to
    // control.
    if (placed.cell) {
        // A deal slot and a world are drawn bare, without the cell's frame and its glow.
        if (reward.Is(MetaRewardType::DailyShopDealSlot) || reward.Is(MetaRewardType::UnlockBiome)) {
            placed.cell->HideFrame();
            placed.cell->HideEffect();
        }
        if (big)
            placed.cell->TriggerCircleExplosion();
    }
    element.SetLocalScale(Base::Vec3(scale));
    // Every placed element needs an Animator: it plays the show here and the hide later.
    currentReward = *element.Get<Engine::Animator>();
    currentReward->Play(big ? ap_bigShow : ap_show);
}

// Needs a reward on the stage; each caller tests currentReward first.
void MetagoalRewardFlowPopup::PlayHide() {
    // Played again, the hide would start over from full size: a reward that has gone would come back.
    if (currentReward->CurrentState() != ap_hide)
        currentReward->Play(ap_hide);
}

void MetagoalRewardFlowPopup::HandleBottomVFX(bool activate) {
    for (const auto& effect : _bottomVFXs) {
        // Cleared in both cases, so that old particles neither linger after a stop nor mix with a
        // new start.
        effect->Clear();
        if (activate)
            effect->Play();
        else
            effect->Stop();
    }
}

void MetagoalRewardFlowPopup::ShutDownShineVFX() {
    // Empty until the first badge has been made.
    if (currentVisualInstance)
        currentVisualInstance->ShutDownShineVFX();
}

void MetagoalRewardFlowPopup::HideElementForSummary() {
    RewardCounter->SetText("");
    RewardCounter->Owner().SetActive(false);
    _rewardContainer->SetActive(false);
    _tierStrip->SetActive(false);
    HandleBottomVFX(false);
}

void MetagoalRewardFlowPopup::FillSummary() {
    // Appends without clearing, so a second call would show each milestone twice.
    for (const MetagoalRewardData* metagoal : _rewards) {
        auto& item = summaryItemTemplate->Instantiate<Page_TimeTravel_MetagoalReward>(_summaryContainer);
        item.SetReward(*metagoal, true);
        summaryItems.emplace_back(item);
    }
}

// Stopped halfway through the fade in, the popup would keep a summary that cannot be seen: it comes fully in.
void MetagoalRewardFlowPopup::SkippAll() {
    CheatSkippAllButton->SetActive(false);
    StopAllRoutines();
    // The handles are emptied too, since the routines they stood for are gone.
    sequence = summarySlide = titleSlide = summaryScroll = {};
    // Skipped only after the routines have stopped, so that its end no longer brings on the next
    // reward.
    if (_currentSequence)
        _currentSequence->Skip();
    HideElementForSummary();
    canvasGroup->alpha = 1;
    _summaryCloseButton_Object->SetActive(true);
    _summaryGO->SetActive(true);
    summaryContentCanvasGroup->alpha = 1;
    RestartRoutine(titleSlide, SlideTitleIn());
    // If the summary had already begun, its items are kept and only put in place.
    if (summaryItems.empty())
        FillSummary();
    else
        KillPanelsTween();
}

// The title comes in from the right, then the items one after another.
Engine::Routine MetagoalRewardFlowPopup::SlideSummaryIn() {
    RestartRoutine(titleSlide, SlideTitleIn());
    summaryContentCanvasGroup->alpha = 1;
    for (const auto& item : summaryItems)
        item->Owner().Get<Engine::RectTransform>()->SetNudge({kSlideDistance, 0});
    // An item slides for two intervals while a new one starts at each, so up to two are moving at
    // a time.
    const float slide = 2 * timeBetweenSummaryPanel;
    const auto count = static_cast<float>(summaryItems.size());
    // One item starts every interval, and the last has its two intervals to arrive.
    const float total = timeBetweenSummaryPanel * (count + 1);
    // With an interval of 1 and five items, the items start at 0, 1, 2, 3 and 4 and the last
    // arrives at 6. The scroll starts at 3 and runs for 5, so it outlasts this routine and needs
    // its own handle. Fewer than three items do not scroll.
    const float scrollFrom = timeBetweenSummaryPanel * static_cast<float>(kSummaryItemsBeforeScroll);
    bool scrolling = false;
    for (float time = 0; time < total;) {
        time += Engine::Time::Delta();
        if (!scrolling && summaryItems.size() >= kSummaryItemsBeforeScroll && time >= scrollFrom) {
            scrolling = true;
            RestartRoutine(summaryScroll, ScrollSummaryDown(timeBetweenSummaryPanel * count));
        }
        for (size_t i = 0; i < summaryItems.size(); ++i) {
            // The item's own progress. At time 3 with an interval of 1, the item with index 2 is
            // at (3 - 2) / 2 = 0.5 and still stands about 264 to the right. Before its turn the
            // value is negative, which the easing clamps to 0, so it waits at 900.
            const float own = (time - timeBetweenSummaryPanel * static_cast<float>(i)) / slide;
            summaryItems[i]->Owner().Get<Engine::RectTransform>()->SetNudge(
                {kSlideDistance * (1 - EaseOutSine(own)), 0});
        }
        co_await NextFrame();
    }
    summarySlide = {};
}

Engine::Routine MetagoalRewardFlowPopup::ScrollSummaryDown(float seconds) {
    // Starts from where the list stands and moves evenly to 0, which is its lower end.
    const float from = summaryScrollRect->VerticalNormalizedPosition();
    for (float time = 0; time < seconds;) {
        time += Engine::Time::Delta();
        summaryScrollRect->SetVerticalNormalizedPosition(Base::Lerp(from, 0, Base::Clamp01(time / seconds)));
        co_await NextFrame();
    }
    summaryScroll = {};
}

Engine::Routine MetagoalRewardFlowPopup::SlideTitleIn() {
    for (float time = 0; time < timeBetweenSummaryPanel;) {
        time += Engine::Time::Delta();
        summaryTitle->SetNudge({kSlideDistance * (1 - EaseOutSine(time / timeBetweenSummaryPanel)), 0});
        co_await NextFrame();
    }
    // Also puts the title in place when the interval is 0 and the loop does not run.
    summaryTitle->SetNudge({0, 0});
    titleSlide = {};
}

void MetagoalRewardFlowPopup::FinishSummaryAtOnce() {
    // Also when the items are made but their slide has not begun yet: it must not begin after the tap.
    sequence.Stop();
    sequence = {};
    KillPanelsTween();
    // The list stays where it has run to.
    summaryScroll.Stop();
    summaryScroll = {};
    // Still 0 if the tap came before the slide had begun. The title is left to finish its own
    // short slide.
    summaryContentCanvasGroup->alpha = 1;
}

void MetagoalRewardFlowPopup::KillPanelsTween() {
    // Stopped before the items are moved, or its next frame would push them aside again. The
    // scroll is not touched here.
    summarySlide.Stop();
    summarySlide = {};
    for (const auto& item : summaryItems)
        item->Owner().Get<Engine::RectTransform>()->SetNudge({0, 0});
}

void MetagoalRewardFlowPopup::OnCloseButtonClicked() {
    if (closing)
        return;
    // Set before the fade starts: from here on taps are ignored and a second click does nothing.
    closing = true;
    _summaryCloseButton_Object->SetActive(false);
    sequence.Stop();
    StartRoutine(Fade(1, 0, true));
}

Engine::Routine MetagoalRewardFlowPopup::Fade(float from, float to, bool thenHide) {
    for (float time = 0; time < _fadeDuration;) {
        time += Engine::Time::Delta();
        const float t = Base::Clamp01(time / _fadeDuration);
        // Fading in is quick at first; fading out starts slowly, so halfway through the alpha is
        // still about 0.71.
        const float eased = to > from ? EaseOutSine(t) : 1 - std::cos(t * std::numbers::pi_v<float> / 2);
        canvasGroup->alpha = Base::Lerp(from, to, eased);
        co_await NextFrame();
    }
    // Sets the exact end value, also when the duration is 0. The popup is hidden only after this,
    // once the fade has run its course.
    canvasGroup->alpha = to;
    if (thenHide)
        HidePopup();
}

}  // namespace Game
