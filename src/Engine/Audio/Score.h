#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// A sound or a piece of music as notes to be synthesised. docs/sound.md gives the text form.
struct Score {
    static constexpr int kSampleRate = 32000;

    enum class Kind { Sound, Music };
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Keys, Noise };

    // A frequency that glides over the length of a note. 0 is none.
    struct Slide {
        float from = 0;
        float to = 0;
    };

    struct Note {
        float start = 0;  // in steps
        float steps = 1;
        Slide pitch;
    };

    // Times are seconds.
    struct Voice {
        Wave wave = Wave::Sine;
        float volume = 0.3f;
        float at = 0;
        float step = 0.1f;
        float attack = 0.004f;
        float decay = 0;
        float release = 0.1f;
        float vibrato = 0;
        Slide lowpass;
        Slide highpass;
        std::vector<Note> notes;
        int stepCount = 0;
    };

    // Throws FormatError, naming `file` and the line.
    static Score Parse(std::string_view text, Kind kind, std::string_view file);

    int SampleCount() const;
    // Mono. Any thread may call it.
    std::vector<int16_t> Synthesise() const;

    Kind kind = Kind::Sound;
    // What rings on past the end is heard at the start.
    bool wraps = false;
    float echoDelay = 0;
    float echoLevel = 0;
    std::vector<Voice> voices;
};

}  // namespace Engine
