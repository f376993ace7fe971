/*
 * Connects the events of the world, the pets and the collectibles to effects, which are played by
 * their place in the effect list. Start builds the pet pools after the base class has started, and
 * OnEnable gathers the listeners in one Subscriptions object that OnDisable clears. The voxel
 * handlers heed vfxEnabled, while the rarer effects of items, the core and meteors play at any
 * quality.
 */
#include "Game/Effects/World/VFXManager_Orbix.h"

#include "Game/Core/GameManager.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Pets/Projectiles/PetProjectileList.h"
#include "Game/Pets/World/PetView.h"
#include "Game/PowerUps/Visuals/Meteor.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/Collectibles/CollectibleItem.h"
#include "Game/World/Look/VoxelDisplay.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Effects/VFXList.h"

namespace Game {
namespace {

using Base::Vec3;

// Places in assets/data/effects/WorldEffects.json.
enum EffectID {
    // The values are positions in that list, so moving or inserting an entry there means changing
    // them here. Places 2 and 4 have no name because nothing in this table plays them.
    kVoxelHit = 0,
    kVoxelDeath = 1,
    kMeteorImpact = 3,
    kCoreExplosion = 5,
    kPumpkin = 6,
    kSnowman = 7,
    kCarrot = 8,
    kWatermelon = 9,
};

struct ItemEffect {
    CollectibleItem::TLEItemEnum item;
    EffectID effect;
    Base::Color color = Base::kClear;
};

// An item missing from this table is collected without an effect. Garbage has no effect of its
// own: it borrows the one for a broken voxel, tinted dark grey.
constexpr ItemEffect kItemEffects[] = {
    {CollectibleItem::TLEItemEnum::Pumpkin, kPumpkin},
    {CollectibleItem::TLEItemEnum::Snowman, kSnowman},
    {CollectibleItem::TLEItemEnum::Carrot, kCarrot},
    {CollectibleItem::TLEItemEnum::Watermelon, kWatermelon},
    {CollectibleItem::TLEItemEnum::Garbage, kVoxelDeath, {0.2f, 0.2f, 0.22f, 1}},
};

// Channels run from 0 to 1: 235/255 is about 0.92 and 4/255 about 0.016, which makes a strong
// yellow.
constexpr Base::Color kMeteorColor{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr float kMeteorScale = 4;

}  // namespace

REGISTER(VFXManager_Orbix)

void VFXManager_Orbix::Start() {
    VFXManager::Start();
    InitPetProjectilePools();
}

void VFXManager_Orbix::OnEnable() {
    using Self = VFXManager_Orbix;
    // The flag starts as true and changes when this event comes. Listeners added through
    // `subscriptions` need no removal of their own.
    subscriptions.Add(GameManager::onQualityChanged, this, &Self::OnQualityChanged);
    subscriptions.Add(WorldManager::onVoxelHit, this, &Self::OnVoxelHit);
    // The two death events carry a second argument that the effect does not need; the lambdas drop
    // it so that both kinds of voxel share one handler.
    subscriptions.Add(WorldManager::onExtraVoxelDeath, this, [this](auto& voxel, auto) { OnVoxelDeath(voxel); });
    subscriptions.Add(TerrainVoxel::onTerrainVoxelDeath, this, [this](auto& voxel, auto) { OnVoxelDeath(voxel); });
    subscriptions.Add(CollectibleItem::onCollectibleCollected, this, &Self::OnCollectibleCollected);
    subscriptions.Add(WorldManagerEvent::onPetAttackHitVoxel, this, &Self::OnPetAttackHitVoxel);
    subscriptions.Add(PetEvents::onPetProjectileFired, this, &Self::OnPetProjectileFired);
    subscriptions.Add(PetView::onPetShowOffAttack, this, &Self::OnPetProjectileFiredFromPetView);
    subscriptions.Add(PetView::onPetCancelShowOff, this, &Self::OnStopProjectileVFXFromPetView);
    subscriptions.Add(WorldCore::onWorldCoreExplosion, this, &Self::OnWorldCoreExplosion);
    subscriptions.Add(Meteor::onMeteorImpact, this, &Self::OnMeteorImpact);
}

void VFXManager_Orbix::OnVoxelHit(const BaseVoxel& voxel, const AttackHit& hit, Base::Vec3 faceNormal) {
    if (vfxEnabled)
        PlayVFX(kVoxelHit, hit.m_HitPosition, faceNormal, voxel.GetVoxelDisplay()->hitVFXColor, 1);
}

void VFXManager_Orbix::OnVoxelDeath(const BaseVoxel& voxel) {
    // The colour comes from the voxel's display, so the debris matches the block that broke.
    if (vfxEnabled)
        PlayVFX(kVoxelDeath, voxel.Position(), voxel.GetVoxelDisplay()->hitVFXColor, 1);
}

void VFXManager_Orbix::OnCollectibleCollected(const CollectibleItem& item) {
    if (item.CollectibleType() != CollectibleItem::CollectibleTypeEnum::TLEItem)
        return;
    // Searches by the `item` field through the projection and gives the end of the table when the
    // item is not there.
    const auto* found = std::ranges::find(kItemEffects, item.TleItemEnum(), &ItemEffect::item);
    if (found != std::end(kItemEffects))
        PlayVFX(found->effect, item.Center()->Position(), found->color, 1);
}

void VFXManager_Orbix::OnWorldCoreExplosion() {
    PlayVFX(kCoreExplosion, Vec3(0), Base::kClear, 1);
}

void VFXManager_Orbix::OnMeteorImpact() {
    // The event brings no position, so the impact plays at the world's origin, at four times the
    // usual scale.
    PlayVFX(kMeteorImpact, Vec3(0), kMeteorColor, kMeteorScale);
}

}  // namespace Game
