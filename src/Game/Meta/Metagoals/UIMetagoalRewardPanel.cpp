/*
 * Shows one milestone as a row of reward cells, feature tiles and key glows, and keeps its colours
 * and ticks in step with the claim state. Init comes first: it builds the contents when the
 * milestone differs from the last one, then stores the milestone that the later calls rely on.
 * RefreshClaimDisplay sets the look from the player's tier and saved claims, and SetHasClaimable
 * may then offer the claim button. A claim goes out through the callback given to Init, and
 * SetClaimedDisplay switches the row to its claimed look.
 */
#include "Game/Meta/Metagoals/UIMetagoalRewardPanel.h"

#include "Engine/Assets/Template.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardSprites.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"
#include "Game/Meta/Metagoals/UI_UnlockFeaturePanel.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Runes/Popup_Rune.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UIMetagoalRewardPanel)

namespace {

constexpr float kFlashSeconds = 0.9f;
// More tiles than these narrow to fit the row.
constexpr size_t kTilesAtFullWidth = 3;

}  // namespace

void UIMetagoalRewardPanel::Init(const MetagoalRewardData& metagoal, int index, Claimed onClaimed) {
    // Milestones are compared by address, so a second Init with the same record keeps its cells
    // and tiles and only refreshes the callback, index and claim state. Changing the record in
    // place therefore does not rebuild the row.
    if (builtFor != &metagoal)
        Build(metagoal);
    onClaimedCallback = std::move(onClaimed);
    metagoalReward = &metagoal;
    rewardIndex = index;
    _claimContainer->SetActive(false);
    const bool claimed = PlayerData::Instance()->IsMetagoalRewardClaimed(metagoal);
    for (const auto& cell : petCells)
        cell->ShowText(!claimed);
    // Runs after Build because it sets the tick on the tiles that Build has just made.
    SetClaimed(claimed);
}

void UIMetagoalRewardPanel::Build(const MetagoalRewardData& metagoal) {
    // Cells, diamonds and keys of the previous milestone are all in this list. An entry whose
    // object is already gone is passed over.
    for (const auto& object : placed)
        if (object)
            object->DestroyImmediately();
    placed.clear();
    petCells.clear();
    // These pointed into the objects just destroyed; DisplayRewards sets them again if the new
    // milestone has such rewards.
    _powerUpRewardInstance = nullptr;
    _dailySlotRewardInstance = nullptr;
    builtFor = &metagoal;
    tierCount->SetText(Hollowpine::SpaceSeparate(std::to_string(metagoal.tier)));

    DisplayRewards(metagoal.rewards, *_bigRewardsContainer);
    DisplayRewards(metagoal.secondaryRewards, *_smallRewardsContainer);
    PlaceFeatureTiles(metagoal);

    // The glows stand behind the edge, above the frame's own glow, second keys' under third keys'. A glow that the row
    // never plays is not made: it would stand still behind the row, its squares peeking out between the rows.
    KeepGlow(squaresVFXKey02, *keys02GlowTemplate, metagoal.GetRewardTypeAmount(MetaRewardType::Keys02) > 0,
             frame_Glow->Owner().SiblingIndex() + 1);
    // The edge's index is read after the second keys' glow was inserted. With the frame's glow at
    // 2 and the edge at 3, that glow takes 3 and pushes the edge to 4; this one then takes 4,
    // between it and the edge.
    KeepGlow(squaresVFXKey03, *keys03GlowTemplate, metagoal.GetRewardTypeAmount(MetaRewardType::Keys03) > 0,
             frame_Edge->Owner().SiblingIndex());
}

void UIMetagoalRewardPanel::KeepGlow(Engine::OptionalRef<UISquareGlowDrawer>& glow, const Engine::Template& source,
                                     bool pays, int index) {
    // Brings the glow in line with whether the milestone pays such keys. A glow that exists and is
    // still needed is kept as it is, so rebuilding the row neither duplicates nor restarts it.
    if (!pays) {
        if (glow)
            glow->Owner().DestroyImmediately();
        glow = nullptr;
    } else if (!glow) {
        Engine::SceneObject& made = source.Instantiate(&Owner());
        made.SetSiblingIndex(index);
        glow = made.Get<UISquareGlowDrawer>();
    }
}

