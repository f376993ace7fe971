#pragma once

#include "Hollowpine/Audio/CustomMusic.h"
#include "Hollowpine/Audio/CustomSoundPool.h"
#include "Hollowpine/Core/Singleton.h"

namespace Hollowpine {

// The mixer's levels from a volume between 0 and 1: decibels, silent below a hundredth.
namespace AudioMixerExtensions {
void SetVolume(std::string_view parameterName, float volume);
}

// The toolkit's second audio manager: one music at a time, its intro once and then its loop, faded out before a switch
// or a stop; pooled sounds in 2D or at a place; and the main, music and sounds volumes, kept in the preferences and
// set on the mixer. Misuse logs a warning and changes nothing.
class AudioManager_V2 : public Singleton<AudioManager_V2> {
public:
    enum class MusicState { Stopped, Playing, Paused, FadeOut };

    static constexpr std::string_view ep_mainVolume = "mainVolume";
    static constexpr std::string_view ep_musicVolume = "musicVolume";
    static constexpr std::string_view ep_soundsVolume = "soundsVolume";

    // --- Volumes, 1 when none is kept.

    static float GetMainVolume();
    static float GetMusicVolume();
    static float GetSoundsVolume();
    void SetMainVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSoundsVolume(float volume);
    void LoadApplyVolumePrefs();

    // --- Sounds. An id outside the list means its nearest end; without pools nothing happens.

    bool soundsInitialized() const { return !customSoundPools.empty(); }
    virtual void PlaySound(int soundID);
    void PlaySound(std::string_view soundName);
    void PlaySound(const CustomSound& sound);
    virtual void Play3DSound(int soundID, Base::Vec3 position);
    void Play3DSound(std::string_view soundName, Base::Vec3 position);
    void Play3DSound(const CustomSound& sound, Base::Vec3 position);
    virtual void StopSound(int soundID);
    void StopSound(std::string_view soundName);
    void StopSound(const CustomSound& sound);
    void CreateSoundsPool();
    // The pools go with the children, and the list of them with them.
    void ClearSoundsPool();
    void SetAudioListenerParent(Engine::Ref<Engine::SceneObject> parent) { audioListenerParent = parent; }
    const std::vector<Engine::Ref<CustomSoundPool>>& CustomSoundPools() const { return customSoundPools; }

    // --- Music.

    void PlayMusic(int index, bool transition);
    void PlayMusic(std::string_view musicTitle, bool transition);
    void PlayMusic(Engine::Ref<CustomMusic> customMusic, bool transition);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic(bool fadeOut);
    void CancelFadeOut();
    bool MusicsListContainsMusic(const Engine::Ref<CustomMusic>& customMusic) const;

    MusicState GetMusicState() const { return musicState; }
    const Engine::OptionalRef<CustomMusic>& CurrentMusic() const { return currentMusic; }
    float MusicTime() const { return musicTime; }

    Engine::AudioGroup audioMixerMusic = Engine::AudioGroup::Music;
    Engine::AudioGroup audioMixerSounds = Engine::AudioGroup::Sounds;
    Engine::Ref<MusicsList> musicsList;
    Engine::Ref<Engine::AudioSource> introAudioSource;
    Engine::Ref<Engine::AudioSource> loopAudioSource;
    float fadeOutDuration = 1;
    Engine::Ref<SoundsList> soundsList;
    Engine::OptionalRef<Engine::SceneObject> audioListenerParent;

protected:
    void OnAwake() override;
    void Start() override { LoadApplyVolumePrefs(); }
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Routine FadeOutMusic(Engine::OptionalRef<CustomMusic> next);
    void StartMusicNow(Engine::Ref<CustomMusic> music);
    void StopMusicNow();
    Engine::Ref<CustomSoundPool> FindPool(int soundID) const;
    Engine::Ref<CustomSoundPool> FindPool(std::string_view soundName) const;
    Engine::Ref<CustomSoundPool> FindPool(const CustomSound& sound) const;

    MusicState musicState = MusicState::Stopped;
    float musicTime = 0;
    bool fadeOut = false;
    Engine::OptionalRef<CustomMusic> currentMusic;
    Engine::OptionalRef<CustomMusic> nextMusic;
    Engine::RoutineHandle fadeOutCoroutine;
    Engine::OptionalRef<Engine::SceneObject> audioListener;
    std::vector<Engine::Ref<CustomSoundPool>> customSoundPools;

    DESCRIBE(AudioManager_V2, SingletonBase, audioMixerMusic, audioMixerSounds, musicsList, introAudioSource,
             loopAudioSource, fadeOutDuration, soundsList, audioListenerParent)
};

}  // namespace Hollowpine
