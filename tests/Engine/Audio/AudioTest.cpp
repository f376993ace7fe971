/*
 * Renders scores to samples and judges them by measurement: Frequency counts cycles, Peak finds
 * the loudest sample and Between cuts out the stretch of time meant. The first tests parse and
 * synthesise text directly. The later ones go through a fixture that writes two short clips as
 * assets, and then either ask a source for its position or pull sound from a loopback output while
 * frames run. In those, the game's clock and the samples pulled must advance in step, which is the
 * work of Listen.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Score.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kRate = Score::kSampleRate;

// Dividing by 32767 puts full scale at 1, so the tests can compare peaks with the volumes in the
// text. The name "test" is what parse errors show before the line number.
std::vector<float> Samples(std::string_view text, Score::Kind kind = Score::Kind::Sound) {
    std::vector<float> samples;
    for (const int16_t sample : Score::Parse(text, kind, "test").Synthesise())
        samples.push_back(static_cast<float>(sample) / 32767);
    return samples;
}

// Times are in seconds from the first sample. The stretch must lie within the samples, as subspan
// does not check its bounds.
std::span<const float> Between(const std::vector<float>& samples, double from, double to) {
    return std::span(samples).subspan(std::lround(from * kRate), std::lround((to - from) * kRate));
}

// The projection only ranks samples by size and max returns the sample itself, which may be
// negative, hence the outer abs. The span must not be empty.
float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// One rise through zero is one cycle. A stretch that cuts a cycle can be off by about one rise,
// which is 10 Hz over 0.1 seconds but 1 Hz over a whole second, so short stretches get wider
// tolerances.
double Frequency(std::span<const float> samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises * double{kRate} / static_cast<double>(samples.size());
}

TEST(Score, PlaysNotesHoldsRestsAndSlidesAtTheirTimes) {
    // Five steps of 0.5 seconds and a release of 0.01 make 2.51 seconds; the bar takes no time. A4
    // is held over 0 to 1, the rest lasts to 1.5, C6 to 2 and the slide to 2.5.
    const auto samples = Samples("sine A4 - | . C6  # a comment\n  200>800 step=0.5 release=0.01 volume=0.5");
    ASSERT_EQ(samples.size(), std::lround(2.51 * kRate));
    EXPECT_NEAR(Frequency(Between(samples, 0, 1)), 440, 2);
    EXPECT_NEAR(Peak(Between(samples, 0.6, 0.9)), 0.5, 0.01);
    // Starts after 1.01, when the release of A4 has run out, so the rest must be exactly silent.
    EXPECT_EQ(Peak(Between(samples, 1.02, 1.49)), 0);
    EXPECT_NEAR(Frequency(Between(samples, 1.5, 2)), 1046.5, 4);
    // Around the middle of the slide the pitch is 400, the geometric mean of 200 and 800. A slide
    // even in hertz would be at 500 there.
    EXPECT_NEAR(Frequency(Between(samples, 2.205, 2.305)), 400, 15);
}

TEST(Score, FiltersEchoesAndNeverClips) {
    EXPECT_LT(Peak(Samples("sine 4000 lowpass=200")), 0.01);
    EXPECT_LT(Peak(Samples("sine 50 highpass=5000")), 0.02);

    const auto echoed = Samples("echo 0.5 0.5\nsine A4 volume=0.4");
    // The echo of a tone at 0.4, at half its level, is 0.2.
    EXPECT_NEAR(Peak(Between(echoed, 0.5, 0.7)), 0.2, 0.01);
    EXPECT_EQ(echoed.back(), 0);
    // Three equal notes at volume 2 add up to far more than full scale. Samples that wrapped round
    // would cross zero more often and raise the count above 440.
    EXPECT_NEAR(Frequency(Between(Samples("sine A4+A4+A4 volume=2 step=1"), 0, 1)), 440, 2);
}

TEST(Score, MusicRepeatsShortVoicesAndWrapsItsTail) {
    // The first voice has four steps in 2 seconds, so a step is 0.5. A4 starts at 1.5 and its
    // release of 1 second runs past the end, to be heard from 0 on. The second voice lasts 1
    // second and is played twice.
    const std::string text = "tempo 60\nsine . . . A4 release=1\nsine . C6 release=0.01\n";
    const auto looped = Samples(text, Score::Kind::Music);
    ASSERT_EQ(looped.size(), 2 * kRate);
    EXPECT_NEAR(Frequency(Between(looped, 0, 0.25)), 440, 5);
    EXPECT_GT(Peak(Between(looped, 1.6, 1.9)), 0.5);
    // With "once" the tail is not carried to the start, where both voices rest.
    EXPECT_EQ(Peak(Between(Samples(text + "once", Score::Kind::Music), 0, 0.25)), 0);
}

TEST(Score, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"sine C4\nhorn C4", "test:2: Expected a wave"},
        {"sine C4\n  F#4", "test:2: 'F#4' is not a note"},
        {"sine C4>", "test:1: '' is not a note"},
        {"sine C4 loud=1", "no setting 'loud'"},
        {"sine C4 step=NaN", "is not a number"},
        {"noise C4", "Noise has no pitch"},
        {"  C4", "there is none yet"},
        {"# empty", "no voice"},
        {"sine C4\n\nsine . .", "test:3: This voice has no note"},
        {"sine C4 . . .\nsine C4 . .\n  volume=1", "test:2: This voice's 3 steps"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Samples(text, Score::Kind::Music); }, ThrowsMessage<Base::FormatError>(HasSubstr(message)));
}

class Audio : public Testing::EngineTest {
protected:
    Audio() {
        WriteAsset("audio/Low.music", "sine 400 step=0.51 volume=0.5 attack=0.001 release=0.001\nonce");
        // 0.25 seconds of 1000 Hz are 250 whole cycles, so the wave meets itself when the clip
        // loops.
        WriteAsset("audio/High.music", "sine 1000 step=0.25 volume=0.5 attack=0.001 release=0.001");
    }

    AudioSource& Source(std::string_view clip) {
        auto& source = Spawn<AudioSource>();
        source.SetClip(Assets::Load<AudioClip>(clip));
        return source;
    }

    // Runs a frame of 0.02 seconds, then pulls as much sound, until enough is heard. Time goes on
    // from one call to the next, so a second call hears what follows the first.
    std::vector<float> Listen(AudioOutput& output, double seconds) {
        constexpr int kFramesPerSecond = 50;
        std::vector<float> heard;
        while (std::ssize(heard) < std::lround(seconds * kRate)) {
            runtime->RunFrame(1.0 / kFramesPerSecond);
            std::ranges::copy(output.Render(kRate / kFramesPerSecond), std::back_inserter(heard));
        }
        return heard;
    }
};

TEST_F(Audio, ASourceKeepsTimeWithoutADevice) {
    AudioSource& source = Source("Low");
    source.pitch = 2;
    source.PlayDelayed(0.5f);
    RunSeconds(0.6);
    // The delay is not sped up by the pitch: 0.1 seconds remain after it, and at pitch 2 they
    // cover 0.2 of the clip.
    EXPECT_NEAR(source.Position(), 0.2, 0.001);

    source.Pause();
    RunSeconds(1);
    // Play after Pause goes on from 0.2, and the paused second does not count. While the source is
    // playing, as further down, Play starts again from 0.
    source.Play();
    RunSeconds(0.1);
    EXPECT_NEAR(source.Position(), 0.4, 0.001);
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(0.3);
    // 0.3 seconds at pitch 2 cover 0.6, which is 0.09 beyond the clip's 0.51.
    EXPECT_NEAR(source.Position(), 0.09, 0.001);
    source.Play();
    EXPECT_EQ(source.Position(), 0);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ALoopFollowsItsIntroWithoutAGap) {
    AudioOutput output(AudioOutput::Device::Loopback);
    AudioSource& intro = Source("Low");
    AudioSource& loop = Source("High");
    loop.loop = true;
    intro.Play();
    loop.PlayDelayed(intro.Clip()->Length());
    // The frame in which they start is still to be run, and takes the first 0.02 seconds of them.
    const auto heard = Listen(output, 1.5);

    EXPECT_NEAR(Frequency(Between(heard, 0.08, 0.48)), 400, 5);
    EXPECT_NEAR(Frequency(Between(heard, 0.495, 1.495)), 1000, 3);
    const float level = Peak(Between(heard, 0.1, 0.2));
    // Windows of 4 ms overlap by half, and each holds at least one full cycle of either tone (2.5
    // and 1 ms). A gap at the join or at a loop's end would therefore show as a low peak.
    for (int millisecond = 470; millisecond < 1490; millisecond += 2)
        ASSERT_NEAR(Peak(Between(heard, millisecond / 1000.0, (millisecond + 4) / 1000.0)), level, level * 0.5);
}

// Music is kept only in the device's buffers, and synthesised again for a play that needs another silence ahead.
TEST_F(Audio, MusicKeepsNoSamplesOnceTheDeviceHasThem) {
    AudioOutput output(AudioOutput::Device::Loopback);
    AudioSource& intro = Source("Low");
    AudioSource& loop = Source("High");
    loop.loop = true;
    for (const float delay : {intro.Clip()->Length(), 0.25f}) {
        intro.Play();
        loop.PlayDelayed(delay);
        const auto heard = Listen(output, delay + 0.5);
        EXPECT_EQ(output.KeptSampleCount(), 0);
        EXPECT_NEAR(Frequency(Between(heard, 0.08, delay - 0.02)), 400, 5) << delay;
        // With a delay of 0.25 the intro still sounds here. Two sines of equal level, 400 and 1000
        // Hz, multiply out to one of 700 and one of 300, with 1400 + 600 zeros a second: 1000
        // rises, as for the higher tone alone.
        EXPECT_NEAR(Frequency(Between(heard, delay + 0.1, delay + 0.4)), 1000, 10) << delay;
        intro.Stop();
        loop.Stop();
        // Two more frames let the stops take effect before the next round plays the same sources.
        Listen(output, 0.04);
    }
}

TEST_F(Audio, PitchVolumeMixerAndDistanceAreHeard) {
    AudioOutput output(AudioOutput::Device::Loopback);
    AudioSource& source = Source("High");
    source.loop = true;
    source.Play();
    // Only the second half of what is heard counts, so that a change made just before has time to
    // settle.
    const auto peak = [&] { return Peak(Between(Listen(output, 0.1), 0.05, 0.1)); };
    const float full = peak();
    ASSERT_GT(full, 0.2);

    AudioMixer::SetFloat("musicVolume", -80);
    AudioMixer::SetFloat("soundsVolume", -20);
    source.volume = 0.5f;
    // -20 dB is a factor of 0.1, and the source's volume of 0.5 makes it 0.05. The music's -80
    // does not touch it while it is in the sounds' group.
    EXPECT_NEAR(peak() / full, 0.05, 0.002);
    source.group = AudioGroup::Music;
    // -80 dB would be a factor of 0.0001, but counts as complete silence.
    EXPECT_EQ(peak(), 0);

    AudioMixer::SetFloat("musicVolume", 0);
    Spawn<AudioListener>().Owner().SetPosition({4, 0, 0});
    source.spatialBlend = 1;
    // At a distance of 4 a quarter is left, and the volume of 0.5 halves it to 0.125.
    EXPECT_NEAR(peak() / full, 0.125, 0.005);

    source.pitch = 1.5f;
    EXPECT_NEAR(Frequency(Listen(output, 0.5)), 1500, 10);
    source.Owner().Destroy();
    EXPECT_EQ(peak(), 0);
}

}  // namespace
}  // namespace Engine