void UIMetagoalRewardPanel::DisplayRewards(const MetaRewards& rewards, Engine::SceneObject& container) {
    // An empty group is switched off along with its container.
    container.SetActive(!rewards.empty());
    for (const MetaReward& reward : rewards) {
        const auto cellOrElement = sprites->Place(reward, container);
        // Recorded for each kind of element, also those without a cell, because Build clears the
        // row through this list.
        if (Engine::SceneObject* object = cellOrElement.Object())
            placed.emplace_back(*object);
        const auto& cell = cellOrElement.cell;
        // Diamonds and keys come without a cell, so they have no details, info button or ribbon to
        // set up.
        if (!cell)
            continue;
        // Only the power-up and deal-slot cells explain themselves; the others open their own popup.
        const bool explained = reward.Is(MetaRewardType::UnlockPowerUp) || reward.Is(MetaRewardType::DailyShopDealSlot);
        // Remembered so that OnInfoButtonClicked can tell this row's info buttons from those of
        // other rows.
        if (reward.Is(MetaRewardType::UnlockPowerUp))
            _powerUpRewardInstance = cell;
        else if (reward.Is(MetaRewardType::DailyShopDealSlot))
            _dailySlotRewardInstance = cell;
        if (explained)
            cell->ShowInfoButton();
        OpenDetailsOnClick(*cell, reward);
        // A pet's "new" ribbon stays until the milestone is claimed; Init says which.
        cell->ShowText(false);
        if (reward.Is(MetaRewardType::UnlockPet))
            petCells.emplace_back(cell);
    }
}

// Each reward that opens a feature gets a tile, in the order of the rewards, big ones first.
void UIMetagoalRewardPanel::PlaceFeatureTiles(const MetagoalRewardData& metagoal) {
    for (const auto& tile : unlockFeaturePanels)
        tile->Owner().Destroy();
    unlockFeaturePanels.clear();
    for (const MetaRewards* rewards : {&metagoal.rewards, &metagoal.secondaryRewards})
        for (const MetaReward& reward : *rewards)
            if (const auto tile = sprites->PlaceFeatureTile(reward, *_unlockFeatureContainer))
                unlockFeaturePanels.emplace_back(tile);
    _unlockFeatureContainer->SetActive(!unlockFeaturePanels.empty());
    // Three tiles keep their full width; a fourth makes all of them narrow.
    SetShrink(unlockFeaturePanels.size() > kTilesAtFullWidth);
}

// The tier's tick and the tiles' ticks say the same.
void UIMetagoalRewardPanel::SetClaimed(bool claimed) {
    _tierCheckIcon->SetActive(claimed);
    for (const auto& tile : unlockFeaturePanels)
        tile->SetCheckMarkVisibility(claimed);
}

// Needs no row, so the focused reward marker uses it too. The handlers hold their own reference to
// the pet or rune and do not depend on the reward outliving the call. Other reward types, and a
// pet or rune that is not found, get no handler.
void UIMetagoalRewardPanel::OpenDetailsOnClick(UIMetagoalRewardPanelReward& cell, const MetaReward& reward) {
    if (reward.Is(MetaRewardType::UnlockPet)) {
        if (const Base::Ref<PetData> pet = reward.GetPetData())
            cell.OnClicked.Add(
                &cell, [pet] { PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(pet); });
    } else if (reward.Is(MetaRewardType::UnlockRune)) {
        if (const Base::Ref<RuneStat> rune = RunesList::Instance()->GetRuneByID(static_cast<int>(reward.RuneStat())))
            cell.OnClicked.Add(&cell, [rune] { PopupManager::Instance()->OpenPopup<Popup_Rune>().Init(rune); });
    }
}

void UIMetagoalRewardPanel::PlaySquaresVFX() {
    if (squaresVFXKey02)
        squaresVFXKey02->Play();
    if (squaresVFXKey03)
        squaresVFXKey03->Play();
}

void UIMetagoalRewardPanel::SetShrink(bool shrink) {
    // Each tile also gets its position in the row, counted from 0.
    for (size_t i = 0; i < unlockFeaturePanels.size(); ++i)
        unlockFeaturePanels[i]->SetShrink(shrink, static_cast<int>(i));
}

// Both events are shared by the whole game, so the row listens only while enabled; OnDisable has
// to remove the same two, or a disabled row would go on answering.
void UIMetagoalRewardPanel::OnEnable() {
    PlayerData::onPlayerDataDeleted.Add(this, &UIMetagoalRewardPanel::OnPlayerDataDeleted);
    InfoButton::onInfoButtonClicked.Add(this, &UIMetagoalRewardPanel::OnInfoButtonClicked);
}

void UIMetagoalRewardPanel::OnDisable() {
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
}

