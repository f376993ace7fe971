/*
 * Plays pooled particle effects through a manager and looks at the instances it made. Make()
 * writes two effect templates and a list, restarts the engine and builds a manager on that list; a
 * test then plays by id or name and reads position, scale, tint and playing state from the
 * instances. These hang below the manager, in one holder object for each pool, which is how
 * Instance() finds them.
 */
#include "Hollowpine/Effects/VFXManager.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Support/Engine/EngineTest.h"

#include <fmt/format.h>

namespace Hollowpine {
namespace {

using Base::Vec3;

constexpr Base::Color kRed{1, 0, 0, 1};

class VFXManagerTest : public Testing::EngineTest {
protected:
    // The assets have to be written before the restart and the manager built after it, since the
    // fresh engine is the one that reads them. The sets are JSON objects separated by commas.
    void Make(std::string_view sets) {
        WriteAsset("templates/Puff.xml", R"(<ParticleSystem with="VFX" mainPS="." burst="3" startLifetime="9">
                                              <ParticleSystem id="colorablePS" name="tinted"/>
                                              <ParticleSystem name="plain"/>
                                            </ParticleSystem>)");
        WriteAsset("templates/Fountain.xml",
                   R"(<ParticleSystem with="VFX" mainPS="." loop="true" duration="2" rate="9" startLifetime="9"/>)");
        // The doubled braces are fmt escapes for single ones; only the empty pair inside the
        // brackets is filled in.
        WriteAsset("data/Samples.json", fmt::format(R"({{"type": "VFXList", "vfxSets": [{}]}})", sets));
        Restart();
        manager = Build(R"(<VFXManager vfxList="Samples"/>)").Get<VFXManager>();
        RunFrames();
    }

    Engine::SceneObject& Instance(std::string_view holder, int index = 0) const {
        return manager->Owner().Find(holder)->Child(index);
    }
    static Engine::ParticleSystem& SystemOf(const Engine::SceneObject& object) {
        return *object.Get<Engine::ParticleSystem>();
    }

    Base::Ref<VFXManager> manager;
};

TEST_F(VFXManagerTest, GoesRoundItsRingAndKeepsAnEarlierTint) {
    Make(R"({"vfx": "Puff", "vfxName": "Puff", "poolSize": 3})");
    manager->PlayVFX(0, Vec3(1), kRed, 1);
    // With three instances the plays at 1, 2, 3 and 4 use instances 0, 1, 2 and 0 again, so
    // instance 0 ends at 4 and instance 2 at 3.
    for (const float x : {2.0f, 3.0f, 4.0f})
        manager->PlayVFX(0, Vec3(x), Base::kRight, Base::kClear, 2);

    const Engine::SceneObject& first = Instance("VFXPool_Puff");
    EXPECT_EQ(first.Position(), Vec3(4));
    EXPECT_EQ(first.LocalScale(), Vec3(2));
    EXPECT_NEAR(first.Forward().x, 1, 1e-5);
    // The last play passed a clear colour, which sets no tint, so the red of the first play is
    // still there. Of the two children only the one with the colorablePS id takes it.
    EXPECT_EQ(SystemOf(first).startColor, kRed);
    EXPECT_EQ(SystemOf(*first.Find("tinted")).startColor, kRed);
    EXPECT_EQ(SystemOf(*first.Find("plain")).startColor, Base::kWhite);
    EXPECT_EQ(Instance("VFXPool_Puff", 2).Position(), Vec3(3));
    EXPECT_EQ(SystemOf(Instance("VFXPool_Puff", 2)).startColor, Base::kWhite);
}

TEST_F(VFXManagerTest, ClampsAnIdAndReportsAnUnknownName) {
    Make(R"({"vfx": "Puff"}, {"vfx": "Puff", "vfxName": "Twin"}, {"vfx": "Puff", "vfxName": "Twin"}, {"vfx": "Puff"})");
    // Ids are clamped to the list: of four sets, -2 plays the first and 10 the last. A set without
    // a name gets its two-digit index in its holder's name, and a name used twice finds the
    // earlier set.
    manager->PlayVFX(-2, Vec3(1), kRed, 1);
    manager->PlayVFX(10, Vec3(2), kRed, 1);
    EXPECT_EQ(Instance("VFXPool_00").Position(), Vec3(1));
    EXPECT_EQ(Instance("VFXPool_03").Position(), Vec3(2));
    EXPECT_EQ(manager->GetVFXIDFromName("Twin"), 1);

    Testing::ExpectError("VFX \"Nothing\" does not exist and cannot be played.");
    manager->PlayVFX("Nothing", Vec3(0), Base::Quat(1, 0, 0, 0), kRed, 1);
}

TEST_F(VFXManagerTest, AnEmptyPoolEndsTheListAndPlaysNothing) {
    // The set of size -1 stops the building, so the third set gets no holder although it is valid.
    // The first one names no size and gets 8 instances.
    Make(R"({"vfx": "Puff"}, {"vfx": "Puff", "poolSize": -1}, {"vfx": "Puff"})");
    EXPECT_EQ(manager->Owner().ChildCount(), 1);
    EXPECT_EQ(manager->Owner().Child(0).ChildCount(), 8);

    // Ids 1 and 2 both play nothing but fail with different messages, so each is expected just
    // before its own play.
    Testing::ExpectError("latestVFXID: 0 pool.vfx: 0");
    manager->PlayVFX(1, Vec3(0), kRed, 1);
    Testing::ExpectError("vfxID: 2 PetVFXPool: 2");
    manager->PlayVFX(2, Vec3(0), kRed, 1);
}

TEST_F(VFXManagerTest, ALoopEndsOneRoundAfterItsLatestPlay) {
    Make(R"({"vfx": "Fountain", "poolSize": 1})");
    manager->PlayVFX(0, Vec3(0), kRed, 1);
    RunSeconds(1.5);
    manager->PlayVFX(0, Vec3(0), kRed, 1);
    // This is 3.4 seconds after the first play but 1.9 after the second, which began the round of
    // 2 seconds anew. The next 0.2 seconds take it past that end.
    RunSeconds(1.9);
    EXPECT_TRUE(SystemOf(Instance("VFXPool_00")).IsEmitting());
    RunSeconds(0.2);
    EXPECT_FALSE(SystemOf(Instance("VFXPool_00")).IsPlaying());
}

TEST_F(VFXManagerTest, DisablesItselfWithoutAList) {
    Testing::ExpectError("VFX list of VFXManager is null");
    const auto& bare = Spawn<VFXManager>();
    RunFrames();
    EXPECT_FALSE(bare.IsEnabled());
}

}  // namespace
}  // namespace Hollowpine
