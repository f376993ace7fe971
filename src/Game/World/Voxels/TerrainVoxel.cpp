/*
 * Holds one terrain block's look as plain values and adds the terrain's part to the base class's
 * life cycle. A hit sets the cracks, hiding also hides the gemstones, and death and regrowth are
 * announced through static events, so a listener subscribes once for all blocks.
 */
#include "Game/World/Voxels/TerrainVoxel.h"

#include "Base/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/World/Look/GemstonesRenderer.h"
#include "Game/World/Look/VoxelDisplay.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {

REGISTER(TerrainVoxel)

void TerrainVoxel::InitVoxel(Base::Ref<Engine::Material> material, Base::Ref<VoxelTileMapping> mapping, bool isBoss) {
    Show();
    SetTerrainMaterial(std::move(material));
    SetVoxelTileMapping(std::move(mapping));
    SetNoise(isBoss);
    SetCracks(0);
    HideGemstones();
}

void TerrainVoxel::TakeDamage(const Base::BigInteger& damages, AttackHit::Origin origin) {
    DestructibleVoxel::TakeDamage(damages, origin);
    // The share of HP lost: 30 left of 40 gives 1 - 0.75 = 0.25. Death clears the cracks here
    // because Respawn does not touch them.
    SetCracks(IsDead() ? 0 : 1 - Hollowpine::FloatRational(HP(), MaxHP()));
}

bool TerrainVoxel::FillsItsCell() const {
    constexpr float kSizeTolerance = 0.002f;
    return IsVisible() && std::abs(View().LocalScale().x - 1) < kSizeTolerance;
}

void TerrainVoxel::Hide() {
    DestructibleVoxel::Hide();
    HideGemstones();
}

void TerrainVoxel::OnDeathStarted() {
    DestructibleVoxel::OnDeathStarted();
    onTerrainVoxelDeathReady.Raise(*this);
}

void TerrainVoxel::Respawn() {
    // A block grows back plain, whatever gemstone it held.
    SetGemstonesParameters(-1);
    // Ahead of the animation, which being shown would stop.
    SetHP(MaxHP());
    DestructibleVoxel::Respawn();
}

Engine::Routine TerrainVoxel::RespawnAnim() {
    mainCollider->SetEnabled(false);
    try {
        // A listener's exception stops here; otherwise it would end the routine with the collider
        // still off.
        onTerrainVoxelRespawned.Raise(*this);
    } catch (const std::exception& error) {
        Base::Log::Error("A listener of a regrown block: {}", error.what());
    }
    co_await DestructibleVoxel::RespawnAnim();
    mainCollider->SetEnabled(true);
}

Base::Ref<VoxelDisplay> TerrainVoxel::GetVoxelDisplay() const {
    return voxelTileMapping;
}

void TerrainVoxel::SetOutlineFacesDisplay(bool top, bool bottom, bool right, bool left, bool front, bool back) {
    outlines.set(Top, top).set(Bottom, bottom).set(Right, right).set(Left, left).set(Front, front).set(Back, back);
}

}  // namespace Game
