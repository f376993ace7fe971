/*
 * Plays one sound through a fixed set of audio sources, so that several plays of it can overlap.
 * InitPool has to run before any play, because it stores the sound and creates the sources that
 * the plays read. A shared index names the source to use next: each play draws a pitch and a
 * volume for that source, starts it and moves the index on.
 */
#include "Hollowpine/Audio/CustomSoundPool.h"

#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Extensions/StringExtensions.h"

#include <fmt/format.h>

namespace Hollowpine {
namespace {

float Draw(Base::RandomGenerator& random, MinMaxRangeFloat range) {
    return random.Range(range.MinValue(), range.MaxValue());
}

}  // namespace

REGISTER(CustomSoundPool)

void CustomSoundPool::InitPool(CustomSound& customSound, Engine::AudioGroup group) {
    _customSound = customSound;
    _audioSources.clear();
    index = 0;
    for (int number = 0; number < customSound.PoolLength(); ++number) {
        const std::string name = fmt::format("CustomSound_{}_{:03}", CleanName(customSound.SoundName()), number);
        auto& source = Engine::SceneObject::Create(name, Owner()).Add<Engine::AudioSource>();
        source.group = group;
        source.loop = customSound.Loop();
        source.SetClip(customSound.Audio());
        if (customSound.Is3DSound()) {
            source.spatialBlend = 1;
            source.rolloffMode = customSound.RolloffMode();
            source.minDistance = customSound.Volume3DDistance().MinValue();
            source.maxDistance = customSound.Volume3DDistance().MaxValue();
        }
        _audioSources.emplace_back(source);
    }
}

void CustomSoundPool::PlaySound(float volumeMultiplier) {
    // With no sources `at` throws, so the remainder below is never taken by zero.
    Engine::AudioSource& source = *_audioSources.at(index);
    source.pitch = Draw(random, _customSound->Pitch());
    source.volume = Draw(random, _customSound->Volume()) * volumeMultiplier;
    source.Play();
    // With three sources the index runs 0, 1, 2, 0, so the fourth play takes the first source
    // again.
    index = (index + 1) % _audioSources.size();
}

void CustomSoundPool::Play3DSound(Base::Vec3 position, float volumeMultiplier) {
    // The position is set first, because PlaySound moves the index on to another source.
    _audioSources.at(index)->Owner().SetPosition(position);
    PlaySound(volumeMultiplier);
}

void CustomSoundPool::StopSound() {
    for (const auto& source : _audioSources)
        source->Stop();
    index = 0;
}

}  // namespace Hollowpine
