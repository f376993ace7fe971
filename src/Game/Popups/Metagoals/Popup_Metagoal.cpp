/*
 * Shows the milestone track as a scrolling column of rows with a gauge beside them, and closes
 * when a reward is claimed. Rows and separators are created by BeginTrack and BuildTrackRow,
 * either step by step through BuildAhead or in one go when the popup opens. Initialize then gives
 * them the player's state, sets the gauge and places the scroll on the milestone that matters now.
 * Positions are measured from laid-out rectangles, so the layout is flushed, or a frame awaited,
 * before they are read. The focus methods all end in one scroll routine, which finishes with the
 * row's own animation.
 */
#include "Game/Popups/Metagoals/Popup_Metagoal.h"

#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Assets/Template.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Meta/Metagoals/UIMetagoalFocusedReward.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanel.h"
#include "Game/Meta/Metagoals/UIMetagoalSeparator.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/PowerUps/PowerUp.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_Metagoal)

namespace {

// Divides the length of the focus scroll: a curve of 2 seconds takes 2 / 0.4 = 5 seconds.
constexpr float kFTUESpeedScale = 0.4f;
constexpr float kCaptionFadeFrom = 0.98f;
// Beyond this aspect (width over height) the track keeps a fixed width in the middle instead of spanning the screen.
constexpr float kWideScreenRatio = 0.6f;
constexpr float kWideScreenContentWidth = 1164;

// The share of the way from one bound to the other, held to 0 to 1: from 100 to 300, a value of
// 150 gives 0.25. Equal bounds give 0 instead of a division by zero.
float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Base::Clamp01((value - from) / (to - from));
}

}  // namespace

void Popup_Metagoal::ShowPopup(bool) {
    // The track has to be ready before the base class shows it. The argument is ignored and the
    // base is always given false.
    Initialize();
    Popup::ShowPopup(false);
}

void Popup_Metagoal::Initialize() {
    _focusedReward->Init();
    // Initialize runs at every show, so each listener is removed before it is added and is never
    // called twice for one event.
    _focusedReward->OnClicked.Remove(this, &Popup_Metagoal::FocusOnTier);
    _focusedReward->OnClicked.Add(this, &Popup_Metagoal::FocusOnTier);

    // The content grows upward from the bottom of the track. On a wide screen it keeps a fixed width in the middle;
    // the interface keeps a portrait column on a wide window, so this only applies where the view is wider still.
    Engine::RectTransform& content = scrollRect->Content();
    // The view's width is measured next and must come from a finished layout.
    Engine::Layout::Flush();
    const float view = scrollRect->Owner().Get<Engine::RectTransform>()->WorldRect().size.x;
    if (GameManager::Instance()->CurrentRatio() > kWideScreenRatio && view > kWideScreenContentWidth) {
        content.SetAnchors({0.5f, 0}, {0.5f, 0});
        content.SetWidth(kWideScreenContentWidth);
    } else {
        content.SetAnchors({0, 0}, {1, 0});
    }

    // A second show while it is still up builds the track anew; the first uses the one built ahead.
    auto& milestones = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas;
    // The exchange also uses up the flag, so a track built ahead serves one opening. A differing
    // count of milestones forces a rebuild, since rows and milestones are paired by index below.
    if (!std::exchange(isTrackBuiltAhead, false) || metagoalRewardPanels.size() != milestones.size())
        BuildTrack();
    for (size_t i = 0; i < separators.size(); ++i)
        separators[i]->Init(separatorTiers[i]);
    // The unsigned index is tested before it is lowered, so the loop visits the last row down to 0
    // and ends without wrapping.
    for (size_t i = milestones.size(); i-- > 0;) {
        metagoalRewardPanels[i]->Init(milestones[i], static_cast<int>(i),
                                      [this](const MetagoalRewardData& metagoal) { OnRowClaimed(metagoal); });
    }

    const int highest = StatisticsData::Instance()->HighestTierReached();
    RefreshGaugeFillAndRewardsDisplay(highest);

    // The track opens on the player's milestone, rather than scrolling there from its far end.
    if (const auto focus = PlayersMilestone()) {
        // The refresh above may have changed the rows' heights, and PositionOf reads where they
        // lie.
        Engine::Layout::Flush();
        scrollRect->SetVerticalNormalizedPosition(PositionOf(*focus));
        // The scroll already stands at the row, so this mainly brings on the row's focus
        // animation.
        FocusOnTier(focus->MetagoalReward().tier);
    }

    UpdateBackgroundPosition();

    initialized = true;
    StatisticsData::onHighestTierReachedChanged.Remove(this, &Popup_Metagoal::OnHighestTierReachedChanged);
    StatisticsData::onHighestTierReachedChanged.Add(this, &Popup_Metagoal::OnHighestTierReachedChanged);
    Popup_PetDetails::onPetSwitch.Remove(this, &Popup_Metagoal::OnPetSwitch);
    Popup_PetDetails::onPetSwitch.Add(this, &Popup_Metagoal::OnPetSwitch);
}

