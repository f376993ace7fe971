/*
 * Sets up the manager at its start and plays the pooled sounds. Start builds one pool for each
 * listed sound, then checks the two music sources and, if both are there, prepares them and
 * selects the start music. Playing or stopping a sound goes through FindPool, which gives an empty
 * reference when there is nothing to use, and Play and Stop pass over that quietly.
 */
#include "Hollowpine/Audio/AudioManager.h"

#include "Base/Log.h"
#include "Hollowpine/Extensions/SceneObjectExtensions.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Events/MessageBus.h"

namespace Hollowpine {

namespace Log = Base::Log;

REGISTER(AudioManager)
REGISTER(CustomMusic)
REGISTER(MusicsList)
REGISTER(CustomSound)
REGISTER(SoundsList)

void AudioManager::OnDisable() {
    QZR::MessageBus::UnSubscribe(this);
}

void AudioManager::Start() {
    // The pools come first and do not depend on the music sources, so they are built even when the
    // check below fails.
    CreateSoundsPool();
    if (CheckAudioSources())
        Init();
}

bool AudioManager::CheckAudioSources() {
    if (introAudioSource && loopAudioSource)
        return true;
    Log::Error("Missing AudioSource(s) on AudioController. Behaviour has been disabled.");
    SetEnabled(false);
    return false;
}

void AudioManager::Init() {
    Owner().SetName("AudioManager");
    introAudioSource->loop = false;
    loopAudioSource->loop = true;
    introAudioSource->group = loopAudioSource->group = _audioMixerMusic;
    // The state has to be Stopped before a music is selected, or the selection would begin by
    // stopping a music that never ran.
    _musicState = MusicState::Stopped;
    SetCurrentMusicVolume(_targetMusicVolume);
    if (startMusicID >= 0)
        PlaySelectedMusic(startMusicID);
}

void AudioManager::CreateSoundsPool() {
    ClearSoundsPool();
    // Pools are added in the order of the list, which is what lets a sound id serve as an index
    // into them.
    for (const auto& sound : soundsList->Sounds()) {
        auto& object = Engine::SceneObject::Create("CustomSoundPool_" + CleanName(sound->SoundName()), Owner());
        customSoundPools.emplace_back(object.Add<CustomSoundPool>())->InitPool(*sound, _audioMixerSounds);
    }
}

void AudioManager::ClearSoundsPool() {
    DestroyImmediateAllChildren(Owner());
    customSoundPools.clear();
}

void AudioManager::PlaySound(int soundID) {
    Play(FindPool(soundID));
}

AudioManager::Pool AudioManager::FindPool(int soundID) const {
    // Without pools the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow. With 12 pools, id 20 gives the last, 11, and -3 gives 0.
    if (!SoundsInitialized())
        return {};
    return customSoundPools[std::clamp(soundID, 0, static_cast<int>(customSoundPools.size()) - 1)];
}

AudioManager::Pool AudioManager::FindPool(std::string_view soundName) const {
    for (const Pool& pool : customSoundPools) {
        if (pool->GetCustomSound().SoundName() == soundName)
            return pool;
    }
    if (SoundsInitialized())
        Log::Warning("No sound named {} has been found in {}. Operation canceled.", soundName, soundsList->AssetName());
    return {};
}

AudioManager::Pool AudioManager::FindPool(const CustomSound& sound) const {
    for (const Pool& pool : customSoundPools) {
        if (&pool->GetCustomSound() == &sound)
            return pool;
    }
    if (SoundsInitialized())
        Log::Warning("The given sound has not been found in {}. Operation canceled.", soundsList->AssetName());
    return {};
}

void AudioManager::Play(const Pool& pool) const {
    if (!pool)
        return;
    pool->PlaySound(_soundsVolume);
    // Listeners hear only of sounds for which a pool was found.
    onSoundPlayed.Raise(pool->GetCustomSound());
}

void AudioManager::Stop(const Pool& pool) {
    if (pool)
        pool->StopSound();
}

}  // namespace Hollowpine
