#pragma once

#include "Engine/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// Where there is no sound card, OpenAL writes each failed attempt to standard error on its own; the game says it once,
// in its log. A developer's own ALSOFT_LOGLEVEL still wins. Called before any thread starts, since it sets the
// environment, which another thread may be reading.
void QuietenSoundLibrary();

// Makes the audio sources heard, for as long as it lives. One at a time. With no device it does nothing.
class AudioOutput : public Base::Object {
public:
    // A loopback device makes no noise: Render asks it for what would be heard.
    enum class Device { Speakers, Loopback };

    explicit AudioOutput(Device kind = Device::Speakers);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput() override;

    bool IsOpen() const { return mix != nullptr; }
    // For the time in which no frames run.
    void SetPaused(bool isPaused);
    // The next mono samples of a loopback device, at Score::kSampleRate.
    std::vector<float> Render(int sampleCount);
    // The synthesised samples that it keeps beside the copies that the device holds.
    int64_t KeptSampleCount() const;

private:
    struct Mix;

    void FollowSources();
    void DropStaleVoices();
    void StartVoices();

    std::unique_ptr<Mix> mix;
};

}  // namespace Engine
