/*
 * Checks which sounds and music the game plays for which events, and how loud the mix comes out.
 * The fixture listens for played sounds and appends their names to one list; a test raises a game
 * event through PlayedBy and compares the names it left there. The loudness tests instead run the
 * game and a loopback audio output side by side, frame by frame, and measure the samples. Tests of
 * saved state change it in a running game, then go through Quit and a second Boot.
 */
#include "Base/Files.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/Score.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Audio/AnimatorEventHolder.h"
#include "Game/Audio/AudioManager_Orbix.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/TimeSkip/TimeSkipAnimationSequencer.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/WorldData.h"
#include "Game/Meta/Mail/Mail.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Statistics/Popup_Statistics.h"
#include "Game/Popups/System/Popup_Credit.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkipSummary.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/PowerUps/Visuals/DragonKing.h"
#include "Game/UI/Mail/Page_Online.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/UI/Statistics/UIDailyMission.h"
#include "Game/World/Collectibles/CollectibleItem.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

#include <numbers>
#include <numeric>

namespace Game {
namespace {

namespace Feed = Engine::Input::Feed;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kRate = Engine::Score::kSampleRate;

float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// The factor is 20 because the level is an amplitude, not a power: 1.0 gives 0 dB, 0.5 about -6
// dB, and 0 minus infinity.
double Decibels(double level) {
    return 20 * std::log10(level);
}

// The integrated loudness of a mono recording in LUFS, as ITU-R BS.1770-4 measures it: K-weighted (a shelf that
// lifts what is above 1.7 kHz by 4 dB, then a high pass at 38 Hz, both made for this sample rate), taken in blocks of
// 400 ms that overlap by three quarters, and gated at -70 LUFS, then 10 LU under the loudness of what passed.
double IntegratedLoudness(std::span<const float> samples) {
    // A second-order filter that carries its last two inputs and outputs from call to call. Each
    // stage therefore needs its own instance, fed with the samples in order. There is no a0, so
    // coefficients must come already divided by it.
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // exchange returns the old value, so x2 takes the previous x1 while x1 takes x; the
            // outputs move along in the same way. Both must follow the computation of y, which
            // reads the old state.
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, y);
            return y;
        }
    };
    const double pi = std::numbers::pi;
    // The tangent bends the corner frequency in advance, so that it still lies at the right place
    // after the bilinear transform to this sample rate.
    double k = std::tan(pi * 1681.974450955533 / kRate), q = 0.7071752369554196;
    const double vh = std::pow(10, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / kRate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    // The numerator adds up to zero, so a constant offset in the recording adds nothing to its
    // loudness.
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

    std::vector<double> squares;
    squares.reserve(samples.size());
    for (const float sample : samples) {
        const double weighted = highPass(shelf(sample));
        squares.push_back(weighted * weighted);
    }
    // At a step of 100 ms, one second of sound gives seven blocks, starting at 0 to 600 ms. A
    // recording shorter than one block gives none, and its loudness comes out as minus infinity.
    const size_t block = kRate * 4 / 10, step = kRate / 10;
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= squares.size(); start += step)
        blocks.push_back(std::accumulate(squares.begin() + start, squares.begin() + start + block, 0.0) / block);
    const auto loudness = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
    // Averages the mean squares, not the decibels, of the blocks louder than the gate. With no
    // such block it returns 0, which loudness turns into minus infinity.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double each : blocks) {
            if (loudness(each) > gate) {
                sum += each;
                ++count;
            }
        }
        return count ? sum / count : 0;
    };
    // Works from the inside out: the mean over the fixed gate sets the relative one. If the first
    // pass gives -18, the second keeps only blocks above -28, so quiet stretches don't pull the
    // figure down.
    return loudness(gatedMean(loudness(gatedMean(-70)) - 10));
}

// As 32-bit floats, which sox and every editor read.
void WriteWave(const std::string& path, std::span<const float> samples) {
    std::string bytes;
    // Writes the lowest byte first, as the RIFF format wants: put(3, 2) appends 03 00.
    const auto put = [&](uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes.push_back(static_cast<char>(value >> (8 * byte) & 0xFF));
    };
    const auto data = static_cast<uint32_t>(samples.size() * sizeof(float));
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, and then come the samples.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(3, 2);  // floats
    put(1, 2);
    put(kRate, 4);
    // Bytes per second, then bytes per sample frame. Both count a single channel and would have to
    // grow with the channel count.
    put(kRate * sizeof(float), 4);
    put(sizeof(float), 2);
    put(32, 2);
    bytes += "data";
    put(data, 4);
    bytes.append(reinterpret_cast<const char*>(samples.data()), data);
    Base::Files::WriteAtomically(path, bytes);
}

