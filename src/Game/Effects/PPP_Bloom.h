#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Bloom;
}

namespace Game {

struct GameParametersData;

// The glow of the game camera. It is off at the lowest quality, and burns the screen to white once the time-travel
// stone has exploded, until the time travel has been applied.
class PPP_Bloom : public Engine::Behaviour {
public:
    void Init();
    void ResetBloom();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override { ResetBloom(); }

    void OnQualityChanged(int newQuality);
    void OnGreastoneExplosion();
    void OnTimeTravelStarted();
    void OnTimeTravel();
    Engine::Routine TimeTravelWhiteOverlay();

    Engine::Ref<Engine::Bloom> postProcessVolume;
    float defaultIntensity = 4;
    float defaultThresold = 1.25f;
    float timeTravelIntensity = 16;
    float timeTravelThresold = 0;

    Engine::RoutineHandle whiteOverlayCoroutine;
    int quality = 0;
    Engine::Ref<GameParametersData> _gameParametersData;

    DESCRIBE(PPP_Bloom, Engine::Behaviour, postProcessVolume, defaultIntensity, defaultThresold, timeTravelIntensity,
             timeTravelThresold)
};

}  // namespace Game
