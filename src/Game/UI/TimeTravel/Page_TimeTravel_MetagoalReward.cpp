/*
 * Fills one milestone row with its tier and an entry of equal width for each reward that can be
 * placed, bright or faded by whether it can be claimed.
 */
#include "Game/UI/TimeTravel/Page_TimeTravel_MetagoalReward.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardSprites.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"
#include "Game/UI/UIParameters.h"

namespace Game {

REGISTER(Page_TimeTravel_MetagoalReward)

namespace {

constexpr float kUnclaimableFrameAlpha = 0.5f;
constexpr float kUnclaimableAlpha = 0.25f;

}  // namespace

// Expects a fresh row, as UpdateMetagoalRewards gives it, since the container is not emptied here.
// Until the first call TierCount returns -1.
void Page_TimeTravel_MetagoalReward::SetReward(const MetagoalRewardData& metagoal, bool claimable) {
    _tierCount = metagoal.tier;
    _tierText->SetText(std::to_string(metagoal.tier));
    _tierText->SetColor(claimable ? Base::kWhite : UIParameters::Instance()->textColorRed);
    // Only the alpha is replaced, so the frame keeps its own colour.
    Base::Color frame = _tierFrameImage->GetColor();
    frame.a = claimable ? 1 : kUnclaimableFrameAlpha;
    _tierFrameImage->SetColor(frame);

    for (const auto* list : {&metagoal.rewards, &metagoal.secondaryRewards})
        for (const MetaReward& reward : *list) {
            // A reward that yields no object is passed over, and the ones after it are still
            // placed.
            const auto placed = sprites->Place(reward, *_rewardContainer);
            if (!placed)
                continue;
            placed.Object()->Get<Engine::RectTransform>()->SetWidth(entryWidth);
        }
    if (_canvasGroup)
        _canvasGroup->SetAlpha(claimable ? 1 : kUnclaimableAlpha);
}

}  // namespace Game
