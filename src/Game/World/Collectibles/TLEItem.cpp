/*
 * Places an event item on a cell, pays its worth when collected, and destroys its own object at
 * the end, whether the collection ran its course or was interrupted.
 */
#include "Game/World/Collectibles/TLEItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Player/PlayerData.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(TLEItem)

void TLEItem::Init(int worth, Base::Vec2Int position, int displayIndex) {
    _worth = worth;
    spot = position;
    Owner().SetLocalPosition({position.x, Owner().LocalPosition().y, position.y});
    // With three variants, index 1 turns on the second and turns off the others.
    for (int index = 0; index < std::ssize(_displayVariants); ++index)
        _displayVariants[index]->SetActive(index == displayIndex);
    Show();
    // Announced once more, as an egg is: the world only marks the cell.
    onCollectibleDisplay.Raise(*this);
}

// An event item never shines.
void TLEItem::Show() {
    CollectibleItem::Show();
    Hollowpine::DestroyCoroutine(this, spawnShine);
    Hollowpine::DestroyCoroutine(this, routine);
}

void TLEItem::Collect() {
    CollectibleItem::Collect();
    PlayerData::Instance()->AddTLECurrency(_worth, "tle_item");
}

Engine::Routine TLEItem::HandleCollectAnimation() {
    co_await CollectibleItem::HandleCollectAnimation();
    viewAnimator->SetTrigger("collect");
    // Holds CoCollect back from Hide until the clip has played.
    co_await Seconds(collectSeconds);
}

void TLEItem::OnCollectionOver() {
    Owner().Destroy();
}

void TLEItem::InterruptAndHide() {
    // Hiding resets the state first, which takes an item in mid-collection off the shared count
    // before its object goes.
    CollectibleItem::InterruptAndHide();
    Owner().Destroy();
}

}  // namespace Game