// A collectible of either kind, picked up.
class Collectible : public CollectibleItem {
public:
    // The kind is set before the event is raised, so that a listener asking for the type gets the
    // new one.
    void CollectAs(CollectibleTypeEnum type) {
        kind = type;
        onCollectibleCollected.Raise(*this);
    }

private:
    CollectibleTypeEnum CollectibleType() const override { return kind; }

    CollectibleTypeEnum kind = CollectibleTypeEnum::Unknown;
};

struct SoundMapTest : ProgramTest {
    // Listening starts before any Boot, so the sounds of the start itself are recorded too.
    SoundMapTest() {
        AudioManager_Orbix::onSoundPlayed.Add(
            &listener, [this](Hollowpine::CustomSound& sound) { played.push_back(sound.SoundName()); });
    }

    static AudioManager_Orbix& Audio() { return *AudioManager_Orbix::Instance(); }

    // The first Boot creates the player and pet data that are changed here. The second one starts
    // the game anew with the tutorial complete and the first pet unlocked.
    void BootPastTutorial() {
        Boot();
        Player().SetFTUEState(static_cast<int>(FTUEState::Complete));
        PetsList::Instance()->GetPetDataByID(0)->SetUnlocked(true);
        Quit();
        Boot();
    }

    // Catches only what is played before the action returns, and hands back a copy. Sounds from
    // frames run later still gather in the list until the next call clears it.
    std::vector<std::string> PlayedBy(const std::function<void()>& action) {
        played.clear();
        action();
        return played;
    }

    // The finger is lifted once a second.
    static void RubWorld(int frame) {
        // The two sines run at different speeds, so the finger wanders between 25% and 75% of the
        // width and between 35% and 65% of the height. It is pressed on frames 0, 60, 120 and
        // lifted on 59, 119, so a run of whole seconds ends with the button up.
        const float time = static_cast<float>(frame) / 60;
        const Base::Vec2 place = Engine::Screen::Size() *
                                 Base::Vec2(0.5f + 0.25f * std::sin(11 * time), 0.5f + 0.15f * std::sin(2.3f * time));
        if (frame % 60 == 0)
            Feed::MouseDown(Engine::MouseButton::Left, place);
        else if (frame % 60 == 59)
            Feed::MouseUp(Engine::MouseButton::Left, place);
        else
            Feed::MouseMove(place);
    }

