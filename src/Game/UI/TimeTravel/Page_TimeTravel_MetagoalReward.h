#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class MetagoalRewardSprites;
struct MetagoalRewardData;

// A milestone on one line: its tier, then its rewards, big ones first. Bright when it can be claimed, faded while it
// is still ahead. The time-travel page and the summary of the reward flow list them.
class Page_TimeTravel_MetagoalReward : public Engine::Behaviour {
public:
    void SetReward(const MetagoalRewardData& metagoal, bool claimable);
    int TierCount() const { return _tierCount; }

private:
    Engine::OptionalRef<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Label> _tierText;
    Engine::Ref<Engine::Image> _tierFrameImage;
    Engine::Ref<Engine::SceneObject> _rewardContainer;
    Engine::Ref<MetagoalRewardSprites> sprites;
    float entryWidth = 160;

    int _tierCount = -1;

    DESCRIBE(Page_TimeTravel_MetagoalReward, Engine::Behaviour, _canvasGroup, _tierText, _tierFrameImage,
             _rewardContainer, sprites, entryWidth, TierCount)
};

}  // namespace Game
