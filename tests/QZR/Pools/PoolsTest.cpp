/*
 * Checks the object pools: how they grow, how they take objects back and how they refuse misuse. A
 * pool makes copies of an original up front, hands them out with Spawn and receives them through
 * Despawn, making more when it runs dry. A small behaviour counts its spawn and despawn calls, so
 * the tests can tell a real return from an ignored one. The last test runs the variant that
 * returns its objects by itself after a time.
 */
#include "Engine/Time.h"
#include "QZR/Pools/AutoDespawnPool.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Engine/EngineTest.h"

namespace QZR {
namespace {

using PoolsTest = Testing::EngineTest;

// The counters show how often the pool called each hook. The mark is described and so carried over
// to copies, which reveals which original a copy came from.
class Counted : public PoolableBehaviour {
public:
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }

    int spawns = 0;
    int despawns = 0;
    int mark = 0;

    DESCRIBE(Counted, PoolableBehaviour, mark)
};
REGISTER(Counted)

size_t CountLogged(std::string_view text) {
    return size_t(std::ranges::count_if(Testing::Logged(Base::Log::Level::Warning),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

TEST_F(PoolsTest, GrowsByHalfWhenDryAndHandsBackWhatWasReturned) {
    Counted& original = Spawn<Counted>();
    AbstractPoolableBehaviourPool<Counted> pool;
    pool.InitWithSize(7, &original, "Sparks", {});
    // A dry pool grows by half its size, rounded up: the 8th spawn takes 7 to 7 + 4 = 11, and the
    // 12th takes 11 to 11 + 6 = 17. After 12 spawns 5 are left.
    for (int spawn = 1; spawn <= 12; ++spawn) {
        pool.Spawn();
        if (spawn == 8)
            EXPECT_EQ(pool.CurrentPoolSize(), 11);
    }
    EXPECT_EQ(pool.CurrentPoolSize(), 17);
    EXPECT_EQ(pool.AvailablesObjectsInPool(), 5);
    EXPECT_EQ(pool.ActiveObjects(), 12);
    EXPECT_EQ(CountLogged("Refilled stack. New size = 17"), 1u);

    AbstractPoolableBehaviourPool<Counted> empty;
    empty.InitWithSize(0, &original, "Empty", {});
    // From 0 the pool still grows by one, then goes 1 + 1 = 2, 2 + 1 = 3 and 3 + 2 = 5. Each of
    // these four spawns finds it dry.
    for (const int size : {1, 2, 3, 5}) {
        empty.Spawn();
        EXPECT_EQ(empty.CurrentPoolSize(), size);
    }

    AbstractPoolableBehaviourPool<Counted> three;
    three.InitWithSize(3, &original, "Three", {});
    const Base::Ref<Counted> first = three.Spawn(), second = three.Spawn(), third = three.Spawn();
    three.DespawnAll();
    EXPECT_EQ(three.ActiveObjects(), 0);
    EXPECT_EQ(three.AvailablesObjectsInPool(), 3);
    // One call of each hook: making the copies and stacking them at the start did not count as a
    // despawn.
    for (const auto& object : {first, second, third})
        EXPECT_EQ(std::pair(object->spawns, object->despawns), std::pair(1, 1));

    Counted& adopted = Spawn<Counted>();
    // An object made elsewhere joins the pool and raises its size. It lies on top of the stack, so
    // the next Spawn returns it.
    three.Pool(&adopted);
    EXPECT_EQ(three.CurrentPoolSize(), 4);
    EXPECT_EQ(three.Spawn().Get(), &adopted);
}

TEST_F(PoolsTest, ReturningTwiceOrInitialisingTwiceLeavesTheCountsRight) {
    Counted& original = Spawn<Counted>();
    AbstractPoolableBehaviourPool<Counted> pool;
    pool.InitWithSize(2, &original, "Twice", {});
    // The second call is refused with a warning; otherwise the pool would hold 4.
    pool.InitWithSize(2, &original, "Twice", {});
    EXPECT_EQ(pool.CurrentPoolSize(), 2);
    EXPECT_EQ(CountLogged("already initialised"), 1u);

    const Base::Ref<Counted> object = pool.Spawn();
    pool.Despawn(object);
    // The repeated return is ignored, and so is the original below, which the pool never handed
    // out.
    pool.Despawn(object);
    pool.Despawn(&original);
    EXPECT_EQ(pool.AvailablesObjectsInPool(), 2);
    EXPECT_EQ(object->despawns, 1);
    // Were the object stacked twice, these two would be one and the same.
    EXPECT_NE(pool.Spawn().Get(), pool.Spawn().Get());
    // Both spawns were served from the two copies present, so the pool had no need to grow.
    EXPECT_EQ(pool.CurrentPoolSize(), 2);
}

TEST_F(PoolsTest, ARefusedSecondInitialisationKeepsTheOriginalThatThePoolCopies) {
    Counted& original = Spawn<Counted>();
    original.mark = 1;
    Counted& other = Spawn<Counted>();
    other.mark = 2;
    AbstractPoolableBehaviourPool<Counted> pool;
    pool.InitWithSize(1, &original, "Sparks", {});
    pool.InitWithSize(1, &other, "Sparks", {});
    // This takes the one ready copy, so the next Spawn has to copy the original afresh. The mark
    // shows which original the pool still holds.
    pool.Spawn();
    EXPECT_EQ(pool.Spawn()->mark, 1);
    EXPECT_EQ(pool.CurrentPoolSize(), 2);
}

TEST_F(PoolsTest, MisuseIsRefusedOrWarned) {
    AbstractPoolableBehaviourPool<Counted> pool;
    // A pool of prefab copies rejects the form that takes a scene object, while a pool of
    // components, further down, needs exactly that.
    EXPECT_THROW(pool.InitWithSize(3, Base::Ref<Engine::SceneObject>()), std::logic_error);
    // A null prefab is just logged. The pool stays unusable, and Spawn then answers null with a
    // warning of its own.
    pool.InitWithSize(3, nullptr, "Missing", {});
    EXPECT_EQ(CountLogged("Cannot create Pool Missing as the prefab has not been set"), 1u);
    EXPECT_FALSE(pool.Spawn());
    EXPECT_EQ(CountLogged("Trying to spawn objects from a null Pool"), 1u);

    struct Components : AbstractBehaviourPool<Counted> {
        void OnObjectSpawned(Base::Ref<Counted>) override {}
        void OnObjectDespawned(Base::Ref<Counted>) override {}
    };
    Components components;
    // Components need an object to live on, so a null holder throws.
    EXPECT_THROW(components.InitWithSize(2, {}), std::logic_error);
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    components.InitWithSize(2, &holder);
    // The components are found on the holder or below it, one for each place in the pool.
    EXPECT_EQ(holder.GetAllInChildren<Counted>().size(), 2u);
}

TEST_F(PoolsTest, ATimedPoolTakesItsObjectsBackByItselfOnGameTime) {
    auto& original = Spawn<AutoDespawnPoolableBehaviour>();
    AutoDespawnPool pool;
    pool.InitWithSize(2, &original, "Timed", {});
    pool.Spawn();
    // The lifetime falls between 0.9 and 1.1 seconds of game time: still out here, back after a
    // further 0.2.
    RunSeconds(0.9);
    EXPECT_EQ(pool.ActiveObjects(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(pool.ActiveObjects(), 0);

    // A paused clock holds the timer; one returned by hand is not returned again when its time would have come.
    const auto held = pool.Spawn();
    // With the scale at 0, two seconds pass without moving the timer.
    Engine::Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(pool.ActiveObjects(), 1);
    Engine::Time::SetScale(1);
    pool.Despawn(held);
    // Spawned at the same game time at which the held one was returned, so it must last its own
    // full time: out at 0.5, back by 1.1.
    const auto other = pool.Spawn();
    RunSeconds(0.5);
    EXPECT_EQ(pool.ActiveObjects(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(pool.ActiveObjects(), 0);
    // Exactly 2, so no object was stacked a second time by a leftover timer.
    EXPECT_EQ(pool.AvailablesObjectsInPool(), 2);
}

}  // namespace
}  // namespace QZR
