/*
 * Shows the rewards of a finished time skip as currency lines and pet rows that appear one after
 * another. Initialize fills the lines and rows, starts the reveal routine and shows the popup. The
 * routine calls PlayDisplayAnim on each line or row in turn, and EndDisplayAnim puts them all in
 * their final state, whether the reveal ran out or a tap cut it short. While the reveal runs, the
 * scroll image is disabled, which is also the signal for LateUpdate to glide the list down. A real
 * close reports back to TimeSkipManager.
 */
#include "Game/Popups/TimeSkip/Popup_TimeSkipSummary.h"

#include "Engine/Assets/Template.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/UI/Events/UI_Frame_TLE.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/AnimCurves.h"
#include "Hollowpine/Extensions/StringExtensions.h"

#include <fmt/format.h>

namespace Game {

REGISTER(UI_TimeSkipSummaryCurrency)
REGISTER(UI_TimeSkipSummaryPet)
REGISTER(Popup_TimeSkipSummary)

namespace {

// A row grows and fades in at once; its owner sets the end state when this ends or is cut short.
Engine::Routine BumpIn(Engine::Ref<Engine::RectTransform> content, Engine::Ref<Engine::CanvasGroup> group) {
    // The curve is evaluated at elapsed seconds, not at a 0 to 1 fraction, and its value drives
    // scale and alpha alike. The last frame need not land on 1, which is why the callers finish
    // with EndDisplayAnim.
    for (float time = 0; time < AnimCurves::quickBumpDuration; time += Engine::Time::Delta()) {
        const float along = AnimCurves::QuickBump().Evaluate(time);
        content->Owner().SetLocalScale(Base::Vec3(along));
        group->alpha = along;
        co_await Engine::NextFrame{};
    }
}

}  // namespace

void UI_TimeSkipSummaryCurrency::SetAmount(const Base::BigInteger& amount) {
    amountText->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount));
}

void UI_TimeSkipSummaryCurrency::SetAmount(int amount) {
    amountText->SetText(Hollowpine::SpaceSeparate(std::to_string(amount)));
}

void UI_TimeSkipSummaryCurrency::SetAlpha(float alpha) {
    canvasGroup->alpha = alpha;
}

void UI_TimeSkipSummaryCurrency::PlayDisplayAnim() {
    // InitRewards deactivates a line whose amount is zero; such a line raises no event and starts
    // no routine, though the popup still waits its delay for gold and shards.
    if (!Owner().IsActiveInHierarchy())
        return;
    onCurrencyDisplay.Raise();
    RestartRoutine(bump, Bump());
}

Engine::Routine UI_TimeSkipSummaryCurrency::Bump() {
    co_await BumpIn(content, canvasGroup);
    EndDisplayAnim();
}

// Reached both from the end of Bump and from the popup when the reveal is cut short, so it stops
// the routine before fixing scale and alpha; otherwise a running bump would overwrite them on its
// next frame.
void UI_TimeSkipSummaryCurrency::EndDisplayAnim() {
    bump.Stop();
    content->Owner().SetLocalScale(Base::Vec3(1));
    canvasGroup->alpha = 1;
}

void UI_TimeSkipSummaryPet::Init(Base::Ref<PetData> pet, Base::Ref<Engine::Sprite> art, Base::Ref<Engine::Sprite> egg,
                                 int amount) {
    // Kept for the level-change check and for PetClicked. The pet must not be null, as its rarity
    // and level state are read below.
    petData = pet;
    petArt->SetSprite(art);
    eggIcon->SetSprite(egg);
    eggAmount->SetText(fmt::format("x{}", amount));
    eggAmount->gradient = UIParameters::Instance()->StyleOf(pet->GetRarity()).textGradient;
    warningAnchor->SetActive(pet->CanLevelUp());
}

void UI_TimeSkipSummaryPet::OnEnable() {
    PetData::onPetLevelChanged.Add(this, &UI_TimeSkipSummaryPet::OnPetLevelChanged);
}

void UI_TimeSkipSummaryPet::OnDisable() {
    PetData::onPetLevelChanged.Remove(this, &UI_TimeSkipSummaryPet::OnPetLevelChanged);
}

void UI_TimeSkipSummaryPet::OnPetLevelChanged(PetData& pet) {
    // The event carries whichever pet changed, so each row compares addresses and refreshes its
    // mark only for its own pet.
    if (isVisible && &pet == petData.Get())
        warningAnchor->SetActive(pet.CanLevelUp());
}

