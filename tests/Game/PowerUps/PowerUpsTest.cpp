/*
 * Checks the power-ups, their price and damage rules, their looks and sounds, and the temporary
 * boosts. The rule tests call plain functions; the others unlock a power-up, use it and step
 * frames until it reaches a state, from available through its run to the cooldown and back. Events
 * are gathered as words in a list, so one comparison covers their number and order. Long waits are
 * made by moving the clock, after which frames have to run before a state can change. References
 * taken before a restart are not used after it.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pointer.h"
#include "Game/Audio/AudioManager_Orbix.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Effects/Motion/AnimeRays.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetEffectsManager.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/PowerUpKinds.h"
#include "Game/PowerUps/PowerUpRules.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/PowerUps/Visuals/DragonKing.h"
#include "Game/PowerUps/Visuals/FireCube.h"
#include "Game/UI/PowerUps/Button_TempBoost.h"
#include "Game/UI/PowerUps/UI_Button_PowerUpSlot.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

using testing::ElementsAre;
using State = PowerUpState;

// The price is 5 for each started interval of 600 seconds, and a full interval counts as having
// started the next: 1799 gives 3 intervals and 15, 1800 gives 4 and 20. Time already overrun costs
// 1, not 0. Time above the cooldown costs no more than the whole cooldown, so 5000 of 1800 gives
// 20 and not 45.
TEST(PowerUpRulesTest, ASkipCostsEachStartedIntervalWithinItsBounds) {
    struct Case {
        double remaining, cooldown;
        int price;
    };
    for (const Case& c : {Case{1799, 3600, 15},
                          {1800, 3600, 20},
                          {30, 3600, 5},
                          {0, 3600, 5},
                          {-600, 3600, 1},
                          {5000, 1800, 20},
                          {1799, 1800, 15}}) {
        EXPECT_EQ(PowerUpRules::SkipCooldownPrice(c.remaining, 600, c.cooldown, 5), c.price)
            << c.remaining << " s left of " << c.cooldown;
    }
}

// The order shows only through rounding. With 150 and 1 percent, the comet rounds 151.5 to 152 and
// doubles it to 304, while the dragon doubles to 300 first and gets 303. With 1000 and 25 percent
// both give 2500. A reduction above 100 percent leaves no cooldown: 600 less 120 percent is not
// above zero.
TEST(PowerUpRulesTest, TheCometDoublesAfterItsBonusAndTheDragonBefore) {
    EXPECT_EQ(PowerUpRules::CometDamage(1000, 25, true), 2500);
    EXPECT_EQ(PowerUpRules::DragonDamage(1000, 25, true), 2500);
    EXPECT_EQ(PowerUpRules::CometDamage(150, 1, false), 152);
    EXPECT_EQ(PowerUpRules::CometDamage(150, 1, true), 304);
    EXPECT_EQ(PowerUpRules::DragonDamage(150, 1, true), 303);
    EXPECT_EQ(PowerUpRules::ReducedCooldown(600, 25), 450);
    EXPECT_LE(PowerUpRules::ReducedCooldown(600, 120), 0);
}

struct PowerUpsTest : GameTest {
    PowerUpsTest() { SkipTutorial(); }

    static PowerUpsManager& Manager() { return *PowerUpsManager::Instance(); }
    // Looks the power-up up at each call. After a restart it has to be called again, as the
    // earlier reference belongs to the game that was shut down.
    static PowerUp& Get(PowerUpID id) { return *Manager().GetPowerUp(id); }
    // Moves the clock in one jump and runs no frame, so whatever depends on the time reacts only
    // when the test steps on.
    static void Pass(double seconds) { Engine::Time::SetNow(Engine::Time::Now().AddSeconds(seconds)); }
    // Runs have durations of their own, longer than RunUntil waits.
    void StepUntil(PowerUp& powerUp, State state) {
        // Gives up after 3600 frames and names the state it was stuck in. The assertion leaves
        // this helper only, so the test itself goes on to its next line. A power-up already in the
        // wanted state costs no frame.
        for (int frame = 0; powerUp.State() != state; ++frame) {
            ASSERT_LT(frame, 60 * 60) << "still " << Base::EnumName(powerUp.State());
            RunFrames();
        }
    }
    // The power-ups break worlds, which a fresh profile without a pet cannot lay eggs on.
    static void AllowEggless() {
        // One unlocked pet is enough, so the first is taken, and left alone if it is unlocked
        // already.
        if (PetData& pet = *PetsList::Instance()->GetAllPetDatas().front(); !pet.IsUnlocked())
            pet.Unlock();
    }
};

TEST_F(PowerUpsTest, AFreshProfileHasEveryPowerUpAvailableAndLockedInItsSlot) {
    // The five slots and the identifiers share their numbers, and the slot tests below rely on
    // this. Slot 5 is the first beyond them and gives an empty result.
    for (int slot = 0; slot < 5; ++slot) {
        const auto powerUp = Manager().GetPowerUpFromSlot(static_cast<PowerUpsManager::PowerUpSlotIndex>(slot));
        EXPECT_EQ(static_cast<int>(powerUp->ID()), slot);
        EXPECT_EQ(powerUp->State(), State::Available);
        EXPECT_FALSE(powerUp->IsUnlocked());
    }
    EXPECT_FALSE(Manager().GetPowerUpFromSlot(static_cast<PowerUpsManager::PowerUpSlotIndex>(5)));
    EXPECT_EQ(PowerUpsManager::UnlockTier(Get(PowerUpID::Meteor)), 11);

    // Locked, nothing starts.
    Manager().UsePowerUp(PowerUpID::Meteor);
    // The call on a locked power-up is ignored: a state of available alone does not make it
    // usable.
    EXPECT_FALSE(Manager().AnyPowerUpRunning());
}

TEST_F(PowerUpsTest, TheCometStrikesOnceAfterItsDelayAndCoolsFromItsStart) {
    PowerUp& comet = Get(PowerUpID::Meteor);
    std::vector<std::string> heard;
    // This event belongs to the one power-up, so the list holds only the comet's own steps.
    comet.onPowerUpStateChanged.Add(&listener, [&](const std::string& words) { heard.push_back(words); });
    AllowEggless();
    int worldsBroken = 0;
    WorldManager::onWorldDestroyed.Add(&listener, [&] { ++worldsBroken; });
    Manager().UnlockPowerUp(comet);
    // A world has to be on display before the comet is used, or there would be nothing for it to
    // break.
    RunUntil([] { return WorldManager::Instance()->State() == WorldManager::WorldState::WorldDisplayed; });

    // Taken before the use, with no frame between, so it is the very time at which the run starts.
    const Base::DateTime started = Engine::Time::Now();
    Manager().UsePowerUp(comet);
    // A second press before the first step is refused: one run only.
    Manager().UsePowerUp(comet);
    StepUntil(comet, State::InCooldown);
    // Each step is heard once. A second run from the second press would repeat the words.
    EXPECT_THAT(heard, ElementsAre("comet_launched", "comet_hit", "comet_damage"));
    // The hit reaches the blocks over the next frames.
    RunSeconds(2);
    EXPECT_GT(worldsBroken, 0);
    // The comet reached its cooldown only after its delay, yet the cooldown counts from the start
    // of the run. The single use counted below confirms that the refused press left no trace.
    EXPECT_EQ(comet.LastEndUseTime(), started);
    EXPECT_EQ(Statistics().PowerUpsUsed(), 1);
}

TEST_F(PowerUpsTest, ALastingRunSurvivesARestartAndResumesWithItsTime) {
    AllowEggless();
    PowerUp& dragon = Get(PowerUpID::DragonKing);
    Manager().UnlockPowerUp(dragon);
    Manager().UsePowerUp(dragon);
    StepUntil(dragon, State::InUse);
    RunSeconds(3);
    // Read right before the game quits, as the value that the resumed run is compared with.
    const float spent = dragon.CurrentInUseExecutionTime();
    EXPECT_GT(spent, 2.5f);
    Quit();
    Boot();

    PowerUp& resumed = Get(PowerUpID::DragonKing);
    EXPECT_TRUE(Manager().AnyPowerUpRunning());
    // Two frames let the loaded run take up its state again. They add a little time themselves,
    // which the tolerance of the comparison below has to cover too.
    RunFrames(2);
    EXPECT_EQ(resumed.State(), State::InUse);
    // What was saved lags the run by at most a step.
    EXPECT_NEAR(resumed.CurrentInUseExecutionTime(), spent, 0.05f);
    StepUntil(resumed, State::InCooldown);
    // A lasting power-up cools from the end of its run.
    EXPECT_GT(resumed.RemainingCooldownTimeSpan().TotalSeconds(), resumed.Cooldown() - 1);
}

// The entrance and the exit are in the flying pose of the air layer; the breath is the attack loop, heard as the roar
// of the shell round the world.
TEST_F(PowerUpsTest, TheDragonFliesInBreathesInItsAttackLoopAndFliesOff) {
    AllowEggless();
    // The roar is checked through its audio source, so sounds are switched on before the dragon
    // comes.
    AudioManager_Orbix::Instance()->SetSoundsEnabled(true);
    PowerUp& dragon = Get(PowerUpID::DragonKing);
    Manager().UnlockPowerUp(dragon);
    RunUntil([] { return WorldManager::Instance()->State() == WorldManager::WorldState::WorldDisplayed; });
    // The dragon's objects are looked up before the power-up is used, and the same references are
    // read through all its phases.
    Engine::SceneObject& visuals = Engine::Scene::FindFirst<DragonKing>()->Owner();
    const Engine::Animator& animator = *visuals.Find("dragonView")->Get<Engine::Animator>();
    const Engine::AudioSource& roar =
        *Engine::Scene::FindFirst<FireCube_DragonKing>()->Owner().Find("dragonFlame")->Get<Engine::AudioSource>();

    Manager().UsePowerUp(dragon);
    RunFrames(3);
    // Layer 1 is the air layer. At full weight it holds the flying pose during the entrance, and
    // the attack is not yet set.
    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 1);
    EXPECT_FALSE(animator.GetBool("attack"));
    StepUntil(dragon, State::InUse);
    // The animator and the sound follow the state of the power-up, so they get two frames to catch
    // up before they are read.
    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Attack_Loop");
    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 0);
    EXPECT_TRUE(roar.IsPlaying());

    StepUntil(dragon, State::InCooldown);
    RunFrames(2);
    EXPECT_FALSE(animator.GetBool("attack"));
    EXPECT_FALSE(roar.IsPlaying());
    // The air layer comes back by degrees: after about 0.3 seconds its weight lies between 0.2 and
    // 1. A jump to the full weight would fail the upper bound.
    RunSeconds(0.3);
    EXPECT_GT(animator.LayerWeight(1), 0.2f);
    EXPECT_LT(animator.LayerWeight(1), 1);
}

// Speed lines cross the screen for as long as the thunder swipe runs, and for it alone.
TEST_F(PowerUpsTest, TheThunderSwipeDrawsItsRaysWhileItRuns) {
    AllowEggless();
    Engine::ParticleSystem& rays =
        *Engine::Scene::FindFirst<AnimeRays>()->Owner().Find("rays")->Get<Engine::ParticleSystem>();
    // Another power-up goes through its whole run first and must leave the rays still. Only then
    // does the swipe start them.
    PowerUp& meteor = Get(PowerUpID::Meteor);
    Manager().UnlockPowerUp(meteor);
    Manager().UsePowerUp(meteor);
    StepUntil(meteor, State::InCooldown);
    EXPECT_FALSE(rays.IsPlaying());

    PowerUp& swipe = Get(PowerUpID::ThunderSwipe);
    Manager().UnlockPowerUp(swipe);
    Manager().UsePowerUp(swipe);
    StepUntil(swipe, State::InUse);
    // Five frames give the system time to emit, as playing alone does not prove that a particle is
    // on the screen.
    RunFrames(5);
    EXPECT_TRUE(rays.IsPlaying());
    EXPECT_FALSE(rays.Particles().empty());
    StepUntil(swipe, State::InCooldown);
    EXPECT_FALSE(rays.IsPlaying());
}

TEST_F(PowerUpsTest, SkipsEndTheCooldownAndAdvertsStopAtTwoADay) {
    PowerUp& swipe = Get(PowerUpID::ThunderSwipe);
    std::vector<std::string> heard;
    PowerUpsManager::onPowerUpBecomeAvailable.Add(&listener, [&] { heard.push_back("available"); });
    PowerUpsManager::onPowerUpEndCooldown.Add(&listener, [&] { heard.push_back("ended"); });
    Manager().UnlockPowerUp(swipe);
    // Each round needs a real cooldown to skip, so the power-up is used and run to its end before
    // the advert. After the second advert the day's allowance is spent.
    for (int advert = 0; advert < 2; ++advert) {
        EXPECT_TRUE(Manager().CanSkipWithAd());
        Manager().UsePowerUp(swipe);
        StepUntil(swipe, State::InCooldown);
        Manager().SkipCooldown(swipe, PowerUpsManager::CooldownSkipReason::Ad);
        StepUntil(swipe, State::Available);
    }
    EXPECT_FALSE(Manager().CanSkipWithAd());
    // A skip announces the end of the cooldown only. The word "available" is kept for one that
    // runs out by itself, as further down.
    EXPECT_THAT(heard, ElementsAre("ended", "ended"));

    // The next day counts afresh; a cooldown that runs out by itself makes it available.
    Manager().UsePowerUp(swipe);
    StepUntil(swipe, State::InCooldown);
    // One jump of a day does two things: it outlasts the cooldown, and it begins a new day with a
    // fresh allowance of adverts. The last check expects "ended" before "available".
    Pass(86400);
    StepUntil(swipe, State::Available);
    EXPECT_TRUE(Manager().CanSkipWithAd());
    EXPECT_THAT(heard, ElementsAre("ended", "ended", "ended", "available"));
}

TEST_F(PowerUpsTest, ThePetsSetOffAUsablePowerUpWithoutItsCooldown) {
    std::vector<std::string> heard;
    PowerUpsManager::onPowerUpBecomeAvailable.Add(&listener, [&] { heard.push_back("available"); });
    PowerUpsManager::onPowerUpEndCooldown.Add(&listener, [&] { heard.push_back("ended"); });
    // Nothing is usable: nothing starts.
    PetEffectsManager::onPowerUpSelfTriggered.Raise();
    // On a fresh profile all power-ups are locked, so the pets find none to set off.
    EXPECT_FALSE(Manager().AnyPowerUpRunning());

    PowerUp& swipe = Get(PowerUpID::ThunderSwipe);
    // With the swipe as the only one unlocked, the choice of the pets can fall on nothing else,
    // and the test can name the one that runs.
    Manager().UnlockPowerUp(swipe);
    PetEffectsManager::onPowerUpSelfTriggered.Raise();
    EXPECT_TRUE(Manager().IsRunning(swipe));
    // The run is marked at its start, and the mark is used once the cooldown begins: two frames
    // later it is over, though the clock was not moved. It counts as a skipped cooldown and, like
    // other skips, is heard as "ended" alone.
    EXPECT_TRUE(swipe.CooldownNeedsToBeSkipped());
    StepUntil(swipe, State::InCooldown);
    RunFrames(2);
    EXPECT_EQ(swipe.State(), State::Available);
    EXPECT_THAT(heard, ElementsAre("ended"));
    EXPECT_EQ(Statistics().PowerUpsCooldownSkipped(), 1);
}

TEST_F(PowerUpsTest, ATimeTravelCancelsARunAndItsBoost) {
    PowerUp& gold = Get(PowerUpID::GoldenTouch);
    std::vector<std::string> heard;
    gold.onPowerUpStateChanged.Add(&listener, [&](const std::string& words) { heard.push_back(words); });
    Manager().UnlockPowerUp(gold);
    Manager().UsePowerUp(gold);
    // The boost is checked as on first, so that its absence after the time travel means something.
    StepUntil(gold, State::InUse);
    EXPECT_TRUE(Hub().GoldenTouchEnabled());

    // The boost and the run end within the event itself, before any frame. The state follows only
    // with the next steps, and "canceled" is then the last word heard.
    GameManager::onTimeTravel.Raise();
    EXPECT_FALSE(Hub().GoldenTouchEnabled());
    EXPECT_FALSE(Manager().AnyPowerUpRunning());
    StepUntil(gold, State::InCooldown);
    EXPECT_THAT(heard, ElementsAre("gold_boost_start", "canceled"));
}

TEST_F(PowerUpsTest, AHeldSlotDescribesItsPowerUpAndOnlyALiftOverItUsesIt) {
    // Finds the button by the number that slot and power-up share. It returns a reference and has
    // no empty result to give, so a missing slot throws and fails the test.
    const auto slot = [](PowerUpID id) -> Engine::PressHandler& {
        for (const auto& button : Engine::Scene::FindAll<UI_Button_PowerUpSlot>()) {
            if (static_cast<int>(button->SlotIndexType()) == static_cast<int>(id))
                return *button;
        }
        throw std::runtime_error("No such slot.");
    };
    // Returns the text of the first label of this name that is active in the scene. An empty
    // string therefore means that no description is on display.
    const auto description = [] {
        for (const auto& label : Engine::Scene::FindAll<Engine::Label>()) {
            if (label->Owner().Name() == "descriptionText" && label->Owner().IsActiveInHierarchy())
                return std::string(label->PlainText());
        }
        return std::string();
    };
    PowerUp& comet = Get(PowerUpID::Meteor);
    Manager().UnlockPowerUp(comet);
    const Engine::PointerEvent press;

    // The description needs a hold of more than 0.5 seconds and is there by 1.1. The lift then
    // does two things at once: it hides the description and uses the comet.
    slot(PowerUpID::Meteor).OnPointerDown(press);
    RunSeconds(0.5);
    EXPECT_EQ(description(), "");
    RunSeconds(0.6);
    EXPECT_EQ(description(), comet.Description());
    slot(PowerUpID::Meteor).OnPointerUp(press);
    EXPECT_EQ(description(), "");
    EXPECT_TRUE(Manager().IsRunning(comet));

    // Slid off before the lift: nothing but the description goes.
    PowerUp& swipe = Get(PowerUpID::ThunderSwipe);
    Manager().UnlockPowerUp(swipe);
    // Held long enough for the description, like the comet, so the only difference is the exit
    // before the lift. That exit is what keeps the lift from using the swipe.
    slot(PowerUpID::ThunderSwipe).OnPointerDown(press);
    RunSeconds(1.1);
    slot(PowerUpID::ThunderSwipe).OnPointerExit(press);
    slot(PowerUpID::ThunderSwipe).OnPointerUp(press);
    EXPECT_EQ(description(), "");
    EXPECT_FALSE(Manager().IsRunning(swipe));
}

TEST_F(PowerUpsTest, BoostsStartExtendUpToTheMostAndRunOnAcrossARestart) {
    TempBoostsManager& boosts = *TempBoostsManager::Instance();
    // The same call starts a boost and extends a running one. The first gives 900 seconds, and the
    // gold boost alone leaves the shard factor at 1.
    TempBoostsManager::RefreshEndTime(BoostType::Gold);
    EXPECT_TRUE(boosts.GoldBoostEnabled());
    EXPECT_TRUE(Hub().GoldBoostEnabled());
    EXPECT_EQ(Hub().GetShardFactor(), 1);
    EXPECT_NEAR(boosts.GoldBoostSeconds(), 900, 1);

    // Twenty more calls would add up to 21 times 900, or 18900 seconds, if nothing held them back.
    // The time left stops at the most that the game parameters allow.
    for (int more = 0; more < 20; ++more)
        TempBoostsManager::RefreshEndTime(BoostType::Gold);
    EXPECT_NEAR(boosts.GoldBoostSeconds(), TimeData::GetGameParametersData()->tempBoostMaxDuration, 1);

    // The damage boost is the second of the pair, and only both together count as all boosts and
    // raise the shard factor.
    TempBoostsManager::RefreshEndTime(BoostType::Damage);
    EXPECT_TRUE(boosts.AllBoostEnabled());
    EXPECT_GT(Hub().GetShardFactor(), 1);
    Quit();
    // The clock moves while the game is shut, and the boost runs on meanwhile: 900 less 300 leaves
    // 600. The manager is fetched again after the boot.
    Pass(300);
    Boot();
    EXPECT_TRUE(TempBoostsManager::Instance()->AllBoostEnabled());
    EXPECT_NEAR(TempBoostsManager::Instance()->DamageBoostSeconds(), 600, 2);
    // Every start and extension was counted and saved; the boosts that ran on were not counted again.
    EXPECT_EQ(Statistics().TempBoostsActivated(), 22);

    // One second more than the damage boost had left. The frames after it let the end be noticed
    // and passed on to the hub, which keeps a flag of its own.
    Pass(601);
    RunSeconds(1.5);
    EXPECT_FALSE(TempBoostsManager::Instance()->DamageBoostEnabled());
    EXPECT_FALSE(Hub().DamageBoostEnabled());
}

TEST_F(PowerUpsTest, TheGoldBoostButtonLooksAtItsVisibilityEverySecond) {
    // The tutorial's pair, shown while it asks for a boost.
    const auto buttons = Engine::Scene::FindFirst<UIDialogBox>()->Owner().GetAllInChildren<Button_TempBoost>(true);
    // The checks below need one button of each kind, so another number of them ends the test here.
    ASSERT_EQ(buttons.size(), 2u);
    const auto alpha = [](const Button_TempBoost& button) {
        return button.Owner().Get<Engine::CanvasGroup>()->Alpha();
    };
    // The buttons sit under parents that may be switched off, so those are activated first; both
    // must then be fully visible.
    for (const auto& button : buttons)
        button->Owner().Parent()->SetActive(true);
    for (const auto& button : buttons)
        EXPECT_EQ(alpha(*button), 1);

    // Hidden behind their backs, the gold button shows itself again at the next second; the damage one waits.
    for (const auto& button : buttons)
        button->Owner().Get<Engine::CanvasGroup>()->SetAlpha(0);
    // The event is raised by hand in place of the passing second, and no frame runs after it. What
    // changes below is thus the answer to the event alone: the gold button returns to 1 and the
    // damage one stays at 0.
    GameManager::onSecondsBeforeNextDayRefreshed.Raise(3600);
    for (const auto& button : buttons)
        EXPECT_EQ(alpha(*button), button->Type() == BoostType::Gold ? 1 : 0);
}

}  // namespace
}  // namespace Game
