#pragma once

#include "Base/Event.h"
#include "Game/World/Voxels/DestructibleVoxel.h"

#include <bitset>

namespace Game {

class GemstonesRenderer;
class VoxelTileMapping;
struct GemstoneParameter;

// A block of the planet. It has no renderer: the whole terrain is one draw, which reads each block's look from here.
class TerrainVoxel : public DestructibleVoxel {
public:
    // Right is +x and front is +z.
    enum Face { Top, Bottom, Right, Left, Front, Back, kFaceCount };

    static inline Base::Event<TerrainVoxel&> onTerrainVoxelDeathReady;                // inside the killing blow
    static inline Base::Event<TerrainVoxel&, AttackHit::Origin> onTerrainVoxelDeath;  // once it is hidden
    static inline Base::Event<TerrainVoxel&> onTerrainVoxelRespawned;                 // as it starts to regrow

    using BaseVoxel::InitVoxel;
    void InitVoxel(Base::Ref<Engine::Material> material, Base::Ref<VoxelTileMapping> mapping, bool isBoss);
    void TakeDamage(const Base::BigInteger& damages, AttackHit::Origin origin) override;
    void Hide() override;
    void Respawn() override;

    // --- Look

    const Base::Ref<Engine::Material>& TerrainMaterial() const { return terrainMaterial; }
    void SetTerrainMaterial(Base::Ref<Engine::Material> material) { terrainMaterial = std::move(material); }
    const Base::Ref<VoxelTileMapping>& TileMapping() const { return voxelTileMapping; }
    void SetVoxelTileMapping(Base::Ref<VoxelTileMapping> mapping) { voxelTileMapping = std::move(mapping); }
    Base::Ref<VoxelDisplay> GetVoxelDisplay() const override;
    // Shown at its full size: one that is bumping, dying or regrowing does not, and its neighbours show around it.
    bool FillsItsCell() const;
    // The shimmer of a boss that is not stunned.
    bool HasNoise() const { return hasNoise; }
    void SetNoise(bool value) { hasNoise = value; }
    // From 0 to 1.
    float Cracks() const { return cracks; }
    void SetCracks(float value) { cracks = value; }
    // The faces on the outside of the world and around its holes.
    const std::bitset<kFaceCount>& Outlines() const { return outlines; }
    void SetOutlineDisplay(Face face, bool visible) { outlines[face] = visible; }
    void SetOutlineFacesDisplay(bool top, bool bottom, bool right, bool left, bool front, bool back);

    // A new world's blocks pay the golden bonus a moment before they look it.
    bool IsGoldenBoostedBlock() const { return isGoldenBoostedBlock; }
    void SetGoldenBoostedBlock(bool value) { isGoldenBoostedBlock = value; }
    bool GoldenBoostedDisplay() const { return goldenBoostedDisplay; }
    void SetGoldenBoostedDisplay(bool value) { goldenBoostedDisplay = value; }

    // --- Gemstone. A dead block still knows its own, to be paid for it.

    // An index into the design's kinds; -1 for none.
    void SetGemstonesParameters(int index);
    void HideGemstones();
    int GemstoneIndex() const { return gemstoneIndex; }
    bool IsGemstoneBlock() const { return gemstoneIndex >= 0; }
    // Null for a plain block.
    const GemstoneParameter* GetGemstoneParameter() const;

private:
    Engine::Routine RespawnAnim() override;
    void OnDeathStarted() override;
    void InvokeDeathEvent() override { onTerrainVoxelDeath.Raise(*this, HitOrigin()); }

    Base::Ref<Engine::Material> terrainMaterial;
    Base::Ref<VoxelTileMapping> voxelTileMapping;
    std::bitset<kFaceCount> outlines;
    float cracks = 0;
    bool hasNoise = false;
    bool isGoldenBoostedBlock = false;
    bool goldenBoostedDisplay = false;

    Engine::Ref<GemstonesRenderer> gemstonesRenderer;
    Engine::Ref<Engine::ParticleSystem> gemstonesSparklesVFX;
    int gemstoneIndex = -1;

    DESCRIBE(TerrainVoxel, DestructibleVoxel, gemstonesRenderer, gemstonesSparklesVFX)
};

}  // namespace Game
