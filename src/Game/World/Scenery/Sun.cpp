/*
 * Switches the sun's shadows with the quality setting: none below 1, soft from 1 up. The light
 * keeps its own setting until the first change is announced.
 */
#include "Game/World/Scenery/Sun.h"

#include "Engine/Rendering/Light.h"
#include "Game/Core/GameManager.h"

namespace Game {

REGISTER(Sun)

void Sun::OnEnable() {
    GameManager::onQualityChanged.Add(this, &Sun::OnQualityChanged);
}

void Sun::OnDisable() {
    GameManager::onQualityChanged.Remove(this, &Sun::OnQualityChanged);
}

void Sun::OnQualityChanged(int quality) {
    sunLight->shadows = quality < 1 ? Engine::Light::Shadows::None : Engine::Light::Shadows::Soft;
}

}  // namespace Game