void UI_TimeSkipSummaryPet::SetVisibility(bool visible) {
    isVisible = visible;
    canvasGroup->alpha = visible ? 1 : 0;
    // A hidden row takes no room.
    Owner().SetActive(visible);
}

void UI_TimeSkipSummaryPet::PlayDisplayAnim() {
    onPetDisplay.Raise();
    // This activates the row and sets alpha to 1, so it comes before the bump, which then drives
    // alpha itself.
    SetVisibility(true);
    RestartRoutine(bump, Bump());
}

Engine::Routine UI_TimeSkipSummaryPet::Bump() {
    co_await BumpIn(content, canvasGroup);
    EndDisplayAnim();
}

void UI_TimeSkipSummaryPet::EndDisplayAnim() {
    bump.Stop();
    content->Owner().SetLocalScale(Base::Vec3(1));
    // Showing the row again makes this enough by itself for a row whose turn in the reveal had not
    // yet come.
    SetVisibility(true);
}

void UI_TimeSkipSummaryPet::PetClicked() {
    if (petData)
        onPetClicked.Raise(*petData);
}

void Popup_TimeSkipSummary::Initialize(const TimeSkipInfo& info) {
    // Each Remove before its Add keeps a single subscription if Initialize runs again without an
    // OnDisable in between.
    Popup_Pet::onPetSwitch.Remove(this, &Popup_TimeSkipSummary::OnPetSwitch);
    Popup_Pet::onPetSwitch.Add(this, &Popup_TimeSkipSummary::OnPetSwitch);
    Popup_PetDetails::onPetSwitch.Remove(this, &Popup_TimeSkipSummary::OnPetSwitch);
    Popup_PetDetails::onPetSwitch.Add(this, &Popup_TimeSkipSummary::OnPetSwitch);
    InitRewards(info.goldEarned, info.shardsEarned, info.TLECurrencyEarned, info.eggRewards);
    // Arms EndHidePopup, which clears the flag when it reports the close.
    initialized = true;
    ShowPopup(true);
}

void Popup_TimeSkipSummary::InitRewards(const Base::BigInteger& gold, const Base::BigInteger& shards, int tleCurrency,
                                        const std::vector<EggReward>& eggs) {
    goldPanel->Owner().SetActive(gold > 0);
    goldPanel->SetAmount(gold);
    // Lines start transparent but keep their place in the layout if active, so they fade in where
    // they stand.
    goldPanel->SetAlpha(0);
    shardsPanel->Owner().SetActive(shards > 0);
    shardsPanel->SetAmount(shards);
    shardsPanel->SetAlpha(0);
    tleCurrencyPanel->Owner().SetActive(tleCurrency >= 1);
    tleCurrencyPanel->SetAmount(tleCurrency);
    tleCurrencyPanel->SetAlpha(0);

    // Rows are created once, one for each pet in PetsList, and reused by later summaries.
    if (petDisplays.empty())
        for (size_t index = 0; index < PetsList::Instance()->GetAllPetDatas().size(); ++index)
            petDisplays.push_back(&petRowTemplate->Instantiate<UI_TimeSkipSummaryPet>(petDisplaysLayout->Owner()));
    // A skip holds one reward a pet, so every reward has a row.
    rewardsCount = static_cast<int>(std::min(eggs.size(), petDisplays.size()));
    // With 40 rows and 3 rewards, rows 0 to 2 are filled and 3 to 39 are merely hidden. The filled
    // ones are hidden too, until the reveal reaches them.
    for (size_t index = 0; index < petDisplays.size(); ++index) {
        UI_TimeSkipSummaryPet& row = *petDisplays[index];
        row.SetVisibility(false);
        if (static_cast<int>(index) >= rewardsCount)
            continue;
        const EggReward& reward = eggs[index];
        const int id = reward.petData->ID();
        row.Init(reward.petData, atlas->GetPetArt(id), atlas->GetEggIcon(id), reward.eggCount);
    }
    RestartRoutine(reveal, PlayDisplayAnim(tleCurrency > 0));
}

