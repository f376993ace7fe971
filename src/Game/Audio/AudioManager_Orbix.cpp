/*
 * Keeps the player's audio switches and lets sounds through according to them. Start applies the
 * stored settings before the base manager starts, OnEnable subscribes to the game's events, and
 * OnDisable drops those subscriptions. The setters write to the preferences at once.
 */
#include "Game/Audio/AudioManager_Orbix.h"

#include "Engine/Storage/Preferences.h"
#include "Game/Audio/AnimatorEventHolder.h"
#include "Game/Data/Design/GameParametersData.h"

namespace Game {

using Engine::Preferences::SetInt;

REGISTER(AudioManager_Orbix)
REGISTER(AnimatorEventHolder)

void AudioManager_Orbix::Start() {
    // The setters also run at start-up, so listeners of onSoundsEnabledToggle are told the stored
    // value without a change by the player.
    SetMusicEnabled(GameParametersData::MusicEnabled());
    SetSoundsEnabled(GameParametersData::SoundsEnabled());
    SetGiftBoxSoundEnabled(GameParametersData::GiftBoxSoundEnabled());
    AudioManager::Start();
}

void AudioManager_Orbix::OnEnable() {
    HearInterface();
    HearWorld();
    HearProgress();
    HearMusicCues();
}

void AudioManager_Orbix::OnDisable() {
    // The exchange leaves the list empty, so enabling the manager again starts a fresh one.
    for (Base::AnyEvent* event : std::exchange(heardEvents, {}))
        event->RemoveAll(this);
    AudioManager::OnDisable();
}

void AudioManager_Orbix::SetMusicEnabled(bool isOn) {
    SetInt(GameParametersData::pp_music, isOn);
    SetFloat(GameParametersData::amp_musicVolume, isOn ? 0 : Engine::AudioMixer::kSilentDecibels);
}

void AudioManager_Orbix::SetSoundsEnabled(bool isOn) {
    SetInt(GameParametersData::pp_sounds, isOn);
    soundsEnabled = isOn;
    onSoundsEnabledToggle.Raise(isOn);
}

void AudioManager_Orbix::SetGiftBoxSoundEnabled(bool isOn) {
    SetInt(GameParametersData::pp_giftBoxSound, isOn);
    giftBoxSoundEnabled = isOn;
}

bool AudioManager_Orbix::MusicAudible() const {
    return Engine::AudioMixer::GetFloat(GameParametersData::amp_musicVolume) > Engine::AudioMixer::kSilentDecibels;
}

void AudioManager_Orbix::PlaySound(int soundID) {
    if (!soundsEnabled)
        return;
    ++soundsHeard;
    AudioManager::PlaySound(soundID);
}

// The two gift box sounds skip this class's PlaySound, whose check would mute them with the other
// sounds. With sounds off and the gift box on, GiftBoxBounce is heard but GiftBoxReward isn't.
void AudioManager_Orbix::Play(Sound sound) {
    if (sound != Sound::GiftBoxArrive && sound != Sound::GiftBoxBounce)
        PlaySound(static_cast<int>(sound));
    else if (giftBoxSoundEnabled) {
        ++soundsHeard;
        AudioManager::PlaySound(static_cast<int>(sound));
    }
}

}  // namespace Game