    std::vector<float> RecordPlay(int seconds) {
        Engine::AudioOutput output(Engine::AudioOutput::Device::Loopback);
        std::vector<float> heard;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RubWorld(frame);
            RunFrames();
            // Asks for what is missing up to the end of this frame, not for a fixed amount, so
            // rounding never adds up. At a rate of 22050, frame 0 would get 367 samples and frame
            // 1 would get 368. The game frame runs first, so its sounds can be in its own samples.
            const auto samples = output.Render((frame + 1) * kRate / 60 - static_cast<int>(heard.size()));
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    std::vector<std::string> played;
};

// scripts/measure-mix runs this with ORBIX_MIX_WAV naming a folder, to keep what was heard and to print the figures.
TEST_F(SoundMapTest, AMinuteOfPlayHoldsMusicAndSoundsAtADesktopGamesLoudnessAndNeverClips) {
    BootPastTutorial();
    const std::vector<float> heard = RecordPlay(60);
    // Nothing has cleared the list in this test, so it reaches back to the first Boot and includes
    // the sounds of the start.
    EXPECT_THAT(played, IsSupersetOf({"Logo", "LogoLetter", "BlockHit", "BlockBreak"}));
    const double loudness = IntegratedLoudness(heard), peak = Decibels(Peak(heard));
    EXPECT_NEAR(loudness, -18, 1.5);
    EXPECT_LT(peak, -1);

    Audio().SetSoundsEnabled(false);
    RunFrames(180);
    const std::vector<float> music = RecordPlay(10);
    // Each second is checked alone, because one peak over the whole recording would hide a gap in
    // the music.
    for (int second = 0; second < 10; ++second)
        EXPECT_GT(Peak(std::span(music).subspan(second * kRate, kRate)), 0.03f) << second;
    const double musicLoudness = IntegratedLoudness(music), musicPeak = Decibels(Peak(music));
    EXPECT_LT(musicPeak, -1);

    if (const char* folder = std::getenv("ORBIX_MIX_WAV")) {
        WriteWave(std::string(folder) + "/play.wav", heard);
        WriteWave(std::string(folder) + "/music.wav", music);
        fmt::print("play: {:.1f} LUFS integrated, peak {:.1f} dBFS\nmusic: {:.1f} LUFS integrated, peak {:.1f} dBFS\n",
                   loudness, peak, musicLoudness, musicPeak);
    }

    // The switches change places, so this last recording shows that the sounds are heard without
    // the music.
    Audio().SetMusicEnabled(false);
    Audio().SetSoundsEnabled(true);
    EXPECT_GT(Peak(RecordPlay(5)), 0.03f);
}

TEST_F(SoundMapTest, AWholeWorldBlownUpInOneFrameDoesNotClip) {
    Boot();
    // Requests 600 sounds before a single frame runs, so they all fall into the first frame of the
    // recording.
    for (int block = 0; block < 100; ++block) {
        for (const Sound sound : {Sound::BlockHit, Sound::CriticalHit, Sound::BlockBreak, Sound::Gemstone,
                                  Sound::MeteorImpact, Sound::CoreExplosion})
            Audio().Play(sound);
    }
    const float peak = Peak(RecordPlay(1));
    // The lower bound rules out a mix that avoids clipping by going nearly silent; the upper one
    // leaves a little room for float rounding.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0001f);
}

TEST_F(SoundMapTest, WithBothSwitchesOffEvenTheNextStartIsSilentButForTheGiftBox) {
    BootPastTutorial();
    Audio().SetMusicEnabled(false);
    Audio().SetSoundsEnabled(false);
    Quit();
    const auto bounce = [] { AnimatorEventHolder::onSoundRequest.Raise(AnimatorEventHolder::Sound::GiftBoxBounce); };
    // Boot runs inside PlayedBy, so a sound of the start would show up here.
    EXPECT_THAT(PlayedBy([&] { Boot(); }), IsEmpty());
    EXPECT_EQ(Peak(RecordPlay(10)), 0);
    // Proves that blocks were hit during the recording; without that, its silence would mean
    // nothing.
    EXPECT_GT(Statistics().BlocksHit(), 0);
    EXPECT_THAT(PlayedBy(bounce), ElementsAre("GiftBoxBounce"));

    // The reverse case: with sounds on and only the gift box switch off, the bounce is silent
    // after a restart.
    Audio().SetSoundsEnabled(true);
    Audio().SetGiftBoxSoundEnabled(false);
    Quit();
    Boot();
    EXPECT_THAT(PlayedBy(bounce), IsEmpty());
}

TEST_F(SoundMapTest, WhatIsHeardDependsOnWhatHappened) {
    Boot();
    RunSeconds(1);
    TerrainVoxel& block = *WorldManager::Instance()->GetClosestAliveVoxelFromPosition(Base::Vec3(0));
    // Raises only the event, so the same block can be used for hit after hit.
    const auto hit = [&](DamageSeverity severity) {
        return PlayedBy([&] { WorldManager::onVoxelHit.Raise(block, {.m_AttackDamage = {1, severity}}, Base::kUp); });
    };
    EXPECT_THAT(hit(DamageSeverity::Normal), ElementsAre("BlockHit"));
    EXPECT_THAT(hit(DamageSeverity::UltraCrit), ElementsAre("BlockHit", "CriticalHit"));

    // Gives the block a gemstone, which is why its death is expected to add a second sound.
    block.SetGemstonesParameters(0);
    EXPECT_THAT(PlayedBy([&] { TerrainVoxel::onTerrainVoxelDeath.Raise(block, AttackHit::Origin::Touch); }),
                ElementsAre("BlockBreak", "Gemstone"));

    PlayerStat& stat = *Player().GetAllPlayerStats().front();
    // The two calls differ only in the third argument: true keeps the upgrade silent, false lets
    // it be heard.
    EXPECT_THAT(PlayedBy([&] { PlayerStat::onPlayerStatUpgraded.Raise(stat, 1, true, ""); }), IsEmpty());
    EXPECT_THAT(PlayedBy([&] { PlayerStat::onPlayerStatUpgraded.Raise(stat, 1, false, ""); }), ElementsAre("Upgrade"));

    Popup& popup = PopupManager::Instance()->OpenPopup<Popup_Credit>();
    RunFrames(30);
    EXPECT_THAT(PlayedBy([&] { popup.Owner().Find("cross")->Get<Engine::Button>()->onClick.Raise(); }),
                testing::UnorderedElementsAre("Click", "Close"));

    Audio().SetEnabled(false);
    EXPECT_THAT(hit(DamageSeverity::Normal), IsEmpty());
}

TEST_F(SoundMapTest, GiftBoxesBoostsSkipsAndMilestonesAreHeard) {
    Boot();
    GiftBox& box = *Engine::Scene::FindFirst<GiftBox>();
    const MetagoalRewardData milestone;
    // Pairs an event with the exact sounds it must cause, in order. An empty list means that the
    // event has to stay silent.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases{
        {[&] { GiftBox::onFTUERewardCollected.Raise(box); }, {"GiftBoxReward"}},
        {[&] { GiftBox::onBaseRewardCollected.Raise(box); }, {"GiftBoxReward"}},
        {[&] { GiftBox::onBigRewardCollected.Raise(box); }, {"GiftBoxReward"}},
        {[&] { GiftBox::onShopOfferCollected.Raise(box); }, {"GiftBoxReward"}},
        {[] { TempBoostsManager::onTempBoostDurationExtended.Raise(BoostType::Gold); }, {"Boost"}},
        {[] { Popup_TierSkip::onTierSkipPopupFillStart.Raise(); }, {"GaugeFilling"}},
        {[] { Popup_TierSkip::onTierSkipPopupFillEnd.Raise(); }, {"GaugeFull"}},
        {[&] { Popup_Metagoal::onMetagoalRewardClaimed.Raise(milestone); }, {"Diamonds", "Milestone"}},
        {[] { TimeSkipAnimationSequencer::onTimeJumpFadeInStart.Raise(); }, {"TimeSkip"}},
        {[] { TimeSkipAnimationSequencer::onTimeJumpFadeOutStart.Raise(); }, {}},
        {[] { UI_TimeSkipSummaryCurrency::onCurrencyDisplay.Raise(); }, {"SummaryRow"}},
        {[] { UI_TimeSkipSummaryPet::onPetDisplay.Raise(); }, {"SummaryRow"}},
        // The dragon king's roar goes with the start of its power-up, not with its fire, which a resumed run lights
        // again.
        {[] { PowerUpsManager::onPowerUpStart.Raise(*PowerUpsManager::Instance()->GetPowerUp(PowerUpID::Meteor)); },
         {"PowerUp"}},
        {[] { PowerUpsManager::onPowerUpStart.Raise(*PowerUpsManager::Instance()->GetPowerUp(PowerUpID::DragonKing)); },
         {"PowerUp", "DragonRoar"}},
        {[] { DragonKing::onDragonKingFireStarted.Raise(Base::Vec3(0)); }, {}},
        {[&] { Spawn<Collectible>().CollectAs(CollectibleItem::CollectibleTypeEnum::Egg); }, {"EggCollect"}},
        {[&] { Spawn<Collectible>().CollectAs(CollectibleItem::CollectibleTypeEnum::TLEItem); }, {}},
    };
    // The index in the trace names the failing row, counted from zero.
    for (int index = 0; const auto& [raise, sounds] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(PlayedBy(raise), sounds);
    }
}

