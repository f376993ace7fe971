/*
 * Watches which pooled particle effects start when blocks are hit or broken, pets attack, items
 * are collected and the timed event changes phase. The tests raise the world's events or strike a
 * block through the WorldManager, and Playing then finds the running systems by the name of their
 * pool. An effect counts only while it plays, so the tests read it soon after its cause, or wait
 * for those that come late. Quality is lowered in one test to see which effects are left out.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Game/Core/GameTest.h"
#include "Game/Effects/World/VFXManager_Orbix.h"
#include "Game/Effects/World/VFX_TLE_Ambient.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/Collectibles/CollectibleItem.h"
#include "Game/World/Look/VoxelDisplay.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

using Base::Vec3;
using Engine::ParticleSystem;

// The pet whose effects are looked for in the pool named VFXPool_Blob.
constexpr int kBlobID = 10;

// A bare collectible that reports itself as collected on demand, so the effects can be tested
// without playing up to a real one.
class Item : public CollectibleItem {
public:
    void CollectAs(TLEItemEnum look) {
        // The centre and the look are set before the event is raised, because listeners are handed
        // the item itself and can only read what it holds at that moment.
        center = &Owner();
        tleItemEnum = look;
        onCollectibleCollected.Raise(*this);
    }

private:
    CollectibleTypeEnum CollectibleType() const override { return CollectibleTypeEnum::TLEItem; }
};

class WorldEffectsTest : public GameTest {
protected:
    WorldEffectsTest() { RunSeconds(1); }

    static VFXManager_Orbix& Effects() { return *Engine::Scene::FindFirst<VFXManager_Orbix>(); }
    static PetData& Blob() { return *PetsList::Instance()->GetPetDataByID(kBlobID); }

    // Takes the first visible block and needs at least one, as the search result is dereferenced
    // unchecked. The second that the constructor runs comes before it.
    static TerrainVoxel& Block() {
        const auto blocks = Engine::Scene::FindAll<TerrainVoxel>();
        return **std::ranges::find_if(blocks, [](const auto& block) { return block->IsVisible(); });
    }

    // The main systems at play in the pools of that name.
    static std::vector<Base::Ref<ParticleSystem>> Playing(std::string_view holder) {
        std::vector<Base::Ref<ParticleSystem>> playing;
        for (const Engine::SceneObject* pool : Effects().Owner().Children()) {
            for (Engine::SceneObject* instance : pool->Children()) {
                // Only the first system found in an instance is examined, so an effect made of
                // several systems counts once.
                const auto system = instance->GetInChildren<ParticleSystem>();
                if (pool->Name() == holder && system && system->IsPlaying())
                    playing.push_back(system);
            }
        }
        return playing;
    }
};

TEST_F(WorldEffectsTest, ABlockBreaksInItsOwnColourAndAPetHitsInIts) {
    TerrainVoxel& block = Block();
    // Copied before the hit, so the comparison does not depend on what the broken block's display
    // holds later.
    const Base::Color color = block.GetVoxelDisplay()->hitVFXColor;
    WorldManagerEvent::onPetAttackHitVoxel.Raise({.m_PetID = kBlobID}, block);
    ASSERT_EQ(Playing("VFXPool_Blob").size(), 1u);
    EXPECT_EQ(Playing("VFXPool_Blob")[0]->startColor, Blob().VfxColor());

    WorldManager::Instance()->HitVoxel({{block.HP()}, block.Center(), AttackHit::Origin::Touch});
    ASSERT_EQ(Playing("VFXPool_Hit").size(), 1u);
    EXPECT_EQ(Playing("VFXPool_Hit")[0]->startColor, color);
    // The hit effect is there at once, but the breaking effect starts later and has to be waited
    // for.
    RunUntil([] { return !Playing("VFXPool_Death").empty(); });
    EXPECT_EQ(Playing("VFXPool_Death")[0]->startColor, color);
    EXPECT_LT(glm::distance(Playing("VFXPool_Death")[0]->Owner().Position(), block.Center()), 0.01f);
}

TEST_F(WorldEffectsTest, HitChipsLeaveTheStruckFaceAlongItsNormal) {
    TerrainVoxel& block = Block();
    for (const Vec3& normal : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, -1)}) {
        SCOPED_TRACE(normal.x + 2 * normal.y + 3 * normal.z);
        // The point lies 0.45 out along the normal and 0.1 along both other axes: for (1, 0, 0)
        // the offset is (0.45, 0.1, 0.1). Being off centre, it shows that the largest part of the
        // offset decides the face.
        const Vec3 struck = block.Center() + normal * 0.45f + Vec3(0.1f, 0.1f, 0.1f) * (Vec3(1) - glm::abs(normal));
        EXPECT_EQ(block.FaceNormalToward(struck), normal);
        WorldManager::Instance()->HitVoxel({{1}, struck, AttackHit::Origin::Touch});
        RunFrames(2);
        ASSERT_EQ(Playing("VFXPool_Hit").size(), 1u);
        Vec3 heading(0);
        for (const Engine::Particle& chip : Playing("VFXPool_Hit")[0]->Particles())
            heading += chip.velocity;
        // The chips scatter, so their summed velocity is judged: a dot product above 0.7 keeps it
        // within about 45 degrees of the normal.
        EXPECT_GT(glm::dot(Base::Normalized(heading), normal), 0.7f);
        // Lets this effect finish, or the next round would find two in the pool.
        RunSeconds(1);
    }
}

TEST_F(WorldEffectsTest, TheLowestQualityKeepsOnlyTheRareEffects) {
    GameManager::SetQuality(0);
    WorldManagerEvent::onPetAttackHitVoxel.Raise({.m_PetID = kBlobID}, Block());
    Effects().PlayMuzzleVFX(Blob(), Vec3(0), Vec3(1));
    WorldManager::Instance()->HitVoxel({{Block().HP()}, Block().Center(), AttackHit::Origin::Touch});
    EXPECT_TRUE(Playing("VFXPool_Blob").empty());
    EXPECT_TRUE(Playing("VFXPool_Hit").empty());
    // The breaking effect starts with a delay, so looking at once would find the pool empty at any
    // quality.
    RunSeconds(0.4);
    EXPECT_TRUE(Playing("VFXPool_Death").empty());

    Effects().OnMeteorImpact();
    EXPECT_EQ(Playing("VFXPool_Meteor").size(), 1u);
    using enum CollectibleItem::TLEItemEnum;
    // Garbage has no pool of its own and uses Death. Exactly one effect is expected there, which
    // also relies on the broken block above having left none.
    for (const auto& [look, pool] : {std::pair{Pumpkin, "Pumpkin"},
                                     {Snowman, "Snowman"},
                                     {Carrot, "Carrot"},
                                     {Watermelon, "Watermelon"},
                                     {Garbage, "Death"}}) {
        Spawn<Item>().CollectAs(look);
        EXPECT_EQ(Playing(std::string("VFXPool_") + pool).size(), 1u) << pool;
    }
}

// The index is the position of the single bit: 32 gives 5 and 256 gives 8. The value 6 has two
// bits, 0 has none and 512 lies past the families, so these give 0.
TEST(PetFamilyIndex, IsTheBitOfASingleFamilyOrElseZero) {
    for (const auto& [category, index] : {std::pair{1, 0}, {32, 5}, {256, 8}, {6, 0}, {0, 0}, {512, 0}})
        EXPECT_EQ(VFXManager_Orbix::GetProperFamilyIndex(static_cast<PetCategory>(category)), index) << category;
}

// The event's bubbles and flare hang in the air only while its loot or its shop is open.
TEST_F(WorldEffectsTest, TheEventsAmbienceFollowsItsPhases) {
    Engine::SceneObject& ambience = Engine::Scene::FindFirst<VFX_TLE_Ambient>()->Owner();
    const ParticleSystem& bubbles = *ambience.GetInChildren<ParticleSystem>();
    // Checks on every call that just one of the two flares is lit and that the bubbles agree with
    // it, then returns whether the event's look is on.
    const auto eventLook = [&] {
        const bool eventFlare = ambience.Find("m_LenseFlareTLE")->Get<Engine::Image>()->IsEnabled();
        EXPECT_NE(eventFlare, ambience.Find("m_LenseFlareDefault")->Get<Engine::Image>()->IsEnabled());
        EXPECT_EQ(eventFlare, bubbles.IsEmitting());
        return eventFlare;
    };
    EXPECT_FALSE(eventLook()) << "No event runs at the start.";
    TLEManager::onTLEInitLoot.Raise();
    EXPECT_TRUE(eventLook());
    TLEManager::onTLEInitShop.Raise();
    EXPECT_TRUE(eventLook());
    TLEManager::onTLEEnd.Raise();
    EXPECT_FALSE(eventLook());
    EXPECT_FALSE(bubbles.IsPlaying());
    // Refreshed dates alone must not bring the event's look back once it has ended.
    TLEManager::onTLEDatesRefreshed.Raise();
    EXPECT_FALSE(eventLook());
}

}  // namespace
}  // namespace Game
