/*
 * Steers a bloom effect from game events. The quality level switches it on or off, an explosion
 * starts a coroutine that ramps intensity and threshold to the time-travel values, and
 * OnTimeTravel puts back the defaults and the quality's choice. Init has to run before an
 * explosion, since the coroutine reads its durations from the data fetched there.
 */
#include "Game/Effects/PPP_Bloom.h"

#include "Engine/Rendering/Bloom.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/World/TimeTravel/Greatstone.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(PPP_Bloom)

void PPP_Bloom::Init() {
    _gameParametersData = DesignData().GetGameParametersData();
}

void PPP_Bloom::OnEnable() {
    GameManager::onQualityChanged.Add(this, &PPP_Bloom::OnQualityChanged);
    Greatstone::onGreastoneExplosion.Add(this, &PPP_Bloom::OnGreastoneExplosion);
    GameManager::onTimeTravelStarted.Add(this, &PPP_Bloom::OnTimeTravelStarted);
    GameManager::onTimeTravel.Add(this, &PPP_Bloom::OnTimeTravel);
}

void PPP_Bloom::OnDisable() {
    GameManager::onQualityChanged.RemoveAll(this);
    Greatstone::onGreastoneExplosion.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
}

void PPP_Bloom::ResetBloom() {
    postProcessVolume->intensity = defaultIntensity;
    postProcessVolume->threshold = defaultThresold;
}

void PPP_Bloom::OnQualityChanged(int newQuality) {
    // Kept so that OnTimeTravel can bring back the same on or off state.
    quality = newQuality;
    postProcessVolume->SetEnabled(quality > 0);
}

void PPP_Bloom::OnGreastoneExplosion() {
    Hollowpine::StopAndStartCoroutine(this, whiteOverlayCoroutine, TimeTravelWhiteOverlay());
}

void PPP_Bloom::OnTimeTravelStarted() {
    // Ignores the quality, so the white-out is seen even at level 0.
    postProcessVolume->SetEnabled(true);
}

void PPP_Bloom::OnTimeTravel() {
    ResetBloom();
    postProcessVolume->SetEnabled(quality > 0);
}

// Not clamped: the last step may go a little past the time-travel values.
Engine::Routine PPP_Bloom::TimeTravelWhiteOverlay() {
    // A length of 0 skips the loop, and with it the division by length.
    const auto length = static_cast<float>(_gameParametersData->postGreatstoneExplosionDelay +
                                           _gameParametersData->whiteOverlayTransitionDuration);
    for (float time = 0; time < length;) {
        // Advances before use, so the first pass already moves; halfway, at the default settings,
        // intensity is 10 and threshold 0.625.
        time += Engine::Time::Delta();
        const float progress = time / length;
        postProcessVolume->intensity = defaultIntensity + (timeTravelIntensity - defaultIntensity) * progress;
        postProcessVolume->threshold = defaultThresold + (timeTravelThresold - defaultThresold) * progress;
        co_await NextFrame();
    }
    whiteOverlayCoroutine = {};
}

}  // namespace Game