TEST_F(SoundMapTest, ARewardIsHeardByItsKindAndTheGiftBoxByItsArrival) {
    Boot();
    using enum MetaRewardType;
    const MetaReward diamonds(HardCurrency, 50), eggs(Eggs, 3), key(Keys02, 1), pearls(TLECurrency, 10);
    const auto mail = [](MetaRewards gifts) { return Mail{.gifts = std::move(gifts)}; };
    auto& panel = Engine::SceneObject::Create("Day").Add<UIDailyConnectionRewardPanel>();
    // The same reward can sound different by where it comes from. Eggs are heard from an
    // achievement or a daily mission, but not from a mail or a daily connection, where each lot of
    // diamonds counts: two lots play twice.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases{
        {[&] { UIAchievement::onRewardCollected.Raise(eggs, {}); }, {"EggReward"}},
        {[&] { UIAchievement::onRewardCollected.Raise(diamonds, {}); }, {"Diamonds"}},
        {[&] { UIAchievement::onRewardCollected.Raise(key, {}); }, {}},
        {[&] { UIDailyMission::onRewardCollected.Raise(eggs, {}); }, {"EggReward"}},
        {[&] { UIDailyMission::onRewardCollected.Raise(diamonds, {}); }, {"Diamonds"}},
        {[&] { UIDailyMission::onRewardCollected.Raise(pearls, {}); }, {}},
        {[] { Popup_Statistics::onDailyMissionsGlobalRewardCollected.Raise({}); }, {"Diamonds"}},
        {[&] {
             UIDailyConnectionRewardPanel::onDailyConnectionRewardCollected.Raise(panel, {diamonds, eggs, diamonds});
         },
         {"Diamonds", "Diamonds"}},
        {[&] { Page_Online::onMailGiftsCollected.Raise(mail({eggs, key, diamonds})); }, {"Diamonds"}},
        {[&] { Page_Online::onMailGiftsCollected.Raise(mail({eggs})); }, {}},
        {[] { GiftBox::onStatusChanged.Raise(GiftBox::Status::World); }, {"GiftBoxArrive"}},
        {[] { GiftBox::onStatusChanged.Raise(GiftBox::Status::Popup); }, {}},
    };
    for (int index = 0; const auto& [raise, sounds] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(PlayedBy(raise), sounds);
    }

    // The arrival, like the bounce, doesn't obey the general sound switch.
    Audio().SetSoundsEnabled(false);
    EXPECT_THAT(PlayedBy([] { GiftBox::onStatusChanged.Raise(GiftBox::Status::World); }), ElementsAre("GiftBoxArrive"));
}

