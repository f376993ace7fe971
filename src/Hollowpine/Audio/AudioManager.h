#pragma once

#include "Base/Event.h"
#include "Hollowpine/Audio/CustomMusic.h"
#include "Hollowpine/Audio/CustomSoundPool.h"
#include "Hollowpine/Core/Singleton.h"

namespace Hollowpine {

// Plays one music at a time, and short sounds by number. Misuse logs a warning and does nothing.
// Its children are its pools and are replaced with them, so the two music sources have to stand elsewhere.
class AudioManager : public Singleton<AudioManager> {
public:
    enum class MusicState { Playing, Fade, Paused, Stopped };

    static inline Base::Event<CustomSound&> onSoundPlayed;

    void SetFloat(std::string_view floatName, float value) { Engine::AudioMixer::SetFloat(floatName, value); }

    // --- Music. What is playing fades out, and the new one starts at full volume.

    void PlaySelectedMusic(int musicID);
    void PlaySelectedMusic(std::string_view musicTitle);
    // One that the list lacks is ignored.
    void PlaySelectedMusic(const CustomMusic& music);

    void PlayMusic();
    void PauseMusic(bool smoothFade);
    void StopMusic(bool smoothFade);
    MusicState GetMusicState() const { return _musicState; }
    const Engine::Ref<CustomMusic>& CurrentMusic() const { return currentMusic; }

    float CurrentMusicVolume() const { return _currentMusicVolume; }
    void SetCurrentMusicVolume(float volume);
    float TargetMusicVolume() const { return _targetMusicVolume; }
    // A lower one is not heard until the next fade or stop.
    void SetTargetMusicVolume(float volume);

    // --- Sounds. An id outside the list means the nearest end of it.

    void CreateSoundsPool();
    void ClearSoundsPool();
    bool SoundsInitialized() const { return !customSoundPools.empty(); }

    virtual void PlaySound(int soundID);
    void PlaySound(std::string_view soundName) { Play(FindPool(soundName)); }
    void PlaySound(const CustomSound& sound) { Play(FindPool(sound)); }

    virtual void StopSound(int soundID) { Stop(FindPool(soundID)); }
    void StopSound(std::string_view soundName) { Stop(FindPool(soundName)); }
    void StopSound(const CustomSound& sound) { Stop(FindPool(sound)); }

    float SoundsVolumeMultiplier() const { return _soundsVolume; }
    void SetSoundsVolumeMultiplier(float value) { _soundsVolume = std::max(value, 0.0f); }

protected:
    void Start() override;
    // Whatever it was told of on the message bus stops when it does.
    void OnDisable() override;

private:
    using Pool = Engine::Ref<CustomSoundPool>;

    bool CheckAudioSources();
    void Init();

    void Select(int musicID);
    Engine::Routine CoPlaySelectedMusic(Engine::Ref<CustomMusic> music);
    Engine::Routine CoPlayMusic();
    Engine::Routine CoPauseMusic(bool smoothFade);
    Engine::Routine CoStopMusic(bool smoothFade);
    Engine::Routine FadeTo(float volume);
    void StartSources();

    Pool FindPool(int soundID) const;
    Pool FindPool(std::string_view soundName) const;
    Pool FindPool(const CustomSound& sound) const;
    void Play(const Pool& pool) const;
    static void Stop(const Pool& pool);

    Engine::AudioGroup _audioMixerMusic = Engine::AudioGroup::Music;
    Engine::AudioGroup _audioMixerSounds = Engine::AudioGroup::Sounds;
    Engine::OptionalRef<Engine::AudioSource> introAudioSource;
    Engine::OptionalRef<Engine::AudioSource> loopAudioSource;
    Engine::Ref<MusicsList> musicsList;
    int startMusicID = -1;  // negative for none
    float _currentMusicVolume = 1;
    float _targetMusicVolume = 1;
    float musicFadeDelay = 0.25f;
    MusicState _musicState = MusicState::Stopped;
    Engine::Ref<SoundsList> soundsList;
    float _soundsVolume = 1;

    int currentMusicID = -1;                // the last selected
    Engine::Ref<CustomMusic> currentMusic;  // the last started
    Engine::RoutineHandle fadeMusicCoroutine;
    std::vector<Pool> customSoundPools;

    DESCRIBE(AudioManager, Singleton<AudioManager>, _audioMixerMusic, _audioMixerSounds, introAudioSource,
             loopAudioSource, musicsList, startMusicID, _targetMusicVolume, musicFadeDelay, _musicState, soundsList,
             _soundsVolume)
};

}  // namespace Hollowpine