Base::Ref<UIMetagoalRewardPanel> Popup_Metagoal::PlayersMilestone() const {
    Base::Ref<UIMetagoalRewardPanel> focus;
    // There is no break, so the last claimable row in the list wins. Failing that, the first row
    // above the highest tier is returned, and null when the player has passed them all.
    for (const auto& row : metagoalRewardPanels)
        if (row->Claimable() && !PlayerData::Instance()->IsMetagoalRewardClaimed(row->MetagoalReward()))
            focus = row;
    if (focus)
        return focus;
    const int highest = StatisticsData::Instance()->HighestTierReached();
    for (const auto& row : metagoalRewardPanels)
        if (row->MetagoalReward().tier > highest)
            return row;
    return nullptr;
}

// The rows and their reward cells, a row a part; the opening gives them the player's state.
bool Popup_Metagoal::BuildAhead() {
    // The base class finishes its own parts first; true asks for another call.
    if (Popup::BuildAhead())
        return true;
    // Only the first call that gets here clears the old track; later ones go on with the next row.
    if (!std::exchange(isTrackBuiltAhead, true))
        BeginTrack();
    return BuildTrackRow();
}

void Popup_Metagoal::BuildTrack() {
    BeginTrack();
    while (BuildTrackRow()) {
    }
}

void Popup_Metagoal::BeginTrack() {
    for (const auto& row : metagoalRewardPanels)
        if (row)
            row->Owner().DestroyImmediately();
    metagoalRewardPanels.clear();
    for (const auto& separator : separators)
        if (separator)
            separator->Owner().DestroyImmediately();
    separators.clear();

    for (size_t i = 0; i < separatorTiers.size(); ++i)
        separators.emplace_back(separatorTemplate->Instantiate<UIMetagoalSeparator>(separatorsLayout));
    rowsLeftToBuild = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas.size();
    // All slots exist from the start, so each row can be stored under its milestone's index
    // although the last is built first.
    metagoalRewardPanels.resize(rowsLeftToBuild);
}

// The lowest tier lies at the bottom of the column, so the rows go in from the top.
bool Popup_Metagoal::BuildTrackRow() {
    if (rowsLeftToBuild == 0)
        return false;
    // With three milestones the calls build 2, 1 and 0, and the call that builds 0 returns false.
    const size_t i = --rowsLeftToBuild;
    metagoalRewardPanels[i] = rowTemplate->Instantiate<UIMetagoalRewardPanel>(rewardPanelsLayout);
    metagoalRewardPanels[i]->Build(DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas[i]);
    return rowsLeftToBuild > 0;
}

void Popup_Metagoal::EndShowPopup() {
    Popup::EndShowPopup();
    // The effects wait for the end of the show, and HidePopup stops them before the base class
    // starts hiding.
    PlaySquaresVFX();
}

void Popup_Metagoal::HidePopup() {
    StopSquaresVFX();
    StatisticsData::onHighestTierReachedChanged.RemoveAll(this);
    Popup_PetDetails::onPetSwitch.RemoveAll(this);
    Popup::HidePopup();
}

void Popup_Metagoal::EndHidePopup() {
    Popup::EndHidePopup();
    // The claim is announced only once the popup is gone. The pointer is cleared before the event,
    // so a later hide does not announce the same claim again.
    if (const MetagoalRewardData* claimed = std::exchange(_claimedMetagoalRewardData, nullptr))
        onMetagoalRewardClaimed.Raise(*claimed);
}

void Popup_Metagoal::OnRowClaimed(const MetagoalRewardData& metagoal) {
    // Only the address is kept, so the milestone data must outlive the hiding.
    _claimedMetagoalRewardData = &metagoal;
    HidePopup();
}

void Popup_Metagoal::OnPetSwitch(PetData&) {
    HidePopup();
}

void Popup_Metagoal::OnLocalizationChanged() {
    Popup::OnLocalizationChanged();
    const std::string tier = Hollowpine::SpaceSeparate(std::to_string(galaxyTier));
    galaxyText->SetText(Base::Replace(QZR::Localization::Localize(galaxyTextKey), "%tierCount%", tier));
}

