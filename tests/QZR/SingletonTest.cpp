/*
 * Pins down how several kinds of singleton find, create, replace and drop their instance. One type
 * is declared per kind, and the tests spawn copies, reload a scene, quit or restart around them.
 * Ref reads as empty once its object is destroyed, which is how the tests tell a survivor from a
 * replacement. Several removals finish only after frames have run, so RunFrames comes before those
 * checks.
 */
#include "Hollowpine/Core/Singleton.h"

#include "Hollowpine/Core/SingletonScriptableObject.h"
#include "QZR/Core/AutoSingleton.h"
#include "QZR/Core/CleanDDOL.h"
#include "QZR/Core/DontDestroyOnLoad.h"
#include "QZR/Core/PersistentSingleton.h"
#include "QZR/Core/ScriptableObjectSingleton.h"
#include "QZR/Core/Singleton.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

using Base::Ref;
using Base::Log::Level;
using Engine::SceneObject;

// Records what the base class lets it do: whether it was woken at all, and whether Instance still
// worked inside its own quit handler.
struct Keeper : Hollowpine::Singleton<Keeper> {
    void OnAwake() override { hasAwoken = true; }
    void OnQuit() override { sawInstanceAtQuit = static_cast<bool>(Instance()); }

    bool hasAwoken = false;
    bool sawInstanceAtQuit = false;
};
REGISTER(Keeper)

struct Usher : Singleton<Usher> {
    // Leaves the choice between replacing and giving way to an attribute in the markup, so one
    // type can play both roles.
    bool ShouldAutoDestroyIfInstanceExists() const override { return givesWay; }

    bool givesWay = false;

    DESCRIBE(Usher, Singleton, givesWay)
};
REGISTER(Usher)

struct Butler : AutoSingleton<Butler> {};
struct Porter : PersistentSingleton<Porter> {};

struct Ledger : Hollowpine::SingletonScriptableObject<Ledger> {
    int pages = 0;

    DESCRIBE(Ledger, SingletonScriptableObject, pages)
};
REGISTER(Ledger)

struct Almanac : ScriptableObjectSingleton<Almanac> {};
REGISTER(Almanac)

class Singletons : public Testing::EngineTest {
protected:
    // The scene file is written before the restart and then loaded by name. A test can load "Hall"
    // again to bring in a second copy of everything in it.
    void StartIn(std::string_view scene) {
        WriteAsset("scenes/Hall.xml", scene);
        Restart();
        Engine::Scene::Load("Hall");
    }
};

TEST_F(Singletons, APersistentManagerOutlivesItsSceneAndTurnsCopiesAway) {
    StartIn(R"(<Object><Keeper persistent="true"/><Usher/></Object>)");
    const Ref<Keeper> first = Keeper::Instance();
    const Ref<Usher> firstUsher = Usher::Instance();
    EXPECT_TRUE(first->hasAwoken);

    // The reload brings another Keeper, which must go because the persistent one is still there.
    // The Usher has no such protection: it dies with the old scene and the new one takes over.
    Engine::Scene::Load("Hall");
    RunFrames();
    EXPECT_TRUE(Keeper::Instance() == first);
    EXPECT_EQ(Engine::Scene::Count<Keeper>(), 1);
    EXPECT_FALSE(firstUsher);
    EXPECT_TRUE(Usher::Instance());
    // A copy that is turned away never reaches OnAwake.
    EXPECT_FALSE(Spawn<Keeper>().hasAwoken);
}

TEST_F(Singletons, AnyOtherManagerIsSearchedForAtEachAccess) {
    Keeper& first = Spawn<Keeper>();
    Keeper& second = Spawn<Keeper>();
    // Both are awake at first, as nothing has asked for the instance yet. The access on the next
    // line settles it: the first is found and the second destroyed.
    EXPECT_TRUE(second.hasAwoken);
    EXPECT_EQ(Keeper::Instance().Get(), &first);
    EXPECT_TRUE(second.Owner().IsDestroyed());
    // An inactive object is not found, which also shows that the earlier answer was not cached.
    first.Owner().SetActive(false);
    EXPECT_FALSE(Keeper::Instance());
}

