/*
 * Listens for granted eggs, unlocked pets and clicked pet frames, and opens the matching popup.
 * Eggs go straight to a popup, while unlocked pets gather in a waiting list that a routine, or an
 * event of the chest popup, turns into one unlock flow. Two switches mute these automatic reveals.
 * The pack and single-offer paths turn them off around a grant and then play the reveal
 * themselves, from state recorded beforehand, so BeginPetPackReveal has to come before the grant
 * and EndPetPackReveal after it.
 */
#include "Game/Pets/Reveal/PetsPopupSystem.h"

#include "Game/Core/GameManager.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Meta/Rewards/UIMetaReward.h"
#include "Game/Pets/Eggs/EggRewardProbabilities.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Pets/Reveal/UIPetFrameReward.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkipSummary.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/Pets/UICompanionDetail.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"
#include "Game/UI/Pets/UIPetSilhouette.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(PetsPopupSystem)

void PetsPopupSystem::OnEnable() {
    using Self = PetsPopupSystem;
    for (auto* clicked : {&UIPetFrame_V2::onPetFrameClickedStatic, &UIPetSilhouette::onPetSilhouetteClicked,
                          &UIPetFrameReward::onUIPetFrameRewardClicked, &UICompanionDetail::onCompanionDetailsClicked,
                          &UI_TimeSkipSummaryPet::onPetClicked})
        subscriptions.Add(*clicked, this, &Self::OnPetFrameClicked);
    subscriptions.Add(UIMetaReward::onPetButtonClicked, this, [this](const Base::Ref<PetData>& pet) {
        if (pet)
            OnPetFrameClicked(*pet);
    });
    subscriptions.Add(EggRewardProbabilities::onRandomEggsRewardGenerated, this, &Self::PlayEggsRewards);
    // The lambda leaves the chest index at its default of 0; a member pointer would not apply
    // default arguments.
    subscriptions.Add(
        MetaReward::onMetaRewardEggsCollected, this,
        [this](const Rewards& rewards, const Snapshots& snapshots) { PlayEggsRewards(rewards, snapshots); });
    subscriptions.Add(
        UIDailyConnectionRewardPanel::onDailyConnectionEggsRewardsDisplay, this,
        [this](const Rewards& rewards, const Snapshots& snapshots) { PlayEggsRewards(rewards, snapshots); });
    subscriptions.Add(
        TLEManager::onLevelUpAllOfferBought, this,
        [this](const Rewards& rewards, const Snapshots& snapshots) { PlayEggsRewards(rewards, snapshots); });
    subscriptions.Add(Popup_EggChestOpening::onTriggerPetUnlockFlow, this, &Self::PlayUnlockPetFlowFromWaitingList);
    subscriptions.Add(Popup_EggChestOpening::onTriggerCancelPetUnlockFlow, this, &Self::CancelPlayUnlockPetFlow);
    subscriptions.Add(PetData::onPetUnlocked, this, &Self::OnPetUnlocked);
    subscriptions.Add(
        Page_Shop::onFTUEDailyDealPurchased, this,
        [](const Rewards& rewards, const Snapshots& snapshots) { OnFTUEDailyDealPurchased(rewards, snapshots); });
    QZR::MessageBus::Subscribe<PetEvents::SetVisualsShouldPlayPetUnlock>({this, &Self::SetShouldPlayPetUnlockVisuals});
    QZR::MessageBus::Subscribe<PetEvents::SetVisualsShouldPlayEggsRewards>({this, &Self::SetShouldPlayEggsRewards});
}

void PetsPopupSystem::OnDisable() {
    subscriptions.Clear();
    // The closing handler and the message bus are registered outside `subscriptions`, so clearing
    // that doesn't remove them.
    Popup::onPopupClosing.RemoveAll(this);
    QZR::MessageBus::UnSubscribe(this);
}

void PetsPopupSystem::SetShouldPlayPetUnlockVisuals(const PetEvents::SetVisualsShouldPlayPetUnlock& message) {
    m_ShouldPlayPetUnlockVisuals = message.m_PlayVisuals;
}

void PetsPopupSystem::SetShouldPlayEggsRewards(const PetEvents::SetVisualsShouldPlayEggsRewards& message) {
    m_ShouldPlayEggsRewards = message.m_PlayVisuals;
}

void PetsPopupSystem::SetBothSwitches(bool isOn) {
    m_ShouldPlayPetUnlockVisuals = isOn;
    m_ShouldPlayEggsRewards = isOn;
}

void PetsPopupSystem::OnPetFrameClicked(PetData& pet) {
    if (!Page_Pets::SwitchStatus() && !Page_Pets::SwitchStatusDelayed())
        PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(pet);
}

void PetsPopupSystem::PlayEggsRewards(Rewards rewards, Snapshots snapshots, int eggChestIndex) {
    PopupManager& popups = *PopupManager::Instance();
    // A chest opens its popup whatever the egg switch says. With index 0 and the switch off, the
    // rewards are dropped, not kept for later.
    if (eggChestIndex != 0)
        popups.OpenPopup<Popup_EggChestOpening>().PlayEggsRewards(std::move(rewards), std::move(snapshots),
                                                                  eggChestIndex);
    else if (m_ShouldPlayEggsRewards)
        popups.OpenPopup<Popup_Pet>().PlayEggsRewards(std::move(rewards), std::move(snapshots));
}