void Popup_Metagoal::RefreshGaugeFillAndRewardsDisplay(int tier) {
    highestTierText->SetText(Hollowpine::SpaceSeparate(std::to_string(tier)));
    if (metagoalRewardPanels.empty())
        return;
    // The next focusable milestone above the tier goes into the focused reward; if there is none,
    // that display is left as it is.
    const auto next = std::ranges::find_if(metagoalRewardPanels, [tier](const auto& row) {
        return row->MetagoalReward().tier > tier && row->MetagoalReward().focusable;
    });
    if (next != metagoalRewardPanels.end()) {
        _focusedReward->SetReward(**next);
        _focusedReward->Show();
    }
    const PlayerData& player = *PlayerData::Instance();
    // Index of the last row claimed or claimable, or -1 when there is none; the gauge below starts
    // from it.
    int reached = -1;
    Base::Ref<UIMetagoalRewardPanel> lastClaimable;
    for (size_t i = 0; i < metagoalRewardPanels.size(); ++i) {
        UIMetagoalRewardPanel& row = *metagoalRewardPanels[i];
        if (player.IsMetagoalRewardClaimed(row.MetagoalReward())) {
            row.SetClaimedDisplay();
            reached = static_cast<int>(i);
            continue;
        }
        row.RefreshClaimDisplay(tier);
        if (row.Claimable()) {
            reached = static_cast<int>(i);
            lastClaimable = metagoalRewardPanels[i];
        }
    }
    // Only the last claimable row is told, after the loop has refreshed them all.
    if (lastClaimable)
        lastClaimable->SetHasClaimable();

    // The gauge runs beside the rows, through the middle of each, so it stands between the two rows whose tiers
    // frame this one. Rows differ in height, so it goes by where they are laid out.
    Engine::Layout::Flush();
    // The gauge's fill is an anchor, a share of its parent's height, so world heights are turned
    // into a share of this rectangle.
    const Base::Rect well = gaugeRect->Owner().Parent()->Get<Engine::RectTransform>()->WorldRect();
    const float bottom = well.min.y;
    const float top = well.min.y + well.size.y;
    const auto middleOf = [this](int index) {
        return metagoalRewardPanels[index]->GetRectTransform().WorldRect().Center().y;
    };
    // Stays full at the highest tier, or once the last row is reached.
    float fill = 1;
    const int maxTier = MetagoalProgression::Instance()->MaxTier();
    // Before the first milestone the gauge climbs from the bottom to the middle of row 0: with
    // that row at tier 100, tier 50 stands halfway.
    if (reached < 0) {
        const auto first = static_cast<float>(metagoalRewardPanels.front()->MetagoalReward().tier);
        const float y = Base::Lerp(bottom, middleOf(0), Base::Clamp01(static_cast<float>(tier) / first));
        fill = InverseLerp(bottom, top, y);
    } else if (tier < maxTier && reached + 1 < static_cast<int>(metagoalRewardPanels.size())) {
        const auto from = static_cast<float>(metagoalRewardPanels[reached]->MetagoalReward().tier);
        const auto to = static_cast<float>(metagoalRewardPanels[reached + 1]->MetagoalReward().tier);
        // Between rows at tiers 100 and 200, tier 150 gives 0.5. With their middles at heights 400
        // and 600 in a well from 0 to 1000, the gauge ends at 500, a fill of 0.5.
        const float t = InverseLerp(from, to, static_cast<float>(tier));
        fill = InverseLerp(bottom, top, Base::Lerp(middleOf(reached), middleOf(reached + 1), t));
    }
    gaugeRect->SetAnchorMax({1, fill});
}

bool Popup_Metagoal::OpenOnPet(int petID) {
    // A pet that no milestone gives returns false, and the popup is not opened.
    const MetagoalRewardData* metagoal = DesignData().GetMetagoalRewardDataContainer()->GetPetRewardData(petID);
    if (!metagoal)
        return false;
    const int tier = metagoal->tier;
    PopupManager::Instance()->OpenPopup<Popup_Metagoal>().FocusOnTier(tier);
    return true;
}

bool Popup_Metagoal::AnyMetagoalRewardClaimable() const {
    // Asks the rows, so the answer is false before a track exists and otherwise as fresh as their
    // last refresh.
    return std::ranges::any_of(metagoalRewardPanels, [](const auto& row) { return row->ClaimShown(); });
}

void Popup_Metagoal::PlaySquaresVFX() {
    for (const auto& row : metagoalRewardPanels)
        row->PlaySquaresVFX();
    if (bottomSquaresVFX)
        bottomSquaresVFX->Play();
}

void Popup_Metagoal::StopSquaresVFX() {
    for (const auto& row : metagoalRewardPanels)
        row->StopSquaresVFX();
    if (bottomSquaresVFX)
        bottomSquaresVFX->Stop();
}

