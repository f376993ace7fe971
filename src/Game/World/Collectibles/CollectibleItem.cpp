/*
 * Runs an item's life from shown to collected to hidden, and keeps one count, shared by all items,
 * of those being collected. StartCollecting runs CoCollect, whose virtual steps a subclass fills
 * in.
 */
#include "Game/World/Collectibles/CollectibleItem.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Player/PlayerData.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

template const Base::Type& Base::TypeOf<Game::CollectibleItem>();

namespace Game {

void CollectibleItem::SetState(CollectibleState newState) {
    // Leaving and entering are counted apart, so setting Collecting twice adds one, and an item
    // destroyed in mid-collection gives its place back.
    if (state == CollectibleState::Collecting)
        --itemsInCollectingState;
    state = newState;
    if (state == CollectibleState::Collecting)
        ++itemsInCollectingState;
}

bool CollectibleItem::IsAvailable() const {
    return view->IsActive();
}

void CollectibleItem::Show() {
    SetState(CollectibleState::Available);
    view->SetActive(true);
    onCollectibleDisplay.Raise(*this);
}

void CollectibleItem::Hide() {
    view->SetActive(false);
    SetState(CollectibleState::Uninitialized);
}

void CollectibleItem::StartCollecting() {
    SetState(CollectibleState::Collecting);
    Hollowpine::DestroyCoroutine(this, spawnShine);
    Hollowpine::StopAndStartCoroutine(this, collecting, CoCollect());
}

Engine::Routine CollectibleItem::CoCollect() {
    onCollectibleStartCollect.Raise(*this);
    Collect();
    // Saved before the first wait, so cutting the animation short can't lose the reward.
    PlayerData::Instance()->SaveData();
    co_await HandleCollectAnimation();
    EndCollect();
    Hide();
    onCollectibleCollected.Raise(*this);
    OnCollectionOver();
}

Engine::Routine CollectibleItem::HandleCollectAnimation() {
    co_await NextFrame();
}

}  // namespace Game
