/*
 * Chooses and shows the crystals of a terrain block. The stored index decides the gemstone kind,
 * which in turn selects the mesh, material and sparkle colour; without a kind the crystals are
 * hidden.
 */
#include "Game/World/Voxels/TerrainVoxel.h"

#include "Base/Random.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/World/Look/GemstoneModelsContainer.h"
#include "Game/World/Look/GemstonesRenderer.h"

namespace Game {
namespace {

// Whole quarter turns vary the look while keeping the crystals square to the block.
float RandomQuarterTurns() {
    return 90 * static_cast<float>(Base::Random::Range(0, 4));
}

}  // namespace

const GemstoneParameter* TerrainVoxel::GetGemstoneParameter() const {
    return IsGemstoneBlock() ? DesignData().GetGemstonesParametersData()->GetGemstoneParameter(gemstoneIndex) : nullptr;
}

void TerrainVoxel::SetGemstonesParameters(int index) {
    // Stored before the lookup, because GetGemstoneParameter reads it.
    gemstoneIndex = index;
    const GemstoneParameter* kind = GetGemstoneParameter();
    if (!kind) {
        // An index without a kind is not kept, so later queries see a plain block.
        gemstoneIndex = GemstonesParametersData::kNoGemstone;
        HideGemstones();
        return;
    }
    const auto model = GemstoneModelsContainer::Instance()->GetGemstoneModel(kind->gemstoneType);
    Engine::SceneObject& crystals = gemstonesRenderer->Owner();
    crystals.SetActive(true);
    crystals.SetLocalEulerAngles({RandomQuarterTurns(), RandomQuarterTurns(), RandomQuarterTurns()});
    gemstonesRenderer->mesh = model.mesh;
    gemstonesRenderer->material = model.material;
    // Set before Play so that the first sparkles already have this colour.
    gemstonesSparklesVFX->startColor = model.glowColor;
    gemstonesSparklesVFX->Play();
}

void TerrainVoxel::HideGemstones() {
    gemstonesRenderer->Owner().SetActive(false);
}

}  // namespace Game