void Popup_Metagoal::FocusOnTier(int tier) {
    FocusOn([tier](const MetagoalRewardData& metagoal) { return metagoal.tier == tier; });
}

void Popup_Metagoal::FocusOnRune(const RuneStat& rune) {
    const auto id = static_cast<RuneStatsEnum::RUNE>(rune.ID());
    FocusOn([id](const MetagoalRewardData& metagoal) { return metagoal.HasRuneFeature(id); });
}

void Popup_Metagoal::FocusOnPowerUp(const PowerUp& powerUp) {
    const PowerUpID id = powerUp.ID();
    FocusOn([id](const MetagoalRewardData& metagoal) { return metagoal.HasPowerUpFeature(id); });
}

// The first matching row in list order is scrolled to; without a match nothing moves.
void Popup_Metagoal::FocusOn(const std::function<bool(const MetagoalRewardData&)>& matches) {
    const auto row = std::ranges::find_if(metagoalRewardPanels,
                                          [&matches](const auto& each) { return matches(each->MetagoalReward()); });
    if (row != metagoalRewardPanels.end())
        PlayFocusAnim(-1, 1, *row);
}

void Popup_Metagoal::FTUEShow() {
    if (const auto focus = PlayersMilestone())
        PlayFocusAnim(-1, kFTUESpeedScale, focus);
}

void Popup_Metagoal::CancelFocusAnim() {
    // Stopping in mid-scroll also skips the row's animation, which comes after the scroll.
    focusTween.Stop();
    focusTween = {};
}

void Popup_Metagoal::UpdateBackgroundPosition() {
    // Clamped because a scroll view can be pulled past its ends, and the background should not
    // follow it there.
    const float position = Base::Clamp01(scrollRect->VerticalNormalizedPosition());
    scrollRectBackground->SetVerticalNormalizedPosition(position);
    galaxyText->SetAlpha(position <= kCaptionFadeFrom ? 0 : InverseLerp(kCaptionFadeFrom, 1, position));
}

float Popup_Metagoal::GaugeFill() const {
    return gaugeRect->AnchorMax().y;
}

const Engine::RectTransform& Popup_Metagoal::TrackContent() const {
    return scrollRect->Content();
}

float Popup_Metagoal::ScrollPosition() const {
    return scrollRect->VerticalNormalizedPosition();
}

// Where the row stands in the middle of the view, or as near as the track's ends allow.
float Popup_Metagoal::PositionOf(const UIMetagoalRewardPanel& row) const {
    const Base::Rect view = scrollRect->Owner().Get<Engine::RectTransform>()->WorldRect();
    // The whole scrolled column, caption included: what lies beyond the view is what the position spans.
    const Base::Rect content = scrollRect->Content().WorldRect();
    const float centre = row.GetRectTransform().WorldRect().Center().y - content.min.y;
    const float offScreen = content.size.y - view.size.y;
    // For a column of 3000 and a view of 1000, a row centred at 1500 gives (1500 - 500) / 2000 =
    // 0.5. Rows in the lowest half view give 0, as does a column that fits the view, which also
    // avoids dividing by zero.
    return centre <= view.size.y / 2 || offScreen <= 0 ? 0 : Base::Clamp01((centre - view.size.y / 2) / offScreen);
}

// A position below 0 means the row's: it is worked out once the track has been laid out.
void Popup_Metagoal::PlayFocusAnim(float normalizedPosition, float speedScale, Base::Ref<UIMetagoalRewardPanel> row) {
    // Restarting replaces a scroll still under way, so two never pull at the same view.
    RestartRoutine(focusTween, FocusScroll(normalizedPosition, focusCurve.Duration() / speedScale, row));
}

Engine::Routine Popup_Metagoal::FocusScroll(float target, float seconds, Base::Ref<UIMetagoalRewardPanel> row) {
    // The frame's wait lets rows built or resized just now be laid out before PositionOf measures
    // them.
    co_await NextFrame();
    if (row && target < 0)
        target = PositionOf(*row);
    const float start = scrollRect->VerticalNormalizedPosition();
    for (float time = 0; time < seconds;) {
        time += Engine::Time::Delta();
        // Time is scaled back to the curve's own length: a curve of 2 seconds stretched to 5 is
        // read at 1 after 2.5 seconds. The minimum makes the last step land on the curve's end,
        // even after a long frame.
        const float eased = focusCurve.Evaluate(std::min(time, seconds) * focusCurve.Duration() / seconds);
        scrollRect->SetVerticalNormalizedPosition(Base::Lerp(start, target, eased));
        co_await NextFrame();
    }
    focusTween = {};
    if (row)
        row->PlayFocusAnim();
}

}  // namespace Game
