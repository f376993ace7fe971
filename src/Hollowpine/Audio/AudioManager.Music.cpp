/*
 * Selects, plays, pauses, stops and fades the music over two sources, one for the intro and one
 * for the loop. The public calls only check their input and then start a routine through the one
 * handle fadeMusicCoroutine, so a new request takes the place of the routine before it. The
 * routines read _musicState to choose their path and set it again at their end, since FadeTo
 * leaves it at Fade. Both sources share one volume, which moves between 0 and the target.
 */
#include "Hollowpine/Audio/AudioManager.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Hollowpine {

namespace Log = Base::Log;

// currentMusicID is set as soon as a music is selected, so a repeated request is also turned away
// while the fade before it is still running.
void AudioManager::PlaySelectedMusic(int musicID) {
    // Every biome that shares the music asks for it again, which is no misuse.
    if (musicID == currentMusicID)
        Log::Info("Selected music is the same as the current one. Operation canceled.");
    else if (musicID < 0 || musicID >= std::ssize(musicsList->Musics()))
        Log::Warning("Trying to play out of range music from {}. Operation canceled.", musicsList->AssetName());
    else
        Select(musicID);
}

void AudioManager::PlaySelectedMusic(std::string_view musicTitle) {
    const auto& musics = musicsList->Musics();
    const auto found = std::ranges::find_if(musics, [&](const auto& music) { return music->Title() == musicTitle; });
    if (found == musics.end())
        Log::Warning("No music named {} has been found in {}. Operation canceled.", musicTitle,
                     musicsList->AssetName());
    else
        PlaySelectedMusic(static_cast<int>(found - musics.begin()));
}

void AudioManager::PlaySelectedMusic(const CustomMusic& music) {
    const auto& musics = musicsList->Musics();
    // Found by address, not by title, so an equal copy of a listed music does not count.
    const auto found = std::ranges::find_if(musics, [&](const auto& listed) { return listed.Get() == &music; });
    if (found != musics.end())
        Select(static_cast<int>(found - musics.begin()));
}

void AudioManager::Select(int musicID) {
    currentMusicID = musicID;
    StopAndStartCoroutine(this, fadeMusicCoroutine, CoPlaySelectedMusic(musicsList->Musics()[musicID]));
}

void AudioManager::PlayMusic() {
    if (currentMusic)
        StopAndStartCoroutine(this, fadeMusicCoroutine, CoPlayMusic());
    else
        Log::Warning("No music to play. Be sure to set a music before trying to play it.");
}

void AudioManager::PauseMusic(bool smoothFade) {
    if (currentMusic)
        StopAndStartCoroutine(this, fadeMusicCoroutine, CoPauseMusic(smoothFade));
    else
        Log::Warning("No music to pause. Be sure to set and play a music before trying to pause it.");
}

void AudioManager::StopMusic(bool smoothFade) {
    if (currentMusic)
        StopAndStartCoroutine(this, fadeMusicCoroutine, CoStopMusic(smoothFade));
    else
        Log::Warning("No music to stop. Be sure to set and play a music before trying to stop it.");
}

void AudioManager::SetCurrentMusicVolume(float volume) {
    _currentMusicVolume = introAudioSource->volume = loopAudioSource->volume = volume;
}

// Raising the target takes effect at once, lowering it does not: with the current volume at 0.8, a
// target of 0.9 is heard immediately, while 0.5 is only stored.
void AudioManager::SetTargetMusicVolume(float volume) {
    _targetMusicVolume = volume;
    if (volume > _currentMusicVolume)
        SetCurrentMusicVolume(volume);
}

Engine::Routine AudioManager::CoPlaySelectedMusic(Engine::Ref<CustomMusic> music) {
    // The overload that takes a CustomMusic does not compare ids, so a music that is already
    // playing is caught here and not started over.
    if (_musicState == MusicState::Playing && currentMusic == music)
        co_return;
    // Stopping a paused music takes no time, and gives back the volume that its fade took away.
    if (_musicState != MusicState::Stopped)
        co_await CoStopMusic(true);

    // Replaced only after the stop, so that the old music stays the current one for as long as it
    // is fading out.
    currentMusic = music;
    introAudioSource->SetClip(music->IntroAudio());
    loopAudioSource->SetClip(music->LoopAudio());
    if (!music->LoopAudio())
        Log::Warning("No loop AudioClip on {}. Music will stop after intro has been played.", music->Title());
    StartSources();
    _musicState = MusicState::Playing;
}

Engine::Routine AudioManager::CoPlayMusic() {
    switch (_musicState) {
    case MusicState::Playing: Log::Warning("Music already playing."); break;
    case MusicState::Stopped:
        // A target lowered since the stop has not reached the sources yet.
        SetCurrentMusicVolume(_targetMusicVolume);
        StartSources();
        break;
    case MusicState::Paused:
        SetCurrentMusicVolume(0);
        StartSources();
        [[fallthrough]];
    // Coming from an interrupted fade, the sources are still running and the volume climbs from
    // where it was left; coming from a pause, it climbs from 0.
    case MusicState::Fade: co_await FadeTo(_targetMusicVolume); break;
    }
    _musicState = MusicState::Playing;
}

Engine::Routine AudioManager::CoPauseMusic(bool smoothFade) {
    if (_musicState == MusicState::Paused || _musicState == MusicState::Stopped) {
        Log::Warning(_musicState == MusicState::Paused ? "Music already paused." : "Music already stopped.");
        co_return;
    }
    if (smoothFade)
        co_await FadeTo(0);
    introAudioSource->Pause();
    loopAudioSource->Pause();
    // FadeTo has left the state at Fade, so it has to be set after the fade, not before.
    _musicState = MusicState::Paused;
}

Engine::Routine AudioManager::CoStopMusic(bool smoothFade) {
    if (_musicState == MusicState::Stopped) {
        Log::Warning("Music already stopped.");
        co_return;
    }
    if (smoothFade && _musicState != MusicState::Paused)
        co_await FadeTo(0);
    introAudioSource->Stop();
    loopAudioSource->Stop();
    // The volume comes back only once both sources are stopped; earlier, the end of the fade would
    // be heard as a jump.
    SetCurrentMusicVolume(_targetMusicVolume);
    _musicState = MusicState::Stopped;
}

Engine::Routine AudioManager::FadeTo(float volume) {
    _musicState = MusicState::Fade;
    // Starting from the present volume lets a fade take over from an interrupted one without a
    // jump.
    const float start = _currentMusicVolume;
    for (float t = 0; t < musicFadeDelay;) {
        // Time is added before the volume is set, so the last step may pass the end: with a delay
        // of 0.25 and frames of 0.1, the fractions are 0.4, 0.8 and 1.2. The line after the loop
        // settles the exact value.
        t += Engine::Time::Delta();
        SetCurrentMusicVolume(Base::Lerp(start, volume, t / musicFadeDelay));
        co_await NextFrame();
    }
    // A fade of no length has not got there by itself.
    SetCurrentMusicVolume(volume);
}

void AudioManager::StartSources() {
    if (const auto intro = currentMusic->IntroAudio()) {
        introAudioSource->Play();
        loopAudioSource->Stop();
        // The loop waits for what is left of the intro: with 8 seconds of intro and the source at
        // 3, it starts in 5.
        loopAudioSource->PlayDelayed(intro->Length() - introAudioSource->Position());
    } else {
        introAudioSource->Stop();
        loopAudioSource->Play();
    }
}

}  // namespace Hollowpine
