/*
 * Shows the world's HP as figures that change at once and a bar that eases after them. Displaying
 * a world loads HP and maxHP, a hit reads HP again and flashes the bar, and a respawned voxel adds
 * its own HP. Update then draws the bar from these values each frame.
 */
#include "Game/World/Hud/WorldLifebar.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {

namespace {

constexpr float kEaseRate = 8;
constexpr float kFlashSeconds = 0.1f;

}  // namespace

REGISTER(WorldLifebar)

void WorldLifebar::OnEnable() {
    WorldManager::onBiomeSet.Add(this, &WorldLifebar::OnBiomeSet);
    WorldManager::onWorldDisplayed.Add(this, &WorldLifebar::OnWorldDisplayed);
    WorldManager::onHit.Add(this, &WorldLifebar::OnHit);
    TerrainVoxel::onTerrainVoxelRespawned.Add(this, &WorldLifebar::OnTerrainVoxelRespawned);
}

void WorldLifebar::OnDisable() {
    WorldManager::onBiomeSet.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
    WorldManager::onHit.RemoveAll(this);
    TerrainVoxel::onTerrainVoxelRespawned.RemoveAll(this);
}

void WorldLifebar::Update() {
    // No world has been displayed yet, so there is no ratio to draw.
    if (maxHP == 0)
        return;
    // Each frame closes a share of the remaining gap: at 60 frames a second, 8/60 or about 13
    // percent. The bar moves fast at first and slows as it nears the ratio.
    lerp = Base::Lerp(lerp, Ratio(), Engine::Time::Delta() * kEaseRate);
    fillRectTransform->SetAnchorMax({lerp, 1});
}

void WorldLifebar::OnBiomeSet(const Biome& biome, bool) {
    worldImage->SetSprite(biome.worldIcon);
}

void WorldLifebar::OnWorldDisplayed(const WorldManager& world) {
    HP = world.CurrentWorldHP();
    maxHP = world.WorldHP();
    // The bar may climb to a new world's ratio but never drains to it. Left at 0.1, it grows from
    // there to a full world's 1; left at 0.9, it drops at once to a ratio of 0.4.
    lerp = std::min(lerp, Ratio());
    fillImage->SetColor(fillColor);
    UpdateHPCount();
}

void WorldLifebar::OnHit() {
    HP = WorldManager::Instance()->CurrentWorldHP();
    UpdateHPCount();
    // Restarting the flash gives rapid hits a full one each, with a single routine writing the
    // colour.
    Hollowpine::StopAndStartCoroutine(this, hitFlash, CoHitFlash());
}

void WorldLifebar::OnTerrainVoxelRespawned(const TerrainVoxel& voxel) {
    HP += voxel.HP();
    UpdateHPCount();
}

float WorldLifebar::Ratio() const {
    return Hollowpine::FloatRational(HP, maxHP);
}

void WorldLifebar::UpdateHPCount() {
    const Hollowpine::BigIntegerDisplay& display = UIParameters::Instance()->GetBigIntegerDisplay();
    worldHPCount->SetText(display.GetFullCleanDisplay(HP) + " / " + display.GetFullCleanDisplay(maxHP) + " HP");
}

Engine::Routine WorldLifebar::CoHitFlash() {
    for (float left = kFlashSeconds; left > 0;) {
        left -= Engine::Time::Delta();
        // Fades from hitColor back to fillColor: with 0.05 of the 0.1 seconds left, the colour is
        // halfway between them.
        fillImage->SetColor(Base::Lerp(fillColor, hitColor, left / kFlashSeconds));
        co_await NextFrame();
    }
}

}  // namespace Game