// The unlocks are the milestone's big rewards: the bubble tells what the first of them opens.
void UIMetagoalRewardPanel::OnInfoButtonClicked(const InfoButton& button) {
    // The row may be enabled before Init has given it a milestone.
    if (!metagoalReward)
        return;
    // The click event does not say which row the button belongs to, so the button's address is
    // compared with those in this row's two explained cells.
    const auto owns = [&button](const Engine::OptionalRef<UIMetagoalRewardPanelReward>& cell) {
        return cell && cell->PanelInfoButton() && cell->PanelInfoButton().Get() == &button;
    };
    if (owns(_powerUpRewardInstance) || owns(_dailySlotRewardInstance))
        InfoPanel::Instance()->SetText(
            MetagoalProgression::Instance()->GetFeatureUnlockDescription(*metagoalReward, true),
            Engine::Label::Align::Center);
}

// A fresh profile shows every reward and tile at full strength again.
void UIMetagoalRewardPanel::OnPlayerDataDeleted(PlayerData&) {
    if (canvasGroupRewards)
        canvasGroupRewards->SetAlpha(1);
    for (const auto& tile : unlockFeaturePanels)
        tile->SetCanvasGroupAlpha(1);
}

void UIMetagoalRewardPanel::StopSquaresVFX() {
    if (squaresVFXKey02)
        squaresVFXKey02->Stop();
    if (squaresVFXKey03)
        squaresVFXKey03->Stop();
}

// Needs an earlier Init, since the milestone is read without a check. The claimed look wins over
// the claimable one: a milestone of tier 5 seen at tier 6 is claimable, yet takes the claimed
// colours once its claim is saved.
void UIMetagoalRewardPanel::RefreshClaimDisplay(int tier) {
    const bool claimed = PlayerData::Instance()->IsMetagoalRewardClaimed(*metagoalReward);
    claimable = tier >= metagoalReward->tier;
    // The claim button is hidden on each refresh, even for a claimable row, so SetHasClaimable
    // must be called afterwards to show it.
    _claimContainer->SetActive(false);
    if (claimed)
        SetColors(claimedSlotColor_Edge, claimedSlotColor_Background);
    else if (claimable)
        SetColors(claimabaleSlotColor_Edge, claimabaleSlotColor_Background);
    else
        SetColors(unreachedSlotColor_Edge, unreachedSlotColor_Background);
    SetClaimed(claimed);
}

void UIMetagoalRewardPanel::SetHasClaimable() {
    _claimContainer->SetActive(true);
}

// Sets the claimed look directly, without asking the player data, and withdraws the claim button.
void UIMetagoalRewardPanel::SetClaimedDisplay() {
    claimable = false;
    _claimContainer->SetActive(false);
    SetColors(claimedSlotColor_Edge, claimedSlotColor_Background);
    SetClaimed(true);
}

// The edge stands for the whole row when others watch whether it has scrolled out of view.
Engine::Graphic& UIMetagoalRewardPanel::CullGraphic() const {
    return *frame_Edge;
}

Engine::RectTransform& UIMetagoalRewardPanel::GetRectTransform() const {
    return *_rectTransform;
}

bool UIMetagoalRewardPanel::ClaimShown() const {
    return _claimContainer->IsActive();
}

void UIMetagoalRewardPanel::ClaimReward() {
    // The row only reports the claim; neither the player data nor its own look changes here.
    if (onClaimedCallback)
        onClaimedCallback(*metagoalReward);
}

void UIMetagoalRewardPanel::SetColors(Base::Color edge, Base::Color background) {
    frame_Edge->SetColor(edge);
    frame_Background->SetColor(background);
    // The glow takes the edge's hue but stays invisible, with alpha 0, until Flash raises it.
    frame_Glow->SetColor({edge.r, edge.g, edge.b, 0});
}

void UIMetagoalRewardPanel::PlayFocusAnim() {
    // Asking again during a flash begins it anew, so that two routines do not write the glow's
    // alpha in the same frames.
    RestartRoutine(flash, Flash());
}

// The glow behind the frame swells and fades.
Engine::Routine UIMetagoalRewardPanel::Flash() {
    // The colour is taken once at the start, so a change of state during the flash does not alter
    // its hue until the next one.
    const Base::Color edge = frame_Edge->GetColor();
    for (float time = 0; time < kFlashSeconds;) {
        time += Engine::Time::Delta();
        // Capped at 1 so that a long last frame cannot push the sine below zero. At 0.45 of 0.9
        // seconds t is 0.5 and alpha peaks at 0.8; at the end t is 1 and alpha is back to about 0.
        const float t = std::min(time / kFlashSeconds, 1.0f);
        frame_Glow->SetColor({edge.r, edge.g, edge.b, 0.8f * std::sin(t * std::numbers::pi_v<float>)});
        co_await NextFrame();
    }
    // The handle is cleared once the flash has run out, leaving none to a finished routine.
    flash = {};
}

}  // namespace Game
