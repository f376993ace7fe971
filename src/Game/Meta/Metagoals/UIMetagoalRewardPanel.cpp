#include "Game/Meta/Metagoals/UIMetagoalRewardPanel.h"

#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardSprites.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UIMetagoalRewardPanel)

namespace {

constexpr float kFlashSeconds = 0.9f;

}  // namespace

void UIMetagoalRewardPanel::Init(const MetagoalRewardData& metagoal, int index, Claimed onClaimed) {
    onClaimedCallback = std::move(onClaimed);
    metagoalReward = &metagoal;
    rewardIndex = index;
    _claimContainer->SetActive(false);
    tierCount->SetText(Hollowpine::SpaceSeparate(std::to_string(metagoal.tier)));
    _tierCheckIcon->SetActive(PlayerData::Instance()->IsMetagoalRewardClaimed(metagoal));

    const auto fill = [this](const MetaRewards& rewards, Engine::SceneObject& container) {
        container.SetActive(!rewards.empty());
        for (const MetaReward& reward : rewards) {
            const auto placed = sprites->Place(reward, container);
            if (placed.cell) {
                if (const auto info = placed.cell->PanelInfoButton())
                    info->Owner().SetActive(false);
                placed.cell->ShowText(reward.Is(MetaRewardType::UnlockPet) &&
                                      !PlayerData::Instance()->IsMetagoalRewardClaimed(*metagoalReward));
            }
        }
    };
    fill(metagoal.rewards, *_bigRewardsContainer);
    fill(metagoal.secondaryRewards, *_smallRewardsContainer);
}

void UIMetagoalRewardPanel::RefreshClaimDisplay(int tier) {
    const bool claimed = PlayerData::Instance()->IsMetagoalRewardClaimed(*metagoalReward);
    claimable = tier >= metagoalReward->tier;
    _claimContainer->SetActive(false);
    if (claimed)
        SetColors(claimedSlotColor_Edge, claimedSlotColor_Background);
    else if (claimable)
        SetColors(claimabaleSlotColor_Edge, claimabaleSlotColor_Background);
    else
        SetColors(unreachedSlotColor_Edge, unreachedSlotColor_Background);
    _tierCheckIcon->SetActive(claimed);
}

void UIMetagoalRewardPanel::SetHasClaimable() {
    _claimContainer->SetActive(true);
}

void UIMetagoalRewardPanel::SetClaimedDisplay() {
    claimable = false;
    _claimContainer->SetActive(false);
    SetColors(claimedSlotColor_Edge, claimedSlotColor_Background);
    _tierCheckIcon->SetActive(true);
}

Engine::Graphic& UIMetagoalRewardPanel::CullGraphic() const {
    return *frame_Edge;
}

bool UIMetagoalRewardPanel::ClaimShown() const {
    return _claimContainer->IsActive();
}

void UIMetagoalRewardPanel::ClaimReward() {
    if (onClaimedCallback)
        onClaimedCallback(*metagoalReward);
}

void UIMetagoalRewardPanel::SetColors(Base::Color edge, Base::Color background) {
    frame_Edge->SetColor(edge);
    frame_Background->SetColor(background);
    frame_Glow->SetColor({edge.r, edge.g, edge.b, 0});
}

void UIMetagoalRewardPanel::PlayFocusAnim() {
    RestartRoutine(flash, Flash());
}

// The glow behind the frame swells and fades.
Engine::Routine UIMetagoalRewardPanel::Flash() {
    const Base::Color edge = frame_Edge->GetColor();
    for (float time = 0; time < kFlashSeconds;) {
        time += Engine::Time::Delta();
        const float t = std::min(time / kFlashSeconds, 1.0f);
        frame_Glow->SetColor({edge.r, edge.g, edge.b, 0.8f * std::sin(t * std::numbers::pi_v<float>)});
        co_await NextFrame();
    }
    flash = {};
}

}  // namespace Game
