#pragma once

#include "Base/Subscriptions.h"
#include "Game/Effects/Bursts/UISpriteParticleBurst.h"
#include "Hollowpine/Effects/RingPool.h"

#include <array>
#include <variant>

namespace Game {

class BaseVoxel;
class GiftBox;
class MetaReward;
class Page;
class TerrainVoxel;
class WorldCore;
enum class GemstoneType : uint16_t;

// Flies each reward from where it appeared to its counter. It only listens: a new reward is a line in OnEnable
// (UIVFXGroup.Events.cpp). What the world pays flies in this object's place in the canvas, the rest above the popups.
class UIVFXGroup : public Hollowpine::PosedBehaviour {
public:
    // An anchored position, from the canvas's lower left corner, or the Position() of something on the canvas.
    using Place = std::variant<Base::Vec2, Base::Vec3>;
    static constexpr int kAll = UISpriteParticleBurst::kAll;

    // An amount below 1 sends one.
    void PlayCoinsBurst(Place place, int amount = kAll);
    void PlayDiamondsBurst(Place place, int amount = kAll);
    void PlayGemstoneBurst(GemstoneType type, Place place, int amount);
    void PlayTleCurrencyBurst(Place place, int amount);
    // Its burst keeps the shop's target until OnPageHide.
    void PlayTleCurrencyBoughtFromShopBurst(Place place, int amount, bool ignoreTarget);
    void PlayChestPointBurst(Place place, int amount, const Engine::Ref<Engine::SceneObject>& target,
                             const Engine::Ref<Engine::Sprite>& sprite, bool ignoreTarget);

    // An amount below 1 sends none.
    void PlayEggBurst(Place place, int amount, const Engine::Ref<Engine::SceneObject>& target,
                      const Engine::Ref<Engine::Sprite>& sprite, bool ignoreTarget);
    void CancelEggBurst();

    // There is one of each of these, so a second play starts it over.
    void PlayBigCoinsBurst(Place place);
    void PlayBigDiamondsBurst(Place place);
    void PlayShardsBurst(Place place, int tierCount);

    void OnPageHide();

private:
    using BurstPool = Hollowpine::RingPool<UISpriteParticleBurst>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    void RefreshTierCoinsCount();
    void OnTerrainVoxelDeath(const TerrainVoxel& voxel);
    void PayCoinsFor(const BaseVoxel& voxel);
    void OnWorldDestroyed(int worldCount, int tierCount, bool isBoss, int seconds);
    void OnWorldCoreExplosion(const WorldCore& core);
    void OnPageInitialized(const Page& page);
    void OnDiamondsBought() { PlayBigDiamondsBurst(Position()); }
    void OnTimeLimitedStarterPackPurchasedSet(bool isBought);
    void OnCalendarDayCollected(const std::vector<MetaReward>& rewards);
    void OnGiftBoxBigRewardCollected(const GiftBox& box);

    // Where a point of the world is seen.
    Base::Vec2 SeenAt(Base::Vec3 worldPoint) const;
    Base::Vec2 SeenAt(const GiftBox& box) const;

    Engine::Ref<Engine::RectTransform> rootRectTransform;
    Engine::Ref<Engine::SceneObject> panelAbovePopup;
    Engine::Ref<Engine::SceneObject> goldIcon;
    Engine::Ref<Engine::SceneObject> diamondIcon;
    Engine::OptionalRef<Engine::SceneObject> tleCurrencyIcon;

    Engine::Ref<Engine::Template> shardsBurstVFX;
    Engine::Ref<Engine::Template> coinsBurstVFX;
    Engine::Ref<Engine::Template> bigCoinsBurstVFX;
    Engine::Ref<Engine::Template> diamondsBurstVFX;
    Engine::Ref<Engine::Template> bigDiamondsBurstVFX;
    Engine::Ref<Engine::Template> tleCurrencyBurstVFX;
    Engine::OptionalRef<Engine::Template> eggBurstVFX;
    Engine::OptionalRef<Engine::Template> chestPointBurstVFX;
    Engine::Ref<Engine::Template> ambersBurstVFX;
    Engine::Ref<Engine::Template> amethystsBurstVFX;
    Engine::Ref<Engine::Template> emeraldsBurstVFX;
    Engine::Ref<Engine::Template> rubiesBurstVFX;
    Engine::Ref<Engine::Template> sapphiresBurstVFX;
    int coinsBurstPoolCount = 32;
    int diamondsBurstPoolCount = 4;
    int tleCurrencyBurstPoolCount = 1;
    int eggBurstPoolCount = 1;
    int chestPointBurstPoolCount = 1;
    int gemstoneBurstsPoolCount = 0;

    BurstPool coinBursts;
    BurstPool bigCoinsBurst;
    BurstPool diamondBursts;
    BurstPool bigDiamondsBurst;
    BurstPool tleCurrencyBursts;
    BurstPool eggBursts;
    BurstPool chestPointBursts;
    std::array<BurstPool, 5> gemstoneBursts;  // by GemstoneType
    BurstPool shardsBurst;

    int tierCoinsCount = 1;
    Base::Subscriptions subscriptions;

    DESCRIBE(UIVFXGroup, PosedBehaviour, rootRectTransform, panelAbovePopup, goldIcon, diamondIcon, tleCurrencyIcon,
             shardsBurstVFX, coinsBurstVFX, bigCoinsBurstVFX, diamondsBurstVFX, bigDiamondsBurstVFX,
             tleCurrencyBurstVFX, eggBurstVFX, chestPointBurstVFX, ambersBurstVFX, amethystsBurstVFX, emeraldsBurstVFX,
             rubiesBurstVFX, sapphiresBurstVFX, coinsBurstPoolCount, diamondsBurstPoolCount, tleCurrencyBurstPoolCount,
             eggBurstPoolCount, chestPointBurstPoolCount, gemstoneBurstsPoolCount)
};

}  // namespace Game
