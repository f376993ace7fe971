/*
 * Renders a score into 16-bit samples. Each note of each voice is played by itself into one float
 * mix: an oscillator fills a block, the filters pass over it, and the envelope scales it as it is
 * added. The echo, and then either the wrap or the fade, work on the finished mix, which is long
 * enough for what rings on past the end. Rounding to integers comes last, so the sum may go beyond
 * 1 until then. The wave tables are built once and shared, while the mix and the noise generator
 * belong to one call.
 */
#include "Engine/Audio/Score.h"

#include "Base/Maths.h"
#include "Base/Random.h"

namespace Engine {
namespace {

using Wave = Score::Wave;

constexpr float kRate = Score::kSampleRate;
constexpr int kTableSize = 4096;
// Whatever changes slowly (pitch, envelope, filters) is worked out once for this many samples.
constexpr int kBlock = 16;
constexpr float kVibratoRate = 5.5f;
constexpr float kInaudible = 0.01f;

// A few harmonics only, so that nothing is harsh. A second sine may bend the phase, and fades with the note.
struct Timbre {
    std::array<float, 7> harmonics;
    float bendRatio = 0;
    float bendDepth = 0;
};

// In the order of Wave.
constexpr Timbre kTimbres[] = {
    {{1}},
    {{0.86f, 0, -0.096f, 0, 0.034f, 0, -0.018f}},
    {{0.9f, 0, 0.3f, 0, 0.16f, 0, 0.08f}},
    {{0.62f, 0.31f, 0.2f, 0.15f, 0.11f, 0.08f, 0.05f}},
    {{1}, 3.5f, 0.16f},
    {{1}, 1, 0.26f},
    {},
};

using Table = std::array<float, kTableSize>;

// The tables are made in the first call. The language lets only one thread build a static local
// while others wait, so several threads may synthesise at once.
const Table& TableOf(Wave wave) {
    static const std::vector<Table> tables = [] {
        std::vector<Table> made(std::size(kTimbres));
        for (size_t timbre = 0; timbre < made.size(); ++timbre) {
            float multiple = 0;
            for (const float level : kTimbres[timbre].harmonics) {
                ++multiple;
                for (int i = 0; level != 0 && i < kTableSize; ++i)
                    made[timbre][i] += level * std::sin(2 * Base::kPi * multiple * static_cast<float>(i) / kTableSize);
            }
        }
        return made;
    }();
    return tables[static_cast<size_t>(wave)];
}

// A whole turn is the range of the type, so a phase wraps by itself.
using Phase = uint32_t;

// It goes through int64_t because a negative float has no defined conversion to an unsigned type.
// A quarter turn back, -0.25, becomes 0xC0000000, which is three quarters of a turn forward.
Phase ToPhase(float turns) {
    return static_cast<Phase>(static_cast<int64_t>(turns * 0x1p32f));
}

// The divisor is 2^32 / 4096 = 2^20, which leaves the top 12 bits as an index from 0 to 4095. The
// table size must divide 2^32 evenly for this to hold.
float Lookup(const Table& table, Phase phase) {
    return table[phase / (0x100000000 / kTableSize)];
}

int ToSamples(double seconds) {
    return Base::RoundToInt(seconds * kRate);
}

// It glides by equal ratios, as the ear hears pitch: from 200 to 800 the middle is 400, one octave
// in each half.
float FrequencyAt(Score::Slide slide, float progress) {
    return slide.from == slide.to ? slide.from : slide.from * std::pow(slide.to / slide.from, progress);
}

// Two poles in a row.
struct Lowpass {
    // The part of the gap to the input that each pole closes per sample. At 1000 Hz it is 1 -
    // exp(-0.196), about 0.18.
    void Tune(float frequency) { pull = 1 - std::exp(-2 * Base::kPi * frequency / kRate); }

    float Pass(float sample) {
        first += (sample - first) * pull;
        second += (first - second) * pull;
        return second;
    }

    float pull = 0;
    float first = 0;
    float second = 0;
};

// Made for one note, so phases, filters and level start from 0 each time. It keeps references to
// the voice, the note and the generator, which must outlive it. The generator is shared, so one
// noise note carries on the sequence where the last one left it.
class NotePlayer {
public:
    NotePlayer(const Score::Voice& voice, const Score::Note& note, Base::RandomGenerator& noise)
        : voice(voice), note(note), noise(noise), held(note.steps * voice.step) {}

    void AddTo(std::span<float> mix) {
        const auto start = static_cast<size_t>(ToSamples(voice.at + double{note.start} * voice.step));
        // Progress is measured over the held steps and the release together, so a slide reaches
        // its end only as the note falls silent.
        const float length = held + voice.release;
        const size_t end = std::min(start + ToSamples(length), mix.size());
        for (size_t at = start; at < end; at += kBlock) {
            const float time = static_cast<float>(at - start) / kRate;
            std::array<float, kBlock> block;
            Oscillate(block, time, time / length);
            Filter(block, time / length);

            // The level moves in a straight line to what the envelope will be at the end of the
            // block. One jump per block would be heard as a rough edge on the note.
            const float climb = (Envelope(time + kBlock / kRate) - level) / kBlock;
            for (size_t i = 0; i < std::min<size_t>(kBlock, end - at); ++i) {
                level += climb;
                mix[at + i] += block[i] * level * voice.volume;
            }
        }
    }

private:
    float Envelope(float time) const {
        // This stays at 1 while the note is held and falls to 0 over the release; cubed, it is
        // down to 0.125 halfway. Decay works as a half-life: after that many seconds the level has
        // halved, after twice as many it is a quarter.
        const float remaining = 1 - Base::Clamp01((time - held) / voice.release);
        const float decayed = voice.decay > 0 ? std::exp2(-time / voice.decay) : 1;
        return std::min(time / voice.attack, 1.0f) * decayed * remaining * remaining * remaining;
    }

