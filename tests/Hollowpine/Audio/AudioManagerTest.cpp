/*
 * Runs an AudioManager in a small scene with two music sources and checks its sound pools and its
 * music states. Music ids and sound ids are places in the two lists written by the fixture, so the
 * numbers in the tests depend on the order there. Most music changes take several frames, and the
 * tests stop in the middle of a fade as well as after it. Warnings are compared as a complete list
 * in the order of the calls, so a call expected to stay silent is checked too.
 */
#include "Hollowpine/Audio/AudioManager.h"

#include "Hollowpine/Audio/CustomSoundPool.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Hollowpine {
namespace {

using Engine::AudioSource;
using testing::ElementsAre;
using testing::StartsWith;
using State = AudioManager::MusicState;

struct AudioManagerTest : Testing::EngineTest {
    AudioManagerTest() {
        WriteAsset("audio/OneSecond.music", "sine step=1 A4");
        WriteAsset("audio/TwoSeconds.music", "sine step=2 C4");
        // By place, id 0 has only a loop, id 1 has an intro and a loop, and id 2 has only an
        // intro. The lengths of 1 and 2 seconds are what the position checks count on.
        WriteAsset("data/Musics.json", R"({"type": "MusicsList", "musics": [
            {"title": "plain", "loopAudio": "TwoSeconds"},
            {"title": "led in", "introAudio": "OneSecond", "loopAudio": "TwoSeconds"},
            {"title": "sting", "introAudio": "OneSecond"}]})");
        // The pair has a fixed volume of 0.5, so the volumes expected in the tests are exact,
        // while its pitch is drawn between 1.1 and 1.2.
        WriteAsset("data/Sounds.json", R"({"type": "SoundsList", "sounds": [
            {"soundName": "first", "audio": "OneSecond"},
            {"soundName": "a pair", "audio": "OneSecond", "poolCount": 2,
             "volume": {"minValue": 0.5, "maxValue": 0.5}, "pitch": {"minValue": 1.1, "maxValue": 1.2}}]})");
        // The files have to be written before the restart and the scene that refers to them by
        // name.
        Restart();
        root = Build(R"(<Object>
            <AudioSource name="intro"/>
            <AudioSource name="loop"/>
            <AudioManager introAudioSource="intro" loopAudioSource="loop" musicsList="Musics" soundsList="Sounds"
                          startMusicID="0" targetMusicVolume="0.8"/>
        </Object>)");
        RunFrames();
        manager = AudioManager::Instance();
    }

    // Also reaches the sources that the pools create, which are named after the sound, with spaces
    // as underscores, and their number in the pool.
    AudioSource& Source(std::string_view name) const { return *root->Find(name)->Get<AudioSource>(); }
    static auto Warnings() { return Testing::Logged(Base::Log::Level::Warning); }

    Base::Ref<Engine::SceneObject> root;
    Base::Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, APoolPlaysItsSourcesInTurn) {
    const AudioSource& first = Source("CustomSound_a_pair_000");
    const AudioSource& second = Source("CustomSound_a_pair_001");
    manager->SetSoundsVolumeMultiplier(0.5f);
    manager->PlaySound("a pair");
    EXPECT_FALSE(second.IsPlaying());
    // The sound's own 0.5 times the multiplier of 0.5.
    EXPECT_EQ(first.volume, 0.25f);
    EXPECT_NEAR(first.pitch, 1.15f, 0.0501f);

    manager->PlaySound(1);
    RunFrames(10);
    // The third play comes round to the first source again and restarts it, so its position is 0
    // while the second has run on for ten frames.
    manager->PlaySound(1);
    EXPECT_EQ(first.Position(), 0);
    EXPECT_GT(second.Position(), 0);

    manager->StopSound("a pair");
    EXPECT_FALSE(first.IsPlaying() || second.IsPlaying());
}

TEST_F(AudioManagerTest, APlaceIsGivenToTheSourceWhoseTurnItIsAndAStopStartsTheTurnsOver) {
    const AudioSource& first = Source("CustomSound_a_pair_000");
    const AudioSource& second = Source("CustomSound_a_pair_001");
    CustomSoundPool& pool = *first.Owner().Parent()->Get<CustomSoundPool>();
    pool.Play3DSound({1, 2, 3}, 1);
    pool.Play3DSound({4, 5, 6}, 0.5f);
    EXPECT_EQ(first.Owner().Position(), Base::Vec3(1, 2, 3));
    EXPECT_EQ(second.Owner().Position(), Base::Vec3(4, 5, 6));
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying());
    // The volume given with the place is a factor as well: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(second.volume, 0.25f);

    pool.StopSound();
    pool.Play3DSound({7, 8, 9}, 1);
    EXPECT_EQ(first.Owner().Position(), Base::Vec3(7, 8, 9));
    EXPECT_FALSE(second.IsPlaying());
}

