#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

class PetData;
class PowerUp;
class RuneStat;
class UISquareGlowDrawer;
class UIMetagoalFocusedReward;
class UIMetagoalRewardPanel;
class UIMetagoalSeparator;
struct MetagoalRewardData;

// The track of milestones, lowest at the bottom, with a gauge up to the highest tier reached. It grants nothing: the
// milestone that can be claimed has a button that closes it and sends the player to the time-travel page, since a
// time travel is what collects milestones.
class Popup_Metagoal : public Popup {
public:
    // After its hide, and only for a press of a claim button.
    static inline Base::Event<const MetagoalRewardData&> onMetagoalRewardClaimed;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Metagoal; }
    bool BuildAhead() override;
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;
    void EndShowPopup() override;
    void EndHidePopup() override;

    // Opens the track on the milestone that unlocks the pet, when one does; false, with nothing opened, otherwise.
    static bool OpenOnPet(int petID);

    void FocusOnTier(int tier);
    void FocusOnRune(const RuneStat& rune);
    void FocusOnPowerUp(const PowerUp& powerUp);
    // For the tutorial: a slow scroll to the player's milestone, the one that opening shows.
    void FTUEShow();
    void RefreshGaugeFillAndRewardsDisplay(int tierCount);
    void CancelFocusAnim();
    // The backdrop follows the track, and the galaxy caption fades in over the last stretch to the top.
    void UpdateBackgroundPosition();
    bool AnyMetagoalRewardClaimable() const;
    // The glows of the rows and the one under the track, played while the popup is up.
    void PlaySquaresVFX();
    void StopSquaresVFX();

    int RowCount() const { return static_cast<int>(metagoalRewardPanels.size()); }
    float ScrollPosition() const;
    float GaugeFill() const;
    const Engine::RectTransform& TrackContent() const;

protected:
    // Rows open rune and pet popups over it: it stays where it is beneath them.
    void OnPopupOpening(Popup&) override {}
    void OnPopupClosing(Popup&) override {}
    void OnLocalizationChanged() override;

private:
    void Initialize();
    // Its rows, with their cells, and separators, one for each milestone and tier, not yet given the player's state.
    void BuildTrack();
    // BuildTrack in parts: the separators and room for the rows, then a row a call, which says whether any is left.
    void BeginTrack();
    bool BuildTrackRow();
    // The last that can be claimed, or else the first above the highest tier reached.
    Base::Ref<UIMetagoalRewardPanel> PlayersMilestone() const;
    void OnHighestTierReachedChanged(int tier) { RefreshGaugeFillAndRewardsDisplay(tier); }
    void OnPetSwitch(PetData&);
    void FocusOn(const std::function<bool(const MetagoalRewardData&)>& matches);
    void PlayFocusAnim(float normalizedPosition, float speedScale, Base::Ref<UIMetagoalRewardPanel> row);
    Engine::Routine FocusScroll(float target, float seconds, Base::Ref<UIMetagoalRewardPanel> row);
    float PositionOf(const UIMetagoalRewardPanel& row) const;
    void OnRowClaimed(const MetagoalRewardData& metagoal);

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::ScrollView> scrollRectBackground;
    Engine::Ref<Engine::Label> galaxyText;
    std::string galaxyTextKey;
    int galaxyTier = 3000;
    Engine::Ref<Engine::Template> rowTemplate;
    Engine::Ref<Engine::SceneObject> rewardPanelsLayout;
    // Lines across the backdrop at these tiers.
    Engine::Ref<Engine::Template> separatorTemplate;
    Engine::Ref<Engine::SceneObject> separatorsLayout;
    std::vector<int> separatorTiers;
    Engine::Ref<Engine::RectTransform> gaugeRect;
    Engine::Ref<Engine::Label> highestTierText;
    Engine::OptionalRef<UISquareGlowDrawer> bottomSquaresVFX;
    Base::Curve focusCurve = Base::Curve::Linear(0, 0, 1, 1);
    Engine::Ref<UIMetagoalFocusedReward> _focusedReward;

    std::vector<Engine::Ref<UIMetagoalRewardPanel>> metagoalRewardPanels;
    std::vector<Engine::Ref<UIMetagoalSeparator>> separators;
    const MetagoalRewardData* _claimedMetagoalRewardData = nullptr;
    Engine::RoutineHandle focusTween;
    bool initialized = false;
    size_t rowsLeftToBuild = 0;
    bool isTrackBuiltAhead = false;  // or under way, and not yet shown

    DESCRIBE(Popup_Metagoal, Popup, scrollRect, scrollRectBackground, galaxyText, galaxyTextKey, galaxyTier,
             rowTemplate, rewardPanelsLayout, separatorTemplate, separatorsLayout, separatorTiers, gaugeRect,
             highestTierText, bottomSquaresVFX, focusCurve, _focusedReward, CancelFocusAnim, UpdateBackgroundPosition,
             PlaySquaresVFX, StopSquaresVFX, RowCount, ScrollPosition, GaugeFill, AnyMetagoalRewardClaimable)
};

}  // namespace Game