    void Oscillate(std::span<float> block, float time, float progress) {
        if (voice.wave == Wave::Noise) {
            for (float& sample : block)
                sample = noise.Range(-1.0f, 1.0f);
            return;
        }
        float frequency = FrequencyAt(note.pitch, progress);
        if (voice.vibrato > 0)
            frequency *= std::exp2(voice.vibrato / 12 * std::sin(2 * Base::kPi * kVibratoRate * time));
        const Timbre& timbre = kTimbres[static_cast<size_t>(voice.wave)];
        const Table& table = TableOf(voice.wave);
        const Phase stride = ToPhase(frequency / kRate);
        const Phase bendStride = ToPhase(frequency * timbre.bendRatio / kRate);
        const float depth = timbre.bendDepth * level;
        for (float& sample : block) {
            sample = Lookup(table, phase + ToPhase(depth * Lookup(table, bendPhase)));
            phase += stride;
            bendPhase += bendStride;
        }
    }

    void Filter(std::span<float> block, float progress) {
        if (voice.lowpass.from > 0) {
            lowpass.Tune(FrequencyAt(voice.lowpass, progress));
            for (float& sample : block)
                sample = lowpass.Pass(sample);
        }
        if (voice.highpass.from > 0) {
            lows.Tune(FrequencyAt(voice.highpass, progress));
            // Taking the low part away from the sample leaves the highs.
            for (float& sample : block)
                sample -= lows.Pass(sample);
        }
    }

    const Score::Voice& voice;
    const Score::Note& note;
    Base::RandomGenerator& noise;
    float held;
    float level = 0;
    Phase phase = 0;
    Phase bendPhase = 0;
    Lowpass lowpass;
    Lowpass lows;
};

// Up to the last audible echo of the last note.
int RingingSamples(const Score& score) {
    double end = 0;
    for (const Score::Voice& voice : score.voices)
        end = std::max(end, voice.at + static_cast<double>(voice.stepCount) * voice.step + voice.release);
    // At level 0.5 the quotient is 6.6, so six echoes count: the sixth is at 0.016, and a seventh
    // would be at 0.008, below kInaudible. The level must stay under 1, where its logarithm is
    // negative.
    if (score.echoLevel > 0)
        end += score.echoDelay * std::floor(std::log(kInaudible) / std::log(score.echoLevel));
    return ToSamples(end);
}

// Going forward, it reads samples that already hold echoes, so each echo is echoed in turn: at
// level 0.5 they come at 0.5, 0.25, 0.125 and so on.
void AddEcho(std::span<float> mix, size_t delay, float level) {
    for (size_t i = delay; i < mix.size(); ++i)
        mix[i] += mix[i - delay] * level;
}

void FadeOutEnd(std::span<float> mix) {
    const size_t count = std::min<size_t>(mix.size(), ToSamples(0.004));
    for (size_t i = 0; i < count; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

// Peaks are rounded off in place of being clipped.
int16_t Quantise(float sample) {
    constexpr float kKnee = 0.7f;
    // Up to 0.7 a sample is unchanged. Above that, tanh keeps the result from passing 1, so it
    // fits 16 bits: 1.0 becomes 0.7 + 0.3 * tanh(1), about 0.93.
    if (const float over = std::abs(sample) - kKnee; over > 0)
        sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
    return static_cast<int16_t>(sample * 32767);
}

}  // namespace

int Score::SampleCount() const {
    if (kind == Kind::Sound)
        return RingingSamples(*this);
    // Music lasts as long as its steps, so that it loops in time. Parsing has brought the voices
    // to one length, and the first can speak for them all.
    return ToSamples(static_cast<double>(voices.front().stepCount) * voices.front().step);
}

std::vector<int16_t> Score::Synthesise() const {
    const auto count = static_cast<size_t>(SampleCount());
    std::vector<float> mix(std::max<size_t>(count, RingingSamples(*this)));
    Base::RandomGenerator noise;
    for (const Voice& voice : voices) {
        for (const Note& note : voice.notes)
            NotePlayer(voice, note, noise).AddTo(mix);
    }
    if (echoLevel > 0)
        AddEcho(mix, ToSamples(echoDelay), echoLevel);

    if (wraps) {
        // The remainder also folds in a tail that is longer than the piece itself.
        for (size_t i = count; i < mix.size(); ++i)
            mix[i % count] += mix[i];
    } else {
        FadeOutEnd(std::span(mix).first(count));
    }
    std::vector<int16_t> samples(count);
    std::ranges::transform(std::span(mix).first(count), samples.begin(), Quantise);
    return samples;
}

}  // namespace Engine
