#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class AudioRolloffMode { Logarithmic, Linear };

// Where spatial sounds are heard from.
class AudioListener : public Component {
    DESCRIBE(AudioListener, Component)
};

// Plays one clip at a time. Its state follows the engine's unscaled clock, so it is the same with a device and without;
// AudioOutput makes it heard. It stops when it is disabled, and does not start while it is.
class AudioSource : public Component {
public:
    Ref<AudioClip> Clip() const { return clip; }
    // Another clip stops the source.
    void SetClip(Ref<AudioClip> value);

    // Goes on after a pause; otherwise starts from the beginning, or from where SetPosition put a stopped source.
    void Play() { PlayDelayed(0); }
    // Counts as playing while it waits. It follows, to the sample, a clip of that length started in the same frame.
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

    // Seconds into the clip.
    float Position() const { return static_cast<float>(position); }
    void SetPosition(float seconds);

    // Volume, distance and mixer together.
    float Gain() const;

    static void AdvanceAll();

    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    AudioGroup group = AudioGroup::Sounds;

    // How much the distance from the listener counts, from 0 to 1.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

private:
    friend class AudioOutput;

    // Ended differs from Stopped in that a device which lags behind the clock may still finish the clip.
    enum class State { Stopped, Playing, Paused, Ended };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(double seconds);
    float DistanceGain() const;

    OptionalRef<AudioClip> clip;
    State state = State::Stopped;
    double position = 0;
    double delay = 0;
    // Counts starts and jumps, by which the output knows to start over.
    uint32_t take = 0;

    DESCRIBE(AudioSource, Component, clip, loop, playOnEnable, volume, pitch, group, spatialBlend, rolloffMode,
             minDistance, maxDistance, Play, Stop)
};

}  // namespace Engine