// With the default delays the first pet row comes at about 0.5 + 0.2 + 0.2 = 0.9 s, or 1.1 s with
// event currency. Ten pets add 9 x 0.05 = 0.45 s, and endDelay another 0.3 s before the final
// state is set.
Engine::Routine Popup_TimeSkipSummary::PlayDisplayAnim(bool tleCurrency) {
    petsScrollRectImage->SetEnabled(false);
    petsScrollRect->StopMovement();
    // 1 is the top of the list, and LateUpdate moves it from there towards 0.
    petsScrollRect->SetVerticalNormalizedPosition(1);
    co_await Seconds(startDelay);
    goldPanel->PlayDisplayAnim();
    co_await Seconds(currenciesDelay);
    shardsPanel->PlayDisplayAnim();
    co_await Seconds(currenciesDelay);
    if (tleCurrency) {
        tleCurrencyPanel->PlayDisplayAnim();
        co_await Seconds(currenciesDelay);
    }
    for (int index = 0; index < rewardsCount; ++index) {
        if (index > 0)
            co_await Seconds(petsDelay);
        petDisplays[index]->PlayDisplayAnim();
    }
    co_await Seconds(endDelay);
    EndDisplayAnim();
}

void Popup_TimeSkipSummary::EndDisplayAnim() {
    // Stopping the reveal first keeps it from starting further bumps after the final state is set;
    // Revealing then reports false, so the next tap closes.
    reveal.Stop();
    goldPanel->EndDisplayAnim();
    shardsPanel->EndDisplayAnim();
    tleCurrencyPanel->EndDisplayAnim();
    for (int index = 0; index < static_cast<int>(petDisplays.size()); ++index) {
        // Rows beyond rewardsCount must not get EndDisplayAnim, which would make them visible with
        // no reward of this skip in them.
        if (index < rewardsCount)
            petDisplays[index]->EndDisplayAnim();
        else
            petDisplays[index]->SetVisibility(false);
    }
    petsScrollRectImage->SetEnabled(true);
    petsScrollRect->SetVerticalNormalizedPosition(0);
}

void Popup_TimeSkipSummary::LateUpdate() {
    if (petsScrollRectImage->IsEnabled())
        return;
    const float position = petsScrollRect->VerticalNormalizedPosition();
    // Covers a share of the remaining distance each frame: at 60 frames a second that is 8/60,
    // about 0.13, so 1 becomes 0.87. The cap at 1 makes a frame longer than 0.125 s land on 0
    // instead of overshooting.
    petsScrollRect->SetVerticalNormalizedPosition(
        position + (0 - position) * std::min(1.0f, Engine::Time::Delta() * smoothLerpRate));
}

void Popup_TimeSkipSummary::TryClosePopup() {
    if (Revealing()) {
        EndDisplayAnim();
        return;
    }
    // The rows go at once, so that none is caught half faded in the hide.
    for (const Engine::Ref<UI_TimeSkipSummaryPet>& row : petDisplays)
        row->SetVisibility(false);
    HidePopup();
}

void Popup_TimeSkipSummary::EndHidePopup() {
    // One that is only pushed out comes back; only the real close ends the skip, and only once.
    const bool closes = IsClosing();
    // The closing state is read before this call, so nothing the base class does to it here can
    // change the decision below.
    Popup::EndHidePopup();
    if (closes && initialized) {
        // Cleared before the calls below, so that a nested EndHidePopup cannot report the same
        // summary twice.
        initialized = false;
        // The event currency of the skip flies to the HUD's event frame.
        UI_Frame_TLE::onTLEFrameVisible.Raise();
        TimeSkipManager::Instance()->SummaryClosed();
    }
}

void Popup_TimeSkipSummary::OnDisable() {
    Popup::OnDisable();
    // Undoes the subscriptions made in Initialize, so a disabled summary no longer reacts to pet
    // switches.
    Popup_Pet::onPetSwitch.Remove(this, &Popup_TimeSkipSummary::OnPetSwitch);
    Popup_PetDetails::onPetSwitch.Remove(this, &Popup_TimeSkipSummary::OnPetSwitch);
}

void Popup_TimeSkipSummary::OffsetPopup(bool offset) {
    Popup::OffsetPopup(offset);
    bottomPanel->SetActive(!offset);
}

void Popup_TimeSkipSummary::OnPetSwitch(PetData&) {
    // A switch that arrives before the summary has ever opened is ignored.
    if (HasOpenedAtLeastOnce())
        HidePopup();
}

}  // namespace Game
