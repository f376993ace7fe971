/*
 * Loads the AudioV2 scene, drives its audio manager through music, pooled sounds and volumes, and
 * reads the results from the sources, the pools, the mixer and the warning log. Fades and playback
 * move on only while the test runs frames or seconds, so the order of calls and waits is part of
 * each case. The tests share the pointer that Open() finds, and it has to be found again after a
 * restart.
 */
#include "Hollowpine/Audio/AudioManager_V2.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Music = AudioManager_V2::MusicState;

class AudioManagerV2Test : public Testing::EngineTest {
protected:
    AudioManagerV2Test() { Open(); }

    // Kept apart from the constructor so that the volume test can load the scene a second time and
    // renew `audio`.
    void Open() {
        Engine::Scene::Load("AudioV2");
        RunFrames();
        audio = Engine::Scene::FindFirst<AudioManager_V2>().Get();
    }

    Engine::AudioSource& Intro() const { return *audio->introAudioSource; }
    Engine::AudioSource& Loop() const { return *audio->loopAudioSource; }

    AudioManager_V2* audio;
};

TEST_F(AudioManagerV2Test, AMusicPlaysItsIntroThenItsLoopAndFadesBeforeASwitch) {
    audio->PlayMusic(0, false);
    const Base::Ref<CustomMusic> first = audio->musicsList->Musics()[0];
    const float intro = first->IntroAudio()->Length();
    RunSeconds(intro / 2);
    EXPECT_GT(Intro().Position(), 0);
    EXPECT_EQ(Loop().Position(), 0);
    // The two waits add up to the intro plus 0.1 s, so the loop should be about 0.1 s in.
    RunSeconds(intro / 2 + 0.1);
    EXPECT_FALSE(Intro().IsPlaying());
    EXPECT_TRUE(Loop().IsPlaying());
    EXPECT_GT(Loop().Position(), 0.05f);
    // Music time counts the intro and the loop together; the loop source's own position starts
    // again from 0.
    EXPECT_NEAR(audio->MusicTime(), intro + 0.1f, 0.05f);

    // Asking twice for the same music changes nothing; another fades the first out over a second, and the last asked
    // for during the fade is the one that follows it.
    audio->PlayMusic(0, true);
    EXPECT_EQ(Testing::Logged(Base::Log::Level::Warning).back(),
              "Music (" + first->AssetName() + ") is already playing.");
    audio->PlayMusic("Small Worlds", true);
    audio->PlayMusic(1, true);
    EXPECT_EQ(audio->GetMusicState(), Music::FadeOut);
    audio->PlayMusic(0, true);
    // Music 0, asked for just before, is the one still fading out; this later request replaces it.
    audio->PlayMusic(1, true);
    RunSeconds(0.5);
    // Half of the one-second fade has run, so the volume is half way from 1 to 0.
    EXPECT_NEAR(Loop().volume, 0.5f, 0.03f);
    // A pause holds the fade.
    audio->PauseMusic();
    // Longer than the half second of fade left: without the hold, the switch would be over by now.
    RunSeconds(1);
    EXPECT_NEAR(Loop().volume, 0.5f, 0.03f);
    audio->ResumeMusic();
    EXPECT_EQ(audio->GetMusicState(), Music::FadeOut);
    // 0.5 s before the pause and 0.6 s after it make 1.1 s, just past the fade's end.
    RunSeconds(0.6);
    EXPECT_EQ(audio->GetMusicState(), Music::Playing);
    EXPECT_EQ(audio->CurrentMusic().Get(), audio->musicsList->Musics()[1].Get());
    // The same loop source carries both musics, so the faded volume must be put back for the
    // second.
    EXPECT_EQ(Loop().volume, 1);
    // It has no intro: paused and resumed, its loop goes on at once.
    audio->PauseMusic();
    audio->ResumeMusic();
    EXPECT_TRUE(Loop().IsPlaying());

    audio->StopMusic(true);
    RunSeconds(1.1);
    EXPECT_EQ(audio->GetMusicState(), Music::Stopped);
    EXPECT_FALSE(Loop().IsPlaying());
    audio->StopMusic(true);
    EXPECT_EQ(Testing::Logged(Base::Log::Level::Warning).back(), "Cannot stop music because none is playing.");
}

