#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// Something that sits on a cell of the world's top face, and is collected when the block under it, or the world, goes.
class CollectibleItem : public Engine::Behaviour {
public:
    enum class CollectibleState { Uninitialized, Available, Collecting, Collected };
    enum class CollectibleTypeEnum { Unknown, Egg, TLEItem };
    enum class TLEItemEnum { None, Pumpkin, Snowman, Carrot, Garbage, Watermelon };

    static inline Base::Event<CollectibleItem&> onCollectibleDisplay;
    static inline Base::Event<CollectibleItem&> onCollectibleStartCollect;  // before the reward
    static inline Base::Event<CollectibleItem&> onCollectibleCollected;     // once it is hidden

    static int ItemsInCollectingState() { return itemsInCollectingState; }

    CollectibleState State() const { return state; }
    TLEItemEnum TleItemEnum() const { return tleItemEnum; }
    // The cell (x, z) that holds it.
    Base::Vec2Int Spot() const { return spot; }
    // Where the effects of its collection start.
    const Engine::Ref<Engine::SceneObject>& Center() const { return center; }

    // The reward is given and saved inside this call; the animation follows.
    void StartCollecting();

    virtual CollectibleTypeEnum CollectibleType() const { return CollectibleTypeEnum::Unknown; }
    virtual bool IsAvailable() const;
    virtual void Show();
    virtual void Hide();
    virtual void InterruptAndHide() { Hide(); }

protected:
    virtual void Collect() {}
    virtual Engine::Routine HandleCollectAnimation();
    virtual void EndCollect() { SetState(CollectibleState::Collected); }
    // The last step of a collection, once everyone has heard of it.
    virtual void OnCollectionOver() {}

    void SetState(CollectibleState newState);
    void OnDestroy() override { SetState(CollectibleState::Uninitialized); }

    Engine::Ref<Engine::SceneObject> view;
    Engine::Ref<Engine::SceneObject> center;
    TLEItemEnum tleItemEnum = TLEItemEnum::None;
    Base::Vec2Int spot{0};
    Engine::RoutineHandle collecting;
    Engine::RoutineHandle spawnShine;

private:
    Engine::Routine CoCollect();

    static inline int itemsInCollectingState = 0;
    CollectibleState state = CollectibleState::Uninitialized;

    DESCRIBE(CollectibleItem, Engine::Behaviour, view, center, tleItemEnum)
};

}  // namespace Game

// Described once, in CollectibleItem.cpp, so that a subclass need not include the classes of its fields.
extern template const Base::Type& Base::TypeOf<Game::CollectibleItem>();