TEST_F(Singletons, QuittingBeginsOnlyAfterEveryQuitHandler) {
    const Keeper& keeper = Spawn<Keeper>();
    // Nobody spawned a Butler: the access makes one and names its object after the class.
    EXPECT_EQ(Butler::Instance()->Owner().Name(), "Butler");
    // Instance still works while quit handlers run and is empty afterwards, even for Butler, which
    // is otherwise made on demand. A restart lifts this again.
    runtime->Quit();
    EXPECT_TRUE(keeper.sawInstanceAtQuit);
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_FALSE(Butler::Instance());

    Restart();
    Spawn<Keeper>();
    EXPECT_TRUE(Keeper::Instance());
    EXPECT_TRUE(Butler::Instance());
}

TEST_F(Singletons, AFrameworkNewcomerWinsUnlessItGivesWay) {
    Spawn<Usher>();
    // The second Usher replaces the first with an error, so the expectation must stand before the
    // spawn.
    Testing::ExpectError(":/Spawned ... overriding it with :/Door/Spawned");
    Usher& second = Spawn<Usher>(SceneObject::Create("Door"));
    const SceneObject& third = Build(R"(<Usher givesWay="true"/>)");
    EXPECT_EQ(Usher::Instance().Get(), &second);
    // The third gives way, so its component is already gone while its object is still there.
    EXPECT_FALSE(third.Get<Usher>());

    // Being overridden did not destroy the first Usher. Once the second is gone, the search finds
    // it again.
    second.Owner().DestroyImmediately();
    EXPECT_EQ(Usher::Instance()->Owner().Path(), "Spawned");
}

TEST_F(Singletons, APersistentFrameworkOneIsMadeOnDemandAndStaysTheFirst) {
    const Ref<Porter> porter = Porter::Instance();
    EXPECT_TRUE(porter->Owner().IsKeptAcrossScenes());
    EXPECT_TRUE(Spawn<Porter>().Owner().IsDestroyed());
    EXPECT_TRUE(Porter::Instance() == porter);
}

TEST_F(Singletons, DataAssetsAreLoadedByTheirClassNameOncePerRuntime) {
    // A missing Ledger is reported as an error. For Almanac, HasAsset asks without a sound, and
    // Instance logs one warning.
    Testing::ExpectError("Ledger</color> found in any Resources folder");
    EXPECT_FALSE(Ledger::Instance());
    EXPECT_FALSE(Almanac::HasAsset());
    EXPECT_THAT(Testing::Logged(Level::Warning), testing::IsEmpty());
    EXPECT_FALSE(Almanac::Instance());
    EXPECT_EQ(Testing::Logged(Level::Warning).size(), 1);

    WriteAsset("data/Ledger.json", R"({"pages": 3})");
    Restart();
    // The change lives in the loaded object: 3 becomes 4 and stays so for this runtime. The
    // restart loads the file again and gives 3.
    ++Ledger::Instance()->pages;
    EXPECT_EQ(Ledger::Instance()->pages, 4);
    Restart();
    EXPECT_EQ(Ledger::Instance()->pages, 3);
}

TEST_F(Singletons, ASoftRestartKeepsOnlyTheServices) {
    StartIn("<Usher/>");
    const Ref<Usher> oldUsher = Usher::Instance();
    // The two objects differ only in the case of one letter. "Shop" is kept and "shop" destroyed,
    // so names are matched with case.
    const Ref<SceneObject> service = SceneObject::Create("Shop").Add<DontDestroyOnLoad>().Owner();
    const Ref<SceneObject> other = SceneObject::Create("shop").Add<DontDestroyOnLoad>().Owner();
    RunFrames();

    Base::Object listener;
    bool heardInTime = false;
    // Notes whether the object was still alive when the reset was announced, because listeners
    // must hear of it before anything is destroyed.
    CleanDDOL::onGameReset.Add(&listener, [&] { heardInTime = !other->IsDestroyed(); });
    Spawn<CleanDDOL>();
    RunFrames();
    EXPECT_TRUE(heardInTime);
    EXPECT_FALSE(other);
    // The cleaning comes first and the scene is replaced later, so the old Usher outlives the
    // first run of frames and is gone after the second.
    EXPECT_TRUE(oldUsher);
    EXPECT_THAT(Testing::Logged(Level::Info), testing::Contains("[CleanDDOL] Destroying shop"));

    RunFrames();
    EXPECT_FALSE(oldUsher);
    EXPECT_TRUE(Usher::Instance());
    EXPECT_TRUE(service);
}

}  // namespace

}  // namespace QZR
