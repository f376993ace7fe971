/*
 * Builds pools of ready-made bursts when the group is created and plays one from them for each
 * request. The Play methods share one path: Take draws a burst from a pool, some then give it a
 * target or a sprite, and the local Play starts it at a canvas or world place. An empty pool is
 * reported by Take and otherwise does nothing, so a template left unset costs only its effect.
 */
#include "Game/Effects/Bursts/UIVFXGroup.h"

#include "Base/Log.h"
#include "Engine/Assets/Template.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/UI/SceneElements.h"

namespace Game {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Pool = Hollowpine::RingPool<UISpriteParticleBurst>;

constexpr int kMostEggs = 15;
constexpr int kFewestShards = 4;
constexpr int kTiersPerShard = 10;

Pool BuildPool(const Ref<Engine::Template>& burst, int count, SceneObject& parent, const Ref<SceneObject>& target) {
    Pool pool;
    // An unset template ends the loop at once and leaves the pool empty.
    for (int i = 0; burst && i < count; ++i)
        pool.instances.emplace_back(&burst->Instantiate<UISpriteParticleBurst>(&parent))->SetTarget(target);
    return pool;
}

Ref<UISpriteParticleBurst> Take(Pool& pool) {
    const auto burst = pool.Next();
    if (!burst)
        Base::Log::Error("[UIVFXGroup] A burst was played from an empty pool.");
    return burst;
}

void Play(const Ref<UISpriteParticleBurst>& burst, UIVFXGroup::Place place, int amount, bool ignoreTarget = false) {
    if (burst)
        std::visit([&](auto position) { burst->Burst(position, amount, ignoreTarget); }, place);
}

Ref<UISpriteParticleBurst> TakeDressed(Pool& pool, const Ref<SceneObject>& target, const Ref<Engine::Sprite>& sprite) {
    const auto burst = Take(pool);
    // Both are set before the burst is played, because Launch copies the target into each flight
    // and gives the particle its first sprite.
    if (burst) {
        burst->SetTarget(target);
        burst->SetSprite(sprite);
    }
    return burst;
}

}  // namespace

REGISTER(UIVFXGroup)

void UIVFXGroup::OnCreate() {
    // Bursts parented here belong to the panel above the popups; coins, gemstones and shards stay
    // under the group itself.
    SceneObject& above = *panelAbovePopup;
    coinBursts = BuildPool(coinsBurstVFX, coinsBurstPoolCount, Owner(), goldIcon);
    bigCoinsBurst = BuildPool(bigCoinsBurstVFX, 1, above, goldIcon);
    diamondBursts = BuildPool(diamondsBurstVFX, diamondsBurstPoolCount, above, diamondIcon);
    bigDiamondsBurst = BuildPool(bigDiamondsBurstVFX, 1, above, diamondIcon);
    tleCurrencyBursts = BuildPool(tleCurrencyBurstVFX, tleCurrencyBurstPoolCount, above, tleCurrencyIcon);
    if (!eggBurstVFX)
        Base::Log::Warning("[UIVFXGroup] Awake : eggBurstVFX reference is null");
    eggBursts = BuildPool(eggBurstVFX, eggBurstPoolCount, above, {});
    chestPointBursts = BuildPool(chestPointBurstVFX, chestPointBurstPoolCount, above, {});

    // PlayGemstoneBurst uses the number of a GemstoneType as the index into the pools, so this
    // order has to match the order of the enum.
    const std::array gemstones{ambersBurstVFX, amethystsBurstVFX, emeraldsBurstVFX, rubiesBurstVFX, sapphiresBurstVFX};
    for (size_t i = 0; i < gemstones.size(); ++i)
        gemstoneBursts[i] = BuildPool(gemstones[i], gemstoneBurstsPoolCount, Owner(), goldIcon);
    shardsBurst = BuildPool(shardsBurstVFX, 1, Owner(), {});
}

void UIVFXGroup::PlayCoinsBurst(Place place, int amount) {
    // At least one coin flies, even for an amount of zero, which Burst would otherwise ignore.
    Play(Take(coinBursts), place, std::max(amount, 1));
}

void UIVFXGroup::PlayDiamondsBurst(Place place, int amount) {
    Play(Take(diamondBursts), place, std::max(amount, 1));
}

void UIVFXGroup::PlayGemstoneBurst(GemstoneType type, Place place, int amount) {
    // A negative type turns into a huge index and is refused here as well.
    if (const auto index = static_cast<size_t>(type); index < gemstoneBursts.size())
        Play(Take(gemstoneBursts[index]), place, std::max(amount, 1));
}

void UIVFXGroup::PlayTleCurrencyBurst(Place place, int amount) {
    Play(Take(tleCurrencyBursts), place, std::max(amount, 1));
}

void UIVFXGroup::PlayTleCurrencyBoughtFromShopBurst(Place place, int amount, bool ignoreTarget) {
    const auto burst = Take(tleCurrencyBursts);
    const auto target = Hollowpine::SceneElements::ParticlesTarget();
    // The target stays on this pooled burst after it has played, until OnPageHide puts the usual
    // icon back.
    if (burst)
        burst->SetTarget(target ? &target->Owner() : nullptr);
    Play(burst, place, std::max(amount, 1), ignoreTarget);
}

void UIVFXGroup::PlayChestPointBurst(Place place, int amount, const Ref<SceneObject>& target,
                                     const Ref<Engine::Sprite>& sprite, bool ignoreTarget) {
    Play(TakeDressed(chestPointBursts, target, sprite), place, std::max(amount, 1), ignoreTarget);
}

void UIVFXGroup::PlayEggBurst(Place place, int amount, const Ref<SceneObject>& target,
                              const Ref<Engine::Sprite>& sprite, bool ignoreTarget) {
    // Capped from above only: 40 eggs show as 15, while an amount of 0 starts nothing.
    Play(TakeDressed(eggBursts, target, sprite), place, std::min(amount, kMostEggs), ignoreTarget);
}

void UIVFXGroup::CancelEggBurst() {
    // Only the egg burst played last is cancelled; earlier ones fly on.
    for (const auto& burst : eggBursts.Latest(1))
        burst->CancelBurst();
}

void UIVFXGroup::PlayBigCoinsBurst(Place place) {
    Play(Take(bigCoinsBurst), place, kAll);
}

void UIVFXGroup::PlayBigDiamondsBurst(Place place) {
    Play(Take(bigDiamondsBurst), place, kAll);
}

void UIVFXGroup::PlayShardsBurst(Place place, int tierCount) {
    // Tier 0 gives 4 shards and tier 35 gives 3 + 4 = 7.
    Play(Take(shardsBurst), place, tierCount / kTiersPerShard + kFewestShards);
}

void UIVFXGroup::OnPageHide() {
    // Particles already in flight keep the target they were launched with; the change counts from
    // the next burst.
    for (const auto& burst : tleCurrencyBursts.instances)
        burst->SetTarget(tleCurrencyIcon);
}

}  // namespace Game
