/*
 * Runs pet combat in a started game and checks shots, hits and orbits. The fixture records the
 * hits and counts the shots that the pet events announce, and tests compare those records. Some
 * tests fire a shot by hand and move it by calling UpdateSystem with chosen times; others equip a
 * pet and let the game run until it shoots. A pet stays in the deck slot it was added to, and that
 * slot sets its orbit.
 */
#include "Game/Core/GameTest.h"
#include "Game/Core/GameplaySystemsManager.h"
#include "Game/Pets/Combat/PetAttackProjectileLogic.h"
#include "Game/Pets/Combat/ProjectileManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Projectiles/FamilyProjectiles.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetController.h"
#include "Game/Pets/World/PetManager.h"
#include "Game/Pets/World/PetView.h"
#include "Game/World/AttackHit.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

struct PetCombat : GameTest {
    PetCombat() {
        SkipTutorial();
        PetEvents::onPetAttackHit.Add(&listener, [this](const PetAttackHit& hit) { hits.push_back(hit); });
        PetEvents::onPetProjectileFired.Add(&listener, [this] { ++fired; });
    }

    static PetData& Pet(int id) { return *PetsList::Instance()->GetPetDataByID(id); }
    static ProjectileManager& Projectiles() {
        return *GameplaySystemsManager::Instance()->GetSystem<ProjectileManager>();
    }

    static PetData& Equip(int id) {
        PetData& pet = Pet(id);
        pet.SetUnlocked(true);
        pet.SetLevel(1);
        // A full deck has no room for the pet. Slots count from 0, so the number of open slots is
        // the index of the next one.
        if (Player().PetDeckIsFull())
            Player().UnlockPetSlot(Player().GetNbPetSlotsUnlocked());
        pet.AddToDeck();
        return pet;
    }

    static ProjectileEntity& FireMultiHit(int nbHits) {
        const auto logic = std::make_shared<MultiHitPetProjectileLogic>(Pet(0), AttackDamage{}, nbHits);
        // The shot falls from height 8 to 0 in one second, so a hit's height tells when it was
        // made: 6 means after 0.25.
        return Projectiles().FireProjectile({{0, 8, 0}, {0, 0, 0}, 1, logic});
    }

    std::vector<float> HitHeights() const {
        std::vector<float> heights;
        for (const PetAttackHit& hit : hits)
            heights.push_back(hit.m_AttackHit.m_HitPosition.y);
        return heights;
    }

    std::vector<PetAttackHit> hits;
    int fired = 0;
};

TEST_F(PetCombat, AMultiHitShotSpreadsExactlyItsHitsAlongItsWay) {
    FireMultiHit(3);
    for (int step = 0; step < 5; ++step)
        Projectiles().UpdateSystem(0.25f);
    // The first shot hit at 6, 4 and 2, inside its way and not at its end. One step of 5
    // overshoots the whole flight of the next, which still makes both its hits, at the end point
    // 0; a shot with 0 hits makes none.
    FireMultiHit(2);
    FireMultiHit(0);
    Projectiles().UpdateSystem(5);
    EXPECT_EQ(HitHeights(), (std::vector<float>{6, 4, 2, 0, 0}));
    EXPECT_EQ(Projectiles().ProjectilesInFlight(), 0);
}

TEST_F(PetCombat, ACancelledShotKeepsItsHitsAndMakesNoMore) {
    // A shot counts as fired at its first update, so this one, cancelled before that, leaves fired
    // at 1.
    Projectiles().CancelProjectile(FireMultiHit(3));
    ProjectileEntity& started = FireMultiHit(3);
    Projectiles().UpdateSystem(0.25f);
    Projectiles().CancelProjectile(started);
    Projectiles().UpdateSystem(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(PetCombat, ShotsInFlightVanishWhenATimeTravelClearsThePets) {
    Equip(0);
    RunUntil([this] { return fired > 0; });
    // The shot is still in flight here. Both it and its pet must go, or the next 4 seconds would
    // bring a hit or another shot.
    GameManager::onTimeTravelStarted.Raise();
    RunSeconds(4);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(hits.empty());

    GameManager::onTimeTravel.Raise();
    RunUntil([this] { return fired > 1; });
}

TEST_F(PetCombat, APetThatLeavesTheDeckTakesOnlyItsOwnShotsAlong) {
    PetData& leaving = Equip(0);
    RunUntil([this] { return fired > 0; });
    Equip(1);
    // The shot of pet 0 is dropped with it, so the first hit comes from pet 1, which keeps its
    // slot and does not move down to slot 0.
    leaving.RemoveFromDeck();
    RunUntil([this] { return !hits.empty(); });
    EXPECT_EQ(hits.front().m_PetID, 1);
    EXPECT_FALSE(PetManager::Instance()->GetPetByDeckIndex(0));
}

TEST_F(PetCombat, EachSlotOrbitsOneUnitFurtherOutAndTheCameraKeepsTheOutermostInView) {
    const float nearDistance = Engine::Scene::FindFirst<CameraBehaviour>()->CameraDistance();
    Equip(0);
    Player().UnlockPetSlot(1);
    Player().UnlockPetSlot(2);
    Pet(2).SetUnlocked(true);
    Pet(2).SetLevel(1);
    // Slot 1 stays empty on purpose: the pet in slot 2 must orbit at radius + 3 by its slot index,
    // not at + 2 as the second pet.
    Pet(2).AddToDeck(2);
    RunSeconds(2);
    const float worldRadius = WorldManager::Instance()->WorldRadius2();
    const auto orbit = [](int slot) {
        return glm::length(PetManager::Instance()->GetPetByDeckIndex(slot)->GetPetView().Owner().LocalPosition());
    };
    EXPECT_NEAR(orbit(0), worldRadius + 1, 0.01f);
    EXPECT_FALSE(PetManager::Instance()->GetPetByDeckIndex(1));
    EXPECT_NEAR(orbit(2), worldRadius + 3, 0.01f);
    EXPECT_GT(Engine::Scene::FindFirst<CameraBehaviour>()->CameraDistance(), nearDistance);
}

TEST_F(PetCombat, EveryPetCanBeShownAndHasThePointsThatItsShotsNeed) {
    Equip(0);
    PetView& view = PetManager::Instance()->GetPetByDeckIndex(0)->GetPetView();
    for (const auto& pet : PetsList::Instance()->GetAllPetDatas()) {
        const PetGameData& design = pet->GetPetGameData();
        view.SetPetData(pet, true);
        const auto points = std::ssize(view.GetAllAttackPointsTransform());
        EXPECT_GE(points, 2) << design.dataPetName;
        // An odd number of points has a middle one, which a symmetric volley with an odd number of
        // shots needs.
        if (design.category == PetCategory::Kirin)
            EXPECT_TRUE(points % 2 == 1 && points >= design.m_NbProjectiles) << design.dataPetName;
    }
}

TEST(KirinVolley, StandsSymmetricallyAndWrapsWhenThePointsRunOut) {
    // Volleys of one to six shots from five points. Two or four shots leave out the middle point 2
    // to stay symmetric; the sixth shot finds no point left and wraps to 0.
    const std::vector<int> volleys[] = {{2}, {1, 3}, {1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 0}};
    for (const auto& expected : volleys) {
        const int count = static_cast<int>(expected.size());
        for (int shot = 0; shot < count; ++shot)
            EXPECT_EQ(KirinsProjectile::GetStartingPositionIndex(shot, 5, count), expected[shot]) << count;
    }
}

}  // namespace
}  // namespace Game