TEST_F(AudioManagerTest, IdsAreClampedAndNothingPlaysWithoutPools) {
    std::vector<std::string> played;
    AudioManager::onSoundPlayed.Add(root.Get(), [&](CustomSound& sound) { played.push_back(sound.SoundName()); });
    // Goes to the first sound, and 1000 to the last.
    manager->PlaySound(-5);
    manager->PlaySound(1000);
    manager->PlaySound("none");
    // From here on neither an id nor a known name finds a pool. Both calls return without playing
    // or warning.
    manager->ClearSoundsPool();
    manager->PlaySound(0);
    manager->PlaySound("first");
    EXPECT_THAT(played, ElementsAre("first", "a pair"));
    EXPECT_THAT(Warnings(), ElementsAre("No sound named none has been found in Sounds. Operation canceled."));
}

TEST_F(AudioManagerTest, AnotherMusicFollowsAFadeAndItsLoopFollowsItsIntro) {
    manager->PlaySelectedMusic("led in");
    RunFrames(8);
    EXPECT_EQ(manager->GetMusicState(), State::Fade);
    // Part of the way down from 0.8. The old loop fades out alone, and the new intro waits until
    // that is over.
    EXPECT_NEAR(Source("loop").volume, 0.35f, 0.1f);
    EXPECT_FALSE(Source("intro").IsPlaying());

    RunFrames(30);
    EXPECT_EQ(Source("intro").volume, 0.8f);
    EXPECT_EQ(Source("loop").Position(), 0);
    // How far the intro has come. Sixty frames are one second, the length of the intro, so a loop
    // that starts exactly at its end must then stand at this same position.
    const float intoIntro = Source("intro").Position();
    RunFrames(60);
    EXPECT_FALSE(Source("intro").IsPlaying());
    EXPECT_NEAR(Source("loop").Position(), intoIntro, 0.001f);
}

TEST_F(AudioManagerTest, MisuseWarnsAndLeavesTheMusicAlone) {
    // Moves the loop away from 0, so that a restart by one of the calls below would show.
    RunFrames(10);
    const float position = Source("loop").Position();
    manager->PlaySelectedMusic(0);
    // One past the last id. Music ids are refused with a warning, unlike sound ids, which are
    // clamped.
    manager->PlaySelectedMusic(3);
    manager->PlaySelectedMusic("none");
    manager->PlaySelectedMusic(*manager->CurrentMusic());
    // An empty music is passed over without a warning.
    manager->PlaySelectedMusic(CustomMusic());
    manager->PlayMusic();
    EXPECT_EQ(manager->GetMusicState(), State::Playing);
    EXPECT_EQ(Source("loop").Position(), position);

    // The pause after this finds the music stopped and warns, and then the music without a loop is
    // refused.
    manager->StopMusic(false);
    manager->PauseMusic(true);
    manager->PlaySelectedMusic(2);
    EXPECT_THAT(Warnings(), ElementsAre(StartsWith("Trying to play out of"), StartsWith("No music named none"),
                                        "Music already playing.", "Music already stopped.",
                                        StartsWith("No loop AudioClip on sting")));
    // Asking again for the music that plays is what every biome of the same music does: no warning.
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Info), testing::Contains(StartsWith("Selected music is the same")));
}

TEST_F(AudioManagerTest, WhateverFollowsASmoothPauseIsHeardAtFullVolume) {
    const auto pause = [&](int frames) {
        manager->PauseMusic(true);
        RunFrames(frames);
    };
    pause(30);
    const float position = Source("loop").Position();
    EXPECT_EQ(manager->GetMusicState(), State::Paused);
    manager->PlayMusic();
    // Playing after a pause resumes from where the loop was, not from its start.
    EXPECT_EQ(Source("loop").Position(), position);
    RunFrames(30);
    EXPECT_EQ(Source("loop").volume, 0.8f);

    pause(30);
    // A paused music has already faded to silence, so the next one starts at once, without a fade
    // of its own.
    manager->PlaySelectedMusic(1);
    EXPECT_TRUE(Source("intro").IsPlaying());
    EXPECT_EQ(Source("intro").volume, 0.8f);

    // Too few frames for the fade to finish, so the stop comes in the middle of it.
    pause(5);
    manager->StopMusic(true);
    RunFrames(30);
    EXPECT_EQ(manager->GetMusicState(), State::Stopped);
    // The volume is back at its target although the source is stopped, or whatever played next
    // would start out quiet.
    EXPECT_EQ(Source("intro").volume, 0.8f);
}

}  // namespace
}  // namespace Hollowpine
