#pragma once

#include "Game/Meta/Rewards/MetaReward.h"

namespace Game {

class MetagoalRewardFlowPopup;
class Popup;
struct MetagoalRewardData;

// One step of the milestone reward flow, which the flow's routine waits on until it is done. A tap shortens it.
class MetagoalRewardFlowSequence {
public:
    virtual ~MetagoalRewardFlowSequence() = default;
    virtual void Start() = 0;
    virtual void Skip() = 0;
    bool IsDone() const { return _complete; }

protected:
    explicit MetagoalRewardFlowSequence(MetagoalRewardFlowPopup& popup) : _popup(popup) {}

    MetagoalRewardFlowPopup& _popup;
    bool _complete = false;
};

// The tier of one milestone: its badge swells in the middle, then flies to its place in the strip.
class MetagoalRewardFlowMetaGoalRewardIntroSequence : public MetagoalRewardFlowSequence {
public:
    MetagoalRewardFlowMetaGoalRewardIntroSequence(MetagoalRewardFlowPopup& popup, const MetagoalRewardData& metagoal)
        : MetagoalRewardFlowSequence(popup), _metagoalRewardData(metagoal) {}

    void Start() override;
    void Skip() override;
    void TierAnimationComplete() { _complete = true; }

private:
    const MetagoalRewardData& _metagoalRewardData;
};

// One reward on the stage, for a while; pets and eggs through their own popups, until those close.
class MetagoalRewardFlowMetaRewardSequence : public MetagoalRewardFlowSequence {
public:
    MetagoalRewardFlowMetaRewardSequence(MetagoalRewardFlowPopup& popup, MetaReward reward, int index, int total);

    void Start() override;
    void Skip() override;
    // Called by the popup's routine once the reward has been shown long enough.
    void ShowTimeElapsed() { _complete = true; }

    // The popup passes on every popup that closes.
    void OnPopupCloseHandler(Popup& popup);

private:
    // On the stage, for the show time.
    void DisplayReward();
    void DisplayEggOffer();
    void DisplayUnlockPetPopup();
    void CompletePetFlow();
    bool ShowsPetPopup() const;

    MetaReward _reward;
    MetaRewardType _rewardType;
};

}  // namespace Game