void PetsPopupSystem::OnFTUEDailyDealPurchased(Rewards rewards, Snapshots snapshots) {
    Popup_Pet& popup = PopupManager::Instance()->OpenPopup<Popup_Pet>();
    popup.ftueHideEmphasis = true;
    popup.PlayEggsRewards(std::move(rewards), std::move(snapshots));
}

void PetsPopupSystem::OnPetUnlocked(PetData& pet) {
    // Pets unlocked while muted or in a simulation never enter the list, so turning the switch on
    // again doesn't bring them up.
    if (!m_ShouldPlayPetUnlockVisuals || GameManager::IsSimulation())
        return;
    m_UnlockedPetDatasWaitingList.emplace_back(pet);
    // Restarting keeps a single routine waiting, however many pets are unlocked before it gets to
    // play.
    Hollowpine::StopAndStartCoroutine(this, autoPlay, AutoPlayUnlocks());
}

// The first wait gathers all the pets of one frame into one flow.
Engine::Routine PetsPopupSystem::AutoPlayUnlocks() {
    do
        co_await NextFrame();
    while (PopupManager::Instance()->AnyPopupVisible());
    PlayUnlockPetFlowFromWaitingList();
}

void PetsPopupSystem::PlayUnlockPetFlowFromWaitingList() {
    // The chest popup can ask for the flow before the routine does, so the pending wait is
    // dropped. The list is emptied as it is handed over, which keeps the same pets from being
    // shown twice.
    Hollowpine::DestroyCoroutine(this, autoPlay);
    PlayUnlockPetFlow(std::exchange(m_UnlockedPetDatasWaitingList, {}));
}

void PetsPopupSystem::CancelPlayUnlockPetFlow() {
    // Without the routine and the list, the waiting pets get no flow at all. The chest popup asks
    // for this when the player skips to its summary.
    Hollowpine::DestroyCoroutine(this, autoPlay);
    m_UnlockedPetDatasWaitingList.clear();
}

void PetsPopupSystem::PlayUnlockPetFlow(PetDatas pets) {
    if (!pets.empty())
        PopupManager::Instance()->OpenPopup<Popup_PetUnlockFlow>().PlayUnlockFlow(std::move(pets), false);
}

void PetsPopupSystem::BeginPetPackReveal(const MetaRewardsContainer& pack) {
    // Muted first, so that the grant that follows doesn't open popups of its own. The snapshots
    // and the IsUnlocked checks below depend on the pack not being granted yet: afterwards its new
    // pets could no longer be told from the old ones.
    SetBothSwitches(false);
    packEggs = pack.GetEggsRewardsWithSnapshots();
    packUnlocks.clear();
    for (const EggReward& reward : packEggs.m_EggRewards) {
        if (!reward.petData->IsUnlocked())
            packUnlocks.push_back(reward.petData);
    }
}

void PetsPopupSystem::EndPetPackReveal() {
    SetBothSwitches(true);
    // With no new pet there is no unlock popup to wait for, so the eggs play at once.
    if (packUnlocks.empty())
        return PlayPackEggs();
    PlayUnlockPetFlow(std::exchange(packUnlocks, {}));
    // Removed before it is added, so that a second pack begun during the wait leaves one handler,
    // not two.
    Popup::onPopupClosing.RemoveAll(this);
    Popup::onPopupClosing.Add(this, &PetsPopupSystem::OnPopupClosing);
}

// A frame later, as a popup must not open in the middle of another's closing.
void PetsPopupSystem::OnPopupClosing(Popup& popup) {
    if (popup.GetPopupTypeEnum() != PopupTypeEnum::Popup_PetUnlockFlow)
        return;
    // Works once: a later unlock flow must not set off the pack's eggs again. Until then, other
    // popups that close leave the wait in place.
    Popup::onPopupClosing.RemoveAll(this);
    StartRoutine(PlayPackEggsNextFrame());
}

Engine::Routine PetsPopupSystem::PlayPackEggsNextFrame() {
    co_await NextFrame();
    PlayPackEggs();
}

void PetsPopupSystem::PlayPackEggs() {
    // Taking the eggs out before playing them means that a repeated call finds nothing to show.
    auto [rewards, snapshots] = std::exchange(packEggs, {});
    if (!rewards.empty())
        PlayEggsRewards(std::move(rewards), std::move(snapshots));
}

void PetsPopupSystem::OnAboutToPurchaseTLEPet(int petID, int eggQuantity) {
    if (const auto pet = PetsList::Instance()->FindPetData(petID))
        StartRoutine(RevealOffer(pet, eggQuantity));
}

// The part before the wait has to run ahead of the grant and the part after it behind the grant,
// so the one-frame pause spans it with the automatic reveals muted. The pet is passed by value
// because the routine goes on after its caller has returned.
Engine::Routine PetsPopupSystem::RevealOffer(Base::Ref<PetData> pet, int eggQuantity) {
    SetBothSwitches(false);
    const PetData::Snapshot before = pet->GetSnapshot();
    co_await NextFrame();
    SetBothSwitches(true);
    // Decided by the state before the grant, as by now the pet may be unlocked either way. A new
    // pet gets the unlock flow alone, without an egg popup.
    if (before.isUnlocked)
        PlayEggsRewards({EggReward(pet, eggQuantity)}, {before});
    else
        PlayUnlockPetFlow({pet});
}

}  // namespace Game
