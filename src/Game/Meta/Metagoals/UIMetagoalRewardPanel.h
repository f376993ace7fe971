#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Graphic.h"

#include <functional>
#include <vector>

namespace Game {

class MetaReward;
using MetaRewards = std::vector<MetaReward>;
class MetagoalRewardSprites;
class InfoButton;
class PlayerData;
class UIMetagoalRewardPanelReward;
class UISquareGlowDrawer;
class UI_UnlockFeaturePanel;
struct MetagoalRewardData;

// One milestone on the track of Popup_Metagoal: its tier, its big and small rewards, and a frame coloured by its
// state: ahead, reached and waiting for a time travel, or claimed. The one that can be claimed shows a button.
class UIMetagoalRewardPanel : public Engine::Behaviour {
public:
    using Claimed = std::function<void(const MetagoalRewardData&)>;

    // Gives the row its milestone and the player's state of it, building it first unless Build has built it for this
    // milestone already.
    void Init(const MetagoalRewardData& metagoal, int rewardIndex, Claimed onClaimed);
    // What the milestone is, whoever plays: its tier, the cells of its rewards and the tiles of the features they open.
    // It needs neither the player's data nor the row to be switched on, so the track can build it ahead.
    void Build(const MetagoalRewardData& metagoal);
    void RefreshClaimDisplay(int tierCount);
    void SetHasClaimable();
    void SetClaimedDisplay();
    void ClaimReward();
    void PlayFocusAnim();
    // The glow behind a row that pays second or third keys.
    void PlaySquaresVFX();
    void StopSquaresVFX();
    // Narrows the strip of feature tiles, tile by tile.
    void SetShrink(bool shrink);
    const std::vector<Engine::Ref<UI_UnlockFeaturePanel>>& FeatureTiles() const { return unlockFeaturePanels; }

    const MetagoalRewardData& MetagoalReward() const { return *metagoalReward; }
    bool Claimable() const { return claimable; }
    bool ClaimShown() const;
    Engine::RectTransform& GetRectTransform() const;
    // Reports when the row leaves or comes back into the track's view.
    Engine::Graphic& CullGraphic() const;

    // A pet's cell opens the pet's details when tapped, a rune's the rune; the other cells take no taps of their own.
    static void OpenDetailsOnClick(UIMetagoalRewardPanelReward& cell, const MetaReward& reward);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerDataDeleted(PlayerData&);
    void OnInfoButtonClicked(const InfoButton& button);
    void SetColors(Base::Color edge, Base::Color background);
    void DisplayRewards(const MetaRewards& rewards, Engine::SceneObject& container);
    void PlaceFeatureTiles(const MetagoalRewardData& metagoal);
    void SetClaimed(bool claimed);
    // Makes the glow when the row pays its keys and has none, and destroys it when the row no longer pays them.
    void KeepGlow(Engine::OptionalRef<UISquareGlowDrawer>& glow, const Engine::Template& source, bool pays, int index);
    Engine::Routine Flash();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::SceneObject> _bigRewardsContainer;
    Engine::Ref<Engine::SceneObject> _smallRewardsContainer;
    Engine::Ref<Engine::SceneObject> _claimContainer;
    Engine::Ref<Engine::Image> frame_Edge;
    Engine::Ref<Engine::Image> frame_Background;
    Engine::Ref<Engine::Image> frame_Glow;
    Engine::Ref<Engine::Label> tierCount;
    Engine::Ref<Engine::SceneObject> _tierCheckIcon;
    Engine::Ref<MetagoalRewardSprites> sprites;
    Base::Color unreachedSlotColor_Edge;
    Base::Color unreachedSlotColor_Background;
    Base::Color claimabaleSlotColor_Edge;
    Base::Color claimabaleSlotColor_Background;
    Base::Color claimedSlotColor_Edge;
    Base::Color claimedSlotColor_Background;
    // A row has the glow of second or third keys only while its milestone pays them (16 rows of 67): one in every row
    // would be half the objects of the track.
    Engine::Ref<Engine::Template> keys02GlowTemplate;
    Engine::Ref<Engine::Template> keys03GlowTemplate;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFXKey02;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFXKey03;
    Engine::OptionalRef<Engine::CanvasGroup> canvasGroupRewards;
    // The strip under the rewards, shown only when the milestone opens a feature.
    Engine::Ref<Engine::SceneObject> _unlockFeatureContainer;
    std::vector<Engine::Ref<UI_UnlockFeaturePanel>> unlockFeaturePanels;

    const MetagoalRewardData* metagoalReward = nullptr;
    const MetagoalRewardData* builtFor = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> placed;  // the cells and elements of the rewards
    std::vector<Engine::Ref<UIMetagoalRewardPanelReward>> petCells;
    int rewardIndex = 0;
    bool claimable = false;
    // The feature cells whose info button explains the unlock.
    Engine::OptionalRef<UIMetagoalRewardPanelReward> _dailySlotRewardInstance;
    Engine::OptionalRef<UIMetagoalRewardPanelReward> _powerUpRewardInstance;
    Claimed onClaimedCallback;
    Engine::RoutineHandle flash;

    DESCRIBE(UIMetagoalRewardPanel, Engine::Behaviour, _rectTransform, _bigRewardsContainer, _smallRewardsContainer,
             _claimContainer, frame_Edge, frame_Background, frame_Glow, tierCount, _tierCheckIcon, sprites,
             unreachedSlotColor_Edge, unreachedSlotColor_Background, claimabaleSlotColor_Edge,
             claimabaleSlotColor_Background, claimedSlotColor_Edge, claimedSlotColor_Background, keys02GlowTemplate,
             keys03GlowTemplate, canvasGroupRewards, _unlockFeatureContainer, unlockFeaturePanels, ClaimReward,
             Claimable, ClaimShown)
};

}  // namespace Game
