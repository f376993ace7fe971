/*
 * Keeps the playing state, position and delay of each source by the clock of the frames, without
 * touching the audio device. AudioOutput reads this state each time it follows the sources, and
 * starts or drops its voices to match. A raised `take` tells it that the voice it has is out of
 * date.
 */
#include "Engine/Audio/AudioSource.h"

#include "Base/Maths.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Engine {

REGISTER(AudioListener)
REGISTER(AudioSource)
AT_STARTUP(Runtime::onInput.Add(&AudioSource::AdvanceAll));

void AudioSource::SetClip(Ref<AudioClip> value) {
    if (value != clip)
        Stop();
    clip = value;
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !IsActiveAndEnabled())
        return;
    // A source that is playing starts over, while a paused one goes on from the position that
    // Pause left.
    if (IsPlaying())
        position = 0;
    state = State::Playing;
    delay = std::max(seconds, 0.0f);
    ++take;
}

void AudioSource::Pause() {
    if (IsPlaying())
        state = State::Paused;
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
}

void AudioSource::SetPosition(float seconds) {
    position = Base::Clamp(seconds, 0, clip ? clip->Length() : 0);
    ++take;
}

float AudioSource::Gain() const {
    // A blend of 0.5 with a distance gain of 0.2 gives 0.6. At 0 the search for a listener is
    // spared.
    const float distanceGain = spatialBlend > 0 ? Base::Lerp(1, DistanceGain(), spatialBlend) : 1;
    return Base::Clamp01(volume) * distanceGain * AudioMixer::Gain(group);
}

float AudioSource::DistanceGain() const {
    const auto listener = Scene::FindFirst<AudioListener>();
    const float distance = listener ? glm::distance(listener->Owner().Position(), Owner().Position()) : 0;
    if (distance <= minDistance)
        return 1;
    // With distances of 1 and 11, a listener at 6 hears half. The other mode gives 1/4 at 4, and
    // falls no further beyond maxDistance.
    if (rolloffMode == AudioRolloffMode::Linear)
        return 1 - Base::InverseLerp(minDistance, maxDistance, distance);
    return Base::Clamp01(minDistance / std::min(distance, maxDistance));
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::AdvanceAll() {
    Scene::ForEach<AudioSource>([](AudioSource& source) {
        if (source.IsPlaying() && source.clip)
            source.Advance(Time::UnscaledDelta());
    });
}

void AudioSource::Advance(double seconds) {
    // The delay uses up its share first, untouched by pitch: with 0.3 left of it, a step of 0.5
    // moves the position by 0.2 times the pitch.
    const double waited = std::min(delay, seconds);
    delay -= waited;
    position += (seconds - waited) * std::max(pitch, 0.0f);

    const double length = clip->Length();
    if (loop) {
        // Keeps the overshoot, so that the loop stays in time: 4.5 in a clip of 2 seconds becomes
        // 0.5.
        position = std::fmod(position, length);
    } else if (position >= length) {
        // Unlike Stopped, Ended lets AudioOutput keep the voice until the device has played it
        // out.
        state = State::Ended;
        position = 0;
    }
}

}  // namespace Engine
