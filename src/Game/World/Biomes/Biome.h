#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/World/Biomes/SkyboxParameters.h"
#include "Game/World/Look/VoxelDisplay.h"
#include "Hollowpine/Maths/Ranges.h"

namespace Hollowpine {
class CustomMusic;
}

namespace Game {

enum class SpecialEffect { Gold, Eggs, Warp, Shards };

// One kind of topping: a tree, a cactus, a crystal.
struct ExtraVoxelParameters {
    Base::Ref<Engine::Mesh> voxelMesh;
    Base::Ref<VoxelDisplay> voxelDisplay;
    int UVMap = 0;
    int density = 10;  // its weight among the biome's kinds
    Hollowpine::MinMaxRangeFloat minMaxScale{0.8f, 1.2f};
    bool allowRotation = true;

    DESCRIBE_RECORD(ExtraVoxelParameters, voxelMesh, voxelDisplay, UVMap, density, minMaxScale, allowRotation)
};

// The look and the rules that all worlds of one tier share. See docs/biomes.md.
class Biome : public Engine::Asset {
public:
    using ExtraVoxelParameters = Game::ExtraVoxelParameters;

    std::string BiomeName() const;

    virtual bool IsSpecialBiome() const { return false; }
    virtual bool CheckSpecialBiomeEffect(SpecialEffect /*effect*/) const { return false; }
    bool IsGoldBiome() const { return CheckSpecialBiomeEffect(SpecialEffect::Gold); }
    bool IsEggsBiome() const { return CheckSpecialBiomeEffect(SpecialEffect::Eggs); }
    bool IsWarpBiome() const { return CheckSpecialBiomeEffect(SpecialEffect::Warp); }
    bool IsShardsBiome() const { return CheckSpecialBiomeEffect(SpecialEffect::Shards); }

    void Check() const override;

    int biomeID = 0;  // saved, and an index into the statistics: never renumber
    std::string biomeNameKeyID;
    Base::Ref<Engine::Sprite> worldIcon;
    Base::Ref<Engine::Material> terrainMaterial;
    Base::Ref<SkyboxParameters> skyboxParameters;
    Base::Ref<VoxelTileMapping> topVoxelsMapping;
    Base::Ref<VoxelTileMapping> mainVoxelsMapping;
    Hollowpine::MinMaxRangeInt extraVoxelsProbability{10, 20};  // the percentage of top cells with a topping
    std::vector<ExtraVoxelParameters> extraVoxelsParameters;
    Base::OptionalRef<Hollowpine::CustomMusic> biomeMusic;  // heard only if MusicsList holds it too

    DESCRIBE(Biome, Engine::Asset, biomeID, biomeNameKeyID, worldIcon, terrainMaterial, skyboxParameters,
             topVoxelsMapping, mainVoxelsMapping, extraVoxelsProbability, extraVoxelsParameters, biomeMusic)
};

}  // namespace Game

// Described once, in Biome.cpp, so that a subclass need not include the classes of its fields.
extern template const Base::Type& Base::TypeOf<Game::Biome>();