TEST_F(AudioManagerV2Test, PooledSoundsPlayFlatOrAtAPlaceAndNothingAfterTheirPoolsAreCleared) {
    // A sound asked for before the pools exist is dropped, and does not create them.
    audio->PlaySound(0);
    EXPECT_FALSE(audio->soundsInitialized());
    audio->CreateSoundsPool();
    const auto& pools = audio->CustomSoundPools();
    ASSERT_EQ(pools.size(), audio->soundsList->Sounds().size());
    const auto playing = [](const Engine::Ref<CustomSoundPool>& pool) {
        return std::ranges::any_of(pool->AudioSources(), [](const auto& source) { return source->IsPlaying(); });
    };
    // An index outside the list is brought to its nearest end: 99 plays the last sound, -5 the
    // first.
    audio->PlaySound(99);
    EXPECT_TRUE(playing(pools.back()));
    audio->PlaySound(-5);
    EXPECT_TRUE(playing(pools.front()));
    audio->Play3DSound("BlockHit", {3, 0, 0});
    const auto hit =
        std::ranges::find_if(pools, [](const auto& pool) { return pool->GetCustomSound().SoundName() == "BlockHit"; });
    // An assertion, since the lines below dereference `hit`.
    ASSERT_NE(hit, pools.end());
    EXPECT_TRUE(playing(*hit));
    audio->StopSound("BlockHit");
    EXPECT_FALSE(playing(*hit));
    audio->PlaySound("Nothing");
    EXPECT_EQ(Testing::Logged(Base::Log::Level::Warning).back(),
              "No sound named Nothing has been found in SoundsList. Operation canceled.");

    // The listener follows its parent after every frame.
    RunFrames();
    EXPECT_EQ(audio->Owner().Find("AudioListener")->Position(), Engine::Vec3(0, 2, -5));

    audio->ClearSoundsPool();
    EXPECT_FALSE(audio->soundsInitialized());
    // No expectation follows: with the pools gone, these calls pass by returning.
    audio->PlaySound(1);
    audio->Play3DSound(1, {0, 0, 0});
    audio->StopSound(1);
}

TEST_F(AudioManagerV2Test, TheThreeVolumesAreKeptInDecibelsAcrossARestart) {
    audio->SetMainVolume(0.1f);
    audio->SetMusicVolume(0.005f);
    audio->SetSoundsVolume(0.5f);
    EXPECT_FLOAT_EQ(Engine::AudioMixer::GetFloat("mainVolume"), -20);
    // By 20 × log10, 0.005 would be about -46 dB; a volume this low is sent to the mixer's -80
    // instead.
    EXPECT_FLOAT_EQ(Engine::AudioMixer::GetFloat("musicVolume"), -80);
    EXPECT_NEAR(Engine::AudioMixer::GetFloat("soundsVolume"), -6.0206f, 1e-3);
    RunFrames();

    Restart();
    // The mixer is back at 0 dB, so the levels found after Open() must come from what was kept.
    EXPECT_FLOAT_EQ(Engine::AudioMixer::GetFloat("mainVolume"), 0);
    Open();
    // The volume itself is kept, not its decibels: from -80 dB, 0.005 could not be worked out
    // again.
    EXPECT_FLOAT_EQ(AudioManager_V2::GetMusicVolume(), 0.005f);
    EXPECT_FLOAT_EQ(Engine::AudioMixer::GetFloat("mainVolume"), -20);
    EXPECT_FLOAT_EQ(Engine::AudioMixer::GetFloat("musicVolume"), -80);
    EXPECT_NEAR(Engine::AudioMixer::GetFloat("soundsVolume"), -6.0206f, 1e-3);
}

}  // namespace
}  // namespace Hollowpine
