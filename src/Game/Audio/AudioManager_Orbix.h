#pragma once

#include "Game/Audio/Sound.h"
#include "Hollowpine/Audio/AudioManager.h"

namespace Game {

// The player's three audio switches, and which of the game's events is heard as what (AudioManager_Orbix.Map.cpp).
// It only listens: a feature raises its events and knows nothing of sound.
class AudioManager_Orbix : public Hollowpine::AudioManager {
public:
    static inline Base::Event<bool> onSoundsEnabledToggle;

    static Engine::Ref<AudioManager_Orbix> Instance() {
        return dynamic_cast<AudioManager_Orbix*>(AudioManager::Instance().Get());
    }

    // The music runs on unheard.
    void SetMusicEnabled(bool isOn);
    bool SoundsEnabled() const { return soundsEnabled; }
    // For the sources that a feature starts itself: the switch, and silence before there is a manager.
    static bool SoundsOn() {
        const auto audio = Instance();
        return audio && audio->SoundsEnabled();
    }
    void SetSoundsEnabled(bool isOn);
    // The gift box is heard by this switch alone, whatever the one for sounds says.
    void SetGiftBoxSoundEnabled(bool isOn);

    using AudioManager::PlaySound;
    void PlaySound(int soundID) override;
    // Asks the switch that the sound belongs to.
    void Play(Sound sound);
    // Whether the music's group is above silence.
    bool MusicAudible() const;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void HearInterface();
    void HearWorld();
    void HearProgress();
    void HearMusicCues();

    // Until the manager is disabled. The closure takes all the event's values or none.
    template <class Event, class Closure>
    void On(Event& event, Closure closure) {
        event.Add(this, std::move(closure));
        heardEvents.push_back(&event);
    }

    template <class Event>
    void PlayOn(Event& event, Sound sound) {
        On(event, [this, sound] { Play(sound); });
    }

    bool soundsEnabled = true;
    bool giftBoxSoundEnabled = true;
    int soundsHeard = 0;                       // sounds that got past their switch, for scripts to count
    std::vector<Base::AnyEvent*> heardEvents;  // all of them static

    DESCRIBE(AudioManager_Orbix, Hollowpine::AudioManager, SoundsEnabled, MusicAudible, soundsHeard)
};

}  // namespace Game
