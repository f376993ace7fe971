/*
 * Runs one music with intro and loop, pooled sounds in 2D or 3D, and three stored volumes. Music
 * requests end up in PlayMusic with a CustomMusic, which starts it now, resumes it, or lets
 * FadeOutMusic run first and hand over to the music waiting in nextMusic. musicState tells what is
 * heard, while fadeOut remembers a fade that a pause has interrupted. Update counts musicTime,
 * from which ResumeMusic works out where the intro and loop stand. CreateSoundsPool has to run
 * before sounds can play, as nothing here calls it.
 */
#include "Hollowpine/Audio/AudioManager_V2.h"

#include "Base/Log.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/SceneObjectExtensions.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Hollowpine {

REGISTER(AudioManager_V2)

using Pool = Engine::Ref<CustomSoundPool>;

// A volume is a linear factor and the mixer wants decibels: 1 gives 0, 0.5 about -6 and 0.1 gives
// -20. The lower limit also keeps 0 away from the logarithm, which would be minus infinity.
void AudioMixerExtensions::SetVolume(std::string_view parameterName, float volume) {
    Engine::AudioMixer::SetFloat(parameterName,
                                 volume < 0.01f ? Engine::AudioMixer::kSilentDecibels : 20 * std::log10(volume));
}

// --- Volumes

float AudioManager_V2::GetMainVolume() {
    return Engine::Preferences::GetFloat(ep_mainVolume, 1);
}

float AudioManager_V2::GetMusicVolume() {
    return Engine::Preferences::GetFloat(ep_musicVolume, 1);
}

float AudioManager_V2::GetSoundsVolume() {
    return Engine::Preferences::GetFloat(ep_soundsVolume, 1);
}

// One name serves both as the mixer's parameter and as the key in the preferences, so the two have
// to be renamed together. The same holds for the music and sounds volumes.
void AudioManager_V2::SetMainVolume(float volume) {
    AudioMixerExtensions::SetVolume(ep_mainVolume, volume);
    Engine::Preferences::SetFloat(ep_mainVolume, volume);
}

void AudioManager_V2::SetMusicVolume(float volume) {
    AudioMixerExtensions::SetVolume(ep_musicVolume, volume);
    Engine::Preferences::SetFloat(ep_musicVolume, volume);
}

void AudioManager_V2::SetSoundsVolume(float volume) {
    AudioMixerExtensions::SetVolume(ep_soundsVolume, volume);
    Engine::Preferences::SetFloat(ep_soundsVolume, volume);
}

// Passing the stored values through the setters brings the mixer in line with them; it also writes
// them back, so a volume that was never stored is kept as 1 from then on.
void AudioManager_V2::LoadApplyVolumePrefs() {
    SetMainVolume(GetMainVolume());
    SetMusicVolume(GetMusicVolume());
    SetSoundsVolume(GetSoundsVolume());
}

// --- Frames

void AudioManager_V2::OnAwake() {
    // Both sources have to be assigned by now, as they are used here without a check.
    for (Engine::AudioSource* source : {introAudioSource.Get(), loopAudioSource.Get()}) {
        source->playOnEnable = false;
        source->group = audioMixerMusic;
    }
    introAudioSource->loop = false;
    loopAudioSource->loop = true;
}

void AudioManager_V2::Update() {
    // Counts the time since the music began, intro included, and runs on through a fade and over
    // the repeats of the loop. It stands still during a pause, which ResumeMusic relies on.
    if (currentMusic && musicState != MusicState::Paused)
        musicTime += Engine::Time::Delta();
}

// Runs after the Update calls of the frame, so the listener takes the place its parent has reached
// in this frame.
void AudioManager_V2::LateUpdate() {
    if (audioListener && audioListenerParent)
        audioListener->SetPosition(audioListenerParent->Position());
}

// --- Sounds

void AudioManager_V2::CreateSoundsPool() {
    // The old listener and groups are children too and go with the pools, so all of them are made
    // anew below.
    DestroyImmediateAllChildren(Owner());
    customSoundPools.clear();
    Engine::SceneObject& listener = Engine::SceneObject::Create("AudioListener", Owner());
    listener.Add<Engine::AudioListener>();
    audioListener = &listener;
    Engine::SceneObject& flat = Engine::SceneObject::Create("2DGroup", Owner());
    Engine::SceneObject& placed = Engine::SceneObject::Create("3DGroup", Owner());
    for (const auto& sound : soundsList->Sounds()) {
        auto& object = Engine::SceneObject::Create("CustomSoundPool_" + CleanName(sound->SoundName()),
                                                   sound->Is3DSound() ? placed : flat);
        // Keeps the order of the list, whichever group the pool stands in, because a sound id is
        // an index into this vector.
        customSoundPools.emplace_back(&object.Add<CustomSoundPool>())->InitPool(*sound, audioMixerSounds);
    }
}

void AudioManager_V2::ClearSoundsPool() {
    DestroyImmediateAllChildren(Owner());
    customSoundPools.clear();
    // The listener was one of the children, so LateUpdate must no longer find it.
    audioListener = {};
}

