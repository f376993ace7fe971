/*
 * Declares a life bar that is driven by events: its handlers keep the HP figures, and Update moves
 * the drawn ratio toward them.
 */
#pragma once

#include "Base/BigInteger.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class Biome;
class TerrainVoxel;
class WorldManager;

// The world's remaining HP, as a bar and in figures, beside its biome's icon.
class WorldLifebar : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The icon is set the same way whatever load says.
    void OnBiomeSet(const Biome& biome, bool load);
    void OnWorldDisplayed(const WorldManager& world);
    void OnHit();
    void OnTerrainVoxelRespawned(const TerrainVoxel& voxel);

    float Ratio() const;
    void UpdateHPCount();
    Engine::Routine CoHitFlash();

    Engine::Ref<Engine::Image> worldImage;
    Engine::Ref<Engine::RectTransform> fillRectTransform;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Label> worldHPCount;
    Base::Color fillColor = Base::kWhite;
    Base::Color hitColor{1, 0.92f, 0.016f, 1};

    // A copy, read from WorldManager when a world is displayed or hit, and raised in between by
    // respawning voxels.
    Base::BigInteger HP;
    // Changes only when a world is displayed; zero until then.
    Base::BigInteger maxHP;
    float lerp = 0;  // the ratio that is drawn
    Engine::RoutineHandle hitFlash;

    DESCRIBE(WorldLifebar, Engine::Behaviour, worldImage, fillRectTransform, fillImage, worldHPCount, fillColor,
             hitColor)
};

}  // namespace Game
