#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Hollowpine/Maths/Ranges.h"

namespace Hollowpine {

// A clip and how it is played. Each play draws its volume and its pitch from their ranges.
class CustomSound : public Engine::Asset {
public:
    const std::string& SoundName() const { return _soundName; }
    Base::Ref<Engine::AudioClip> Audio() const { return _audio; }
    bool Loop() const { return _loop; }
    MinMaxRangeFloat Volume() const { return _volume; }
    MinMaxRangeFloat Pitch() const { return _pitch; }
    // How many plays can overlap.
    int PoolLength() const { return _poolCount; }

    bool Is3DSound() const { return _is3DSound; }
    Engine::AudioRolloffMode RolloffMode() const { return _audioRolloffMode; }
    MinMaxRangeFloat Volume3DDistance() const { return _volume3DDistance; }

private:
    std::string _soundName;
    Base::Ref<Engine::AudioClip> _audio;
    bool _loop = false;
    bool _is3DSound = false;
    MinMaxRangeFloat _volume{1, 1};
    MinMaxRangeFloat _pitch{1, 1};
    Engine::AudioRolloffMode _audioRolloffMode = Engine::AudioRolloffMode::Logarithmic;
    MinMaxRangeFloat _volume3DDistance{0, 50};
    int _poolCount = 1;

    DESCRIBE(CustomSound, Engine::Asset, _soundName, _audio, _loop, _is3DSound, _volume, _pitch, _audioRolloffMode,
             _volume3DDistance, _poolCount)
};

// A sound's id is its place here.
class SoundsList : public Engine::Asset {
public:
    const std::vector<Base::Ref<CustomSound>>& Sounds() const { return _sounds; }

private:
    std::vector<Base::Ref<CustomSound>> _sounds;

    DESCRIBE(SoundsList, Engine::Asset, _sounds)
};

}  // namespace Hollowpine
