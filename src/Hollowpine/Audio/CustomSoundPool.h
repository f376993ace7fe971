#pragma once

#include "Base/Random.h"
#include "Hollowpine/Audio/CustomSound.h"

namespace Hollowpine {

// The sources of one sound, played in turn: a play beyond their number starts the oldest over.
class CustomSoundPool : public Engine::Component {
public:
    void InitPool(CustomSound& customSound, Engine::AudioGroup group);

    CustomSound& GetCustomSound() const { return *_customSound; }
    const std::vector<Engine::Ref<Engine::AudioSource>>& AudioSources() const { return _audioSources; }

    void PlaySound(float volumeMultiplier);
    void Play3DSound(Base::Vec3 position, float volumeMultiplier);
    void StopSound();

private:
    Engine::Ref<CustomSound> _customSound;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    size_t index = 0;
    // Its own, so that what is heard never changes the game's luck.
    Base::RandomGenerator random;

    DESCRIBE(CustomSoundPool, Engine::Component)
};

}  // namespace Hollowpine
