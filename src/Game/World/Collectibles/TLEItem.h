#pragma once

#include "Game/World/Collectibles/CollectibleItem.h"

namespace Game {

// An item of the event on top of the world. Collecting it pays its worth in event currency. The world makes one for
// each item it places and it goes with its collection or with the world: none is used twice. Its look is one of a
// few variants, chosen by the same index as its worth, so that a richer item looks it.
class TLEItem : public CollectibleItem {
public:
    // Shows it on the cell `spot`. An index outside the variants shows none of them.
    void Init(int worth, Base::Vec2Int spot, int displayIndex);
    int Worth() const { return _worth; }

    CollectibleTypeEnum CollectibleType() const override { return CollectibleTypeEnum::TLEItem; }
    void Show() override;
    void InterruptAndHide() override;

private:
    void Collect() override;
    Engine::Routine HandleCollectAnimation() override;
    // It goes once those who hear of its collection have read where it stood.
    void OnCollectionOver() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _displayVariants;
    Engine::Ref<Engine::Animator> viewAnimator;
    float collectSeconds = 0.9f;  // the length of the animator's Collect state
    Engine::RoutineHandle routine;
    int _worth = 0;

    DESCRIBE(TLEItem, CollectibleItem, _displayVariants, viewAnimator, collectSeconds, Worth)
};

}  // namespace Game