Pool AudioManager_V2::FindPool(int soundID) const {
    // Besides the quiet return, this keeps std::clamp from getting an upper bound of -1. With 5
    // pools, id 9 gives 4 and -1 gives 0.
    if (!soundsInitialized())
        return {};
    return customSoundPools[size_t(std::clamp(soundID, 0, int(customSoundPools.size()) - 1))];
}

Pool AudioManager_V2::FindPool(std::string_view soundName) const {
    if (!soundsInitialized())
        return {};
    for (const Pool& pool : customSoundPools)
        if (pool->GetCustomSound().SoundName() == soundName)
            return pool;
    Base::Log::Warning("No sound named {} has been found in {}. Operation canceled.", soundName,
                       soundsList->AssetName());
    return {};
}

Pool AudioManager_V2::FindPool(const CustomSound& sound) const {
    if (!soundsInitialized())
        return {};
    // Compares addresses, so the sound has to be the very object its pool was set up with.
    for (const Pool& pool : customSoundPools)
        if (&pool->GetCustomSound() == &sound)
            return pool;
    Base::Log::Warning("The given sound has not been found in {}. Operation canceled.", soundsList->AssetName());
    return {};
}

void AudioManager_V2::PlaySound(int soundID) {
    // The pool gets a plain 1 because the sounds volume is set on the mixer and not sound by
    // sound.
    if (const Pool pool = FindPool(soundID))
        pool->PlaySound(1);
}

void AudioManager_V2::PlaySound(std::string_view soundName) {
    if (const Pool pool = FindPool(soundName))
        pool->PlaySound(1);
}

void AudioManager_V2::PlaySound(const CustomSound& sound) {
    if (const Pool pool = FindPool(sound))
        pool->PlaySound(1);
}

void AudioManager_V2::Play3DSound(int soundID, Base::Vec3 position) {
    if (const Pool pool = FindPool(soundID))
        pool->Play3DSound(position, 1);
}

void AudioManager_V2::Play3DSound(std::string_view soundName, Base::Vec3 position) {
    if (const Pool pool = FindPool(soundName))
        pool->Play3DSound(position, 1);
}

void AudioManager_V2::Play3DSound(const CustomSound& sound, Base::Vec3 position) {
    if (const Pool pool = FindPool(sound))
        pool->Play3DSound(position, 1);
}

void AudioManager_V2::StopSound(int soundID) {
    if (const Pool pool = FindPool(soundID))
        pool->StopSound();
}

void AudioManager_V2::StopSound(std::string_view soundName) {
    if (const Pool pool = FindPool(soundName))
        pool->StopSound();
}

void AudioManager_V2::StopSound(const CustomSound& sound) {
    if (const Pool pool = FindPool(sound))
        pool->StopSound();
}

// --- Music

bool AudioManager_V2::MusicsListContainsMusic(const Engine::Ref<CustomMusic>& customMusic) const {
    return std::ranges::find(musicsList->Musics(), customMusic) != musicsList->Musics().end();
}

void AudioManager_V2::PlayMusic(int index, bool transition) {
    if (index < 0 || index >= int(musicsList->Musics().size())) {
        Base::Log::Warning("Requested music (Index: {}) is out of musics list bounds. Operation canceled.", index);
        return;
    }
    PlayMusic(musicsList->Musics()[size_t(index)], transition);
}

void AudioManager_V2::PlayMusic(std::string_view musicTitle, bool transition) {
    for (const auto& music : musicsList->Musics())
        if (music->Title() == musicTitle)
            return PlayMusic(music, transition);
    Base::Log::Warning("No music named {} has been found in {}. Operation canceled.", musicTitle,
                       musicsList->AssetName());
}

// The other overloads end here. A music that is null or not in the list is ignored without a
// warning.
void AudioManager_V2::PlayMusic(Engine::Ref<CustomMusic> customMusic, bool transition) {
    if (!customMusic || !MusicsListContainsMusic(customMusic))
        return;
    nextMusic = {};
    // A fade already under way is not started again; the request waits in nextMusic, and the last
    // one made before the fade ends is the one that plays.
    if (musicState == MusicState::FadeOut) {
        nextMusic = customMusic;
        return;
    }
    if (musicState == MusicState::Playing) {
        if (currentMusic && currentMusic == customMusic) {
            Base::Log::Warning("Music ({}) is already playing.", customMusic->AssetName());
            return;
        }
        // The old music stays current while it fades, and FadeOutMusic starts the new one at its
        // end. Without a transition the switch happens at once, further down.
        if (transition && currentMusic) {
            StopAndStartCoroutine(this, fadeOutCoroutine, FadeOutMusic(customMusic));
            return;
        }
    } else if (musicState == MusicState::Paused && currentMusic && currentMusic == customMusic) {
        return ResumeMusic();
    }
    StartMusicNow(customMusic);
}

