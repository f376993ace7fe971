/*
 * Runs single steps of the milestone reward flow, each ending when its _complete flag turns true.
 * Start hands the work to the flow popup or opens a pet popup and returns at once; the end is
 * reported later by a callback: TierAnimationComplete, ShowTimeElapsed or OnPopupCloseHandler.
 * Skip does not end a running animation itself but asks the popup to shorten it. A reward that
 * cannot be shown completes inside Start, so the flow goes on.
 */
#include "Game/Meta/Metagoals/MetagoalRewardFlowSequence.h"

#include "Base/Log.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowPopup.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Popups/PopupManager.h"

namespace Game {

void MetagoalRewardFlowMetaGoalRewardIntroSequence::Start() {
    // The counter opens at 0 of the total; each reward step sets its own index when it is
    // constructed.
    _popup.SetRewardCounter(0, static_cast<int>(_metagoalRewardData.GetAllRewards().size()));
    _popup.ClearReward();
    _popup.AddTier(_metagoalRewardData, *this);
}

void MetagoalRewardFlowMetaGoalRewardIntroSequence::Skip() {
    if (!_complete)
        _popup.SkipTierIntro();
}

// The type is read from the member _reward, since the parameter has been moved from by then. This
// needs _reward to stay declared before _rewardType.
MetagoalRewardFlowMetaRewardSequence::MetagoalRewardFlowMetaRewardSequence(MetagoalRewardFlowPopup& popup,
                                                                           MetaReward reward, int index, int total)
    : MetagoalRewardFlowSequence(popup), _reward(std::move(reward)), _rewardType(_reward.RewardType()) {
    _popup.SetRewardCounter(index, total);
}

void MetagoalRewardFlowMetaRewardSequence::Start() {
    using enum MetaRewardType;
    switch (_rewardType) {
    case HardCurrency:
    case Keys01:
    case Keys02:
    case Keys03:
    case DailyShopDealSlot:
    case UnlockRune:
    case UnlockPowerUp:
    case UnlockBiome: DisplayReward(); break;
    case Eggs:
        _popup.HandleBottomVFX(false);
        _popup.ShutDownShineVFX();
        DisplayEggOffer();
        break;
    case UnlockPet:
        _popup.HandleBottomVFX(false);
        _popup.ShutDownShineVFX();
        DisplayUnlockPetPopup();
        break;
    // The milestones hold none of these, and they have no look here: the step must not hold the flow.
    default: _complete = true; break;
    }
}

void MetagoalRewardFlowMetaRewardSequence::DisplayReward() {
    _popup.AddReward(_reward);
    _popup.StartRewardShowTime(*this);
}

void MetagoalRewardFlowMetaRewardSequence::DisplayEggOffer() {
    const auto pet = _reward.GetPetData();
    if (!pet) {
        Base::Log::Error("No PetData for MetaGoalReward.");
        _complete = true;
        return;
    }
    // The eggs were granted at the start of the time travel: the gauge starts from before them.
    PetData::Snapshot before = pet->GetSnapshot();
    // With 7 eggs now and 5 in the reward, the gauge starts at 2. The clamp keeps it at 0 when
    // fewer eggs are left than the reward gave.
    before.eggCount = std::max(0, before.eggCount - _reward.RewardAmount());
    PopupManager::Instance()->OpenPopup<Popup_Pet>().PlayEggsRewards({EggReward(pet, _reward.RewardAmount())},
                                                                     {before});
}

void MetagoalRewardFlowMetaRewardSequence::DisplayUnlockPetPopup() {
    const auto pet = _reward.GetPetData();
    if (!pet) {
        Base::Log::Error("No PetData for MetaGoalReward.");
        _complete = true;
        return;
    }
    PopupManager::Instance()->OpenPopup<Popup_PetUnlockFlow>().PlayUnlockFlow({pet}, true);
}

void MetagoalRewardFlowMetaRewardSequence::OnPopupCloseHandler(Popup& popup) {
    // Closing popups are reported whatever the step is showing, so a step that shows its reward on
    // the stage must not be ended by one, nor a finished step completed twice.
    if (_complete || (_rewardType != MetaRewardType::Eggs && _rewardType != MetaRewardType::UnlockPet))
        return;
    const auto type = popup.GetPopupTypeEnum();
    if (type == PopupTypeEnum::Popup_PetUnlockFlow || type == PopupTypeEnum::Popup_Pet)
        CompletePetFlow();
}

bool MetagoalRewardFlowMetaRewardSequence::ShowsPetPopup() const {
    const PopupManager& popups = *PopupManager::Instance();
    return _rewardType == MetaRewardType::Eggs ? popups.IsPopupVisible(PopupTypeEnum::Popup_Pet)
                                               : popups.IsPopupVisible(PopupTypeEnum::Popup_PetUnlockFlow);
}

// Turns the bottom effects back on, which Start switched off before opening the pet popup.
void MetagoalRewardFlowMetaRewardSequence::CompletePetFlow() {
    _complete = true;
    _popup.HandleBottomVFX(true);
}

void MetagoalRewardFlowMetaRewardSequence::Skip() {
    if (_complete)
        return;
    if (_rewardType == MetaRewardType::Eggs || _rewardType == MetaRewardType::UnlockPet) {
        // While the pet popup is visible, its closing ends the step. If it is not visible, no
        // close may follow to end the step, so the tap does.
        if (!ShowsPetPopup())
            CompletePetFlow();
        return;
    }
    _popup.SkipRewardShowTime();
}

}  // namespace Game