TEST_F(SoundMapTest, ThePagesAndABossFightAreHeard) {
    BootPastTutorial();
    BottomBarSlot& slot = *PagesPanel::Instance()->GetBottomBarSlots()[PagesPanel::kUpgradesPage];
    EXPECT_THAT(PlayedBy([&] { slot.Click(); }), ElementsAre("Open"));
    EXPECT_THAT(PlayedBy([&] { slot.Click(); }), ElementsAre("Close"));

    // Deck, tier and world are set before time runs on, so the seconds that follow are played with
    // them.
    PetsList::Instance()->GetPetDataByID(0)->AddToDeck();
    WorldData::Instance()->SetTierCount(2);
    WorldData::Instance()->SetWorldCount(10);
    RunSeconds(8);
    WorldManager::Instance()->HitVoxel({{1'000'000}, Base::Vec3(0), AttackHit::Origin::Touch});
    RunSeconds(6);
    // The list was last cleared for the second click on the slot, so these sounds come from the
    // fight and not from the start.
    EXPECT_THAT(played, IsSupersetOf({"PetShot", "PetHit", "ShieldHit", "CoreExplosion"}));
}

TEST_F(SoundMapTest, ATimeTravelHasItsOwnMusic) {
    Boot();
    // Lets half a second of frames pass before reading the title, so that a change of music can
    // take effect.
    const auto music = [&] {
        RunFrames(30);
        return Audio().CurrentMusic()->Title();
    };
    EXPECT_EQ(music(), "Small Worlds");
    GameManager::onTimeTravelStarted.Raise();
    EXPECT_EQ(music(), "The Long Way Round");
    EXPECT_THAT(PlayedBy([] { GameManager::onTimeTravel.Raise(); }), testing::Contains("TimeTravel"));
    EXPECT_EQ(music(), "Small Worlds");

    // The time travel is now part of the player's state, so the music has to follow from that
    // alone after a restart, with no event raised. Deleting the data brings the usual music back
    // without one.
    Player().SetTimeTravel(true);
    Quit();
    Boot();
    EXPECT_EQ(music(), "The Long Way Round");
    Player().DeleteData(true);
    EXPECT_EQ(music(), "Small Worlds");
}

TEST_F(SoundMapTest, EverySoundStandsAtItsIdAndIsSoft) {
    const auto& sounds = Engine::Assets::Load<Hollowpine::SoundsList>("SoundsList").Sounds();
    // Relies on SummaryRow being the last sound of the enum; a sound added after it has to take
    // its place here. A wrong count ends the test before the entries are compared.
    ASSERT_EQ(std::ssize(sounds), static_cast<int>(Sound::SummaryRow) + 1);
    for (int id = 0; const auto& sound : sounds) {
        SCOPED_TRACE(sound->SoundName());
        // The name must parse to the enum value equal to its position in the list, so swapping two
        // entries fails even though the count still fits.
        EXPECT_EQ(Base::TryParseEnum<Sound>(sound->SoundName()), static_cast<Sound>(id++));
        const std::vector<int16_t> samples = sound->Audio()->GetScore()->Synthesise();
        // The limit is about 18022 of 32767, which leaves room in the mix for sounds that play
        // together.
        EXPECT_LT(std::ranges::max(samples), 0.55 * INT16_MAX);
    }
}

}  // namespace
}  // namespace Game