void AudioManager_V2::StartMusicNow(Engine::Ref<CustomMusic> music) {
    // A fade still running would go on lowering the volumes of the music about to start.
    CancelFadeOut();
    currentMusic = music;
    musicTime = 0;
    introAudioSource->Stop();
    loopAudioSource->Stop();
    introAudioSource->SetClip(music->IntroAudio());
    loopAudioSource->SetClip(music->LoopAudio());
    const Base::Ref<Engine::AudioClip> intro = music->IntroAudio(), loop = music->LoopAudio();
    if (intro) {
        // An earlier fade may have been cut short and left the source at a lower volume.
        introAudioSource->volume = 1;
        introAudioSource->Play();
    }
    if (loop) {
        loopAudioSource->volume = 1;
        // The loop is scheduled right away to follow the intro: after an intro of 12 seconds it
        // starts in 12, and without one it starts now.
        loopAudioSource->PlayDelayed(intro ? intro->Length() : 0);
    }
    musicState = intro || loop ? MusicState::Playing : MusicState::Stopped;
}

void AudioManager_V2::PauseMusic() {
    if (!currentMusic || musicState == MusicState::Stopped) {
        Base::Log::Warning("No music to pause.");
    } else if (musicState == MusicState::Paused) {
        Base::Log::Warning("Music ({}) is already paused.", currentMusic->AssetName());
    } else {
        // This overwrites FadeOut as well, but fadeOut stays set, so the routine holds its time
        // and ResumeMusic can return to the fade.
        musicState = MusicState::Paused;
        introAudioSource->Pause();
        loopAudioSource->Pause();
    }
}

void AudioManager_V2::ResumeMusic() {
    if (!currentMusic) {
        Base::Log::Warning("No music to resume.");
        return;
    }
    if (musicState != MusicState::Paused) {
        Base::Log::Warning("Cannot resume a music that wasn't paused.");
        return;
    }
    const Base::Ref<Engine::AudioClip> intro = currentMusic->IntroAudio(), loop = currentMusic->LoopAudio();
    if (intro && musicTime < intro->Length())
        introAudioSource->Play();
    if (loop) {
        // With an intro of 10 seconds paused at 4, the loop is due in 6; paused at 12, the result
        // is -2 and the loop itself was playing, so it simply goes on.
        if (const float remaining = (intro ? intro->Length() : 0) - musicTime; remaining > 0) {
            // The loop was first scheduled from the start of the music, so that is dropped and the
            // rest of the intro is counted afresh.
            loopAudioSource->Stop();
            loopAudioSource->PlayDelayed(remaining);
        } else {
            loopAudioSource->Play();
        }
    }
    musicState = fadeOut ? MusicState::FadeOut : MusicState::Playing;
}

// Clears the current and the waiting music too, so after a stop there is nothing to resume and a
// music has to be chosen anew.
void AudioManager_V2::StopMusicNow() {
    CancelFadeOut();
    introAudioSource->Stop();
    loopAudioSource->Stop();
    currentMusic = {};
    nextMusic = {};
    musicState = MusicState::Stopped;
    musicTime = 0;
}

void AudioManager_V2::StopMusic(bool withFade) {
    if (musicState == MusicState::Stopped) {
        Base::Log::Warning("Cannot stop music because none is playing.");
    } else if (musicState == MusicState::Paused || !withFade) {
        StopMusicNow();
    } else if (musicState != MusicState::FadeOut) {
        // An empty next music makes the routine end in a stop instead of a switch.
        StopAndStartCoroutine(this, fadeOutCoroutine, FadeOutMusic({}));
    }
}

void AudioManager_V2::CancelFadeOut() {
    fadeOut = false;
    DestroyCoroutine(this, fadeOutCoroutine);
}

// Held while the music is paused. What it ends with is read at its end, so that a later PlayMusic replaces it.
Engine::Routine AudioManager_V2::FadeOutMusic(Engine::OptionalRef<CustomMusic> next) {
    nextMusic = next;
    // Kept apart from musicState, which a pause replaces while the fade is still unfinished.
    fadeOut = true;
    musicState = MusicState::FadeOut;
    if (currentMusic) {
        const float start = loopAudioSource->volume;
        for (float time = 0; time < fadeOutDuration;) {
            if (musicState != MusicState::Paused) {
                time += Engine::Time::Delta();
                // The share of time is held at 1 so that a long last frame cannot make the volume
                // negative. With a start of 1 and a duration of 2, half a second in gives 0.75.
                const float volume = start * (1 - std::min(time / fadeOutDuration, 1.f));
                // Both sources are lowered, since the fade may begin in the intro and run on into
                // the loop.
                introAudioSource->volume = volume;
                loopAudioSource->volume = volume;
            }
            co_await NextFrame();
        }
    }
    introAudioSource->volume = 1;
    loopAudioSource->volume = 1;
    // Taken into a local first, because PlayMusic empties nextMusic before it does anything else
    // with the request.
    if (const Engine::OptionalRef<CustomMusic> following = nextMusic) {
        currentMusic = {};
        // Left at FadeOut, the state would make PlayMusic put the music back in the queue instead
        // of starting it.
        musicState = MusicState::Stopped;
        PlayMusic(Engine::Ref<CustomMusic>(following), true);
    } else {
        // The state is still FadeOut here, so the call without a fade goes straight to
        // StopMusicNow.
        StopMusic(false);
    }
    CancelFadeOut();
}

}  // namespace Hollowpine
