/*
 * Checks the life of scene objects and components: the order of hooks, activation, destruction,
 * lookup, scene changes, poses, focus and background work. Tracer components write every hook they
 * receive into one global trace, and can run an action that a test has set for a hook, which is
 * how the tests destroy or load from inside a running frame. The tests build trees from XML, run
 * frames and compare the whole trace, so order and absence count as much as presence. TakeTrace
 * empties the trace, so each comparison covers only what happened since the one before.
 */
#include "Engine/Scene/Scene.h"

#include "Base/Errors.h"
#include "Engine/Background.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/ComponentCast.h"
#include "Engine/Time.h"
#include "Support/Engine/EngineTest.h"

#include <thread>

namespace {

using namespace Engine;

// It is global because tracers are created by the scene from XML and have no way to reach the
// fixture. The constructor of the fixture clears it, so nothing carries over from the test before.
std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

// Notes each hook as "name.hook ", and runs what a test has set for it.
class Tracer : public Behaviour {
public:
    std::map<std::string, std::function<void()>> actions;

private:
    void Note(const std::string& hook) {
        trace += Owner().Name() + '.' + hook + ' ';
        // The action is taken out of the map before it is called, so it runs once only. It also
        // lives on in this local variable when it destroys the tracer that held it.
        if (const auto action = actions.extract(hook))
            action.mapped()();
    }
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
            co_await EndOfFrame();
            Note("end");
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override {
        Note("start");
        // The routine runs at once as far as its first NextFrame, so its first note comes a frame
        // after the start.
        if (ticks)
            StartRoutine(Tick());
    }
    void FixedUpdate() override {
        if (ticks)
            Note("fixed");
    }
    void Update() override { Note("update"); }
    void LateUpdate() override {
        if (ticks)
            Note("late");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

    // Adds the fixed, late and routine notes for the tests that want them; without it the traces
    // stay short.
    bool ticks = false;

    DESCRIBE(Tracer, Behaviour, ticks)
};

class RareTracer : public Tracer {};

// An interface that lies after the Component part of its classes, at a different distance in each.
struct Weighed {
    virtual ~Weighed() = default;
    virtual int Weight() const = 0;
};

class Crate : public Component, public Weighed {
public:
    int Weight() const override { return 3; }
};

class BigCrate : public Tracer, public Weighed {
public:
    int Weight() const override { return 7; }
    std::array<char, 40> padding{};
};

REGISTER(Tracer)

struct SceneTest : Testing::EngineTest {
    SceneTest() { trace.clear(); }

    // Leaves the first frame behind, so that create, enable, start and the first update are not in
    // the trace a test sees.
    SceneObject& BuildStarted(std::string_view xml) {
        SceneObject& root = Build(xml);
        RunFrames();
        trace.clear();
        return root;
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(SceneTest, RunsTheHooksOfAFrameInOrder) {
    Build(R"(<Tracer name="a" ticks="true"/>)");
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start a.update a.late ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.fixed a.update a.routine a.late a.end ");
}

TEST_F(SceneTest, CreatesAWholeTreeBeforeEnablingItAndOrdersItsUpdates) {
    // Object c is inactive, so it gets no hook at all, while d is only disabled and is still
    // created. The update order of -1 puts b before a in both start and update, but enabling
    // follows the tree.
    auto& root = Build(R"(<Tracer name="a"><Tracer name="b" updateOrder="-1"/><Tracer name="c" active="false"/>
                          <Tracer name="d" enabled="false"/></Tracer>)");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.create b.create d.create a.enable b.enable b.start a.start b.update a.update ");
    root.SetActive(false);
    // An active object under an inactive parent still waits: c is created only when the root comes
    // back. The others are enabled again then, but not started a second time.
    root.Find("c")->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.disable b.disable ");
    root.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "c.create a.enable b.enable c.enable c.start b.update a.update c.update ");
}

TEST_F(SceneTest, DestroyingDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    auto& root = BuildStarted(R"(<Tracer name="a"><Tracer name="b"/></Tracer>)");
    const Ref<SceneObject> child = root.Find("b");
    // The second Destroy must add nothing. The child is disabled with its parent at once, so it
    // misses its update of this frame, yet it can still be used until the frame ends.
    root.Get<Tracer>()->actions["update"] = [&] {
        root.Destroy();
        root.Destroy();
        trace += child->Name() + "-is-usable ";
    };
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.update a.disable b.disable b-is-usable a.destroy b.destroy ");
    EXPECT_THROW(child->Name(), Base::NullError);
}

TEST_F(SceneTest, AnImmediateDestroyIsSafeFromInsideTheObject) {
    auto& root = BuildStarted(R"(<Object><Tracer name="b"/></Object>)");
    const Ref<Tracer> tracer = root.GetInChildren<Tracer>();
    // The tracer is destroyed while its own Update is on the stack. The reference reads as empty
    // at once and the child is gone from the tree, but the hook must still be able to return.
    tracer->actions["update"] = [&] {
        tracer->Owner().DestroyImmediately();
        EXPECT_FALSE(tracer);
        EXPECT_EQ(root.ChildCount(), 0);
    };
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "b.update b.disable b.destroy ");
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    auto& root = BuildStarted(R"(<Tracer name="a"><Tracer name="b"/></Tracer>)");
    root.Get<Tracer>()->actions["update"] = [] { throw Base::Error("broken"); };
    Testing::ExpectError("Tracer::Update on a: broken");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.update b.update ");
}

TEST_F(SceneTest, FindsComponentsOfActiveObjectsByAnyOfTheirClasses) {
    auto& first = Spawn<Tracer>();
    // Asking before any exists makes sure that an answer of none is not kept once one is spawned.
    EXPECT_EQ(Scene::Count<RareTracer>(), 0u);
    auto& rare = Spawn<RareTracer>();
    // A disabled component is still found as long as its object is active, whereas the first one
    // drops out together with its object.
    rare.SetEnabled(false);
    first.Owner().SetActive(false);
    EXPECT_TRUE(Scene::FindFirst<Tracer>() == &rare);
    EXPECT_EQ(Scene::FindAll<Tracer>(), (std::vector<Ref<Tracer>>{rare}));
    first.Owner().SetActive(true);
    // The answer is kept between changes; one that comes back takes its place by age again.
    EXPECT_EQ(Scene::FindAll<Tracer>(), (std::vector<Ref<Tracer>>{first, rare}));
    EXPECT_EQ(Scene::FindAll<Tracer>(), (std::vector<Ref<Tracer>>{first, rare}));
    rare.DestroyComponent();
    EXPECT_FALSE(Scene::FindFirst<RareTracer>());
    EXPECT_EQ(Scene::FindAll<Tracer>(), (std::vector<Ref<Tracer>>{first}));
}

// The distance to an interface is kept for each class, so it must be right for each, the second time as the first.
TEST_F(SceneTest, ACastToAnInterfaceFindsItInEachClass) {
    // The two crates hold the interface at different offsets, the plain tracer does not have it,
    // and the last entry repeats a class already seen. The language's own dynamic_cast gives the
    // answer to compare with.
    Component* components[] = {&Spawn<Crate>(), &Spawn<BigCrate>(), &Spawn<Tracer>(), &Spawn<Crate>()};
    for (int round = 0; round < 2; ++round) {
        for (Component* component : components) {
            Weighed* weighed = ComponentCast<Weighed>(*component);
            EXPECT_EQ(weighed, dynamic_cast<Weighed*>(component));
            if (weighed)
                EXPECT_EQ(weighed->Weight(), dynamic_cast<Crate*>(component) ? 3 : 7);
        }
    }
}

TEST_F(SceneTest, ASceneLoadWaitsForTheFrameAndSparesWhatIsKept) {
    WriteAsset("scenes/Next.xml", R"(<Tracer name="next"/>)");
    auto& root = BuildStarted(R"(<Tracer name="a"><Tracer name="kept"/></Tracer>)");
    root.Find("kept")->KeepAcrossScenes();
    // The load is only noted here: the kept object, once a child of a, still gets its update in
    // this frame. The old scene goes after that, and the new one is created and enabled but not
    // yet started. The kept object becomes a root beside it.
    root.Get<Tracer>()->actions["update"] = [] { Scene::Load("Next"); };
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.update kept.update a.disable a.destroy next.create next.enable ");
    EXPECT_EQ(Scene::Roots().size(), 2u);
}

TEST_F(SceneTest, ALoadFromAHookBetweenFramesWaitsToo) {
    WriteAsset("scenes/Next.xml", R"(<Tracer name="next"/>)");
    auto& root = BuildStarted(R"(<Tracer name="a"><Tracer name="b"/></Tracer>)");
    // The load is asked for while the focus hooks are being handed round, outside any frame.
    // Object b must still hear of the focus, and the scene changes only with the next frame.
    root.Get<Tracer>()->actions["focus"] = [] { Scene::Load("Next"); };
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    EXPECT_EQ(TakeTrace(), "a.blur b.blur a.focus b.focus ");
    RunFrames();
    EXPECT_EQ(Scene::CurrentName(), "Next");
}

TEST_F(SceneTest, PosesAreLeftHandedAndFollowTheParent) {
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", parent);
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {0, 0, 1});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    // A quarter turn about y carries the child's z offset of 1 over to x, and the scale doubles
    // it. The way back halves 4 2 0 to 2 1 0 and turns x into z, which gives 0 1 2.
    ExpectNear(child.Position(), {2, 0, 0});
    ExpectNear(parent.InverseTransformPoint({4, 2, 0}), {0, 1, 2});

    child.SetEulerAngles({30, -44.9f, 0});
    // With true the child keeps its place and turn in the world as it leaves its parent. Angles
    // are read back from 0 up to 360, so -44.9 returns as 315.1, and a positive pitch looks down.
    child.SetParent({}, true);
    ExpectNear(child.LocalPosition(), {2, 0, 0});
    ExpectNear(child.LocalEulerAngles(), {30, 315.1f, 0});
    EXPECT_LT(child.Forward().y, 0);
    EXPECT_THROW(parent.SetParent(parent), Base::ArgumentError);
}

TEST_F(SceneTest, NoFrameRunsWithoutFocusAndASleepCountsAsAReturn) {
    BuildStarted(R"(<Tracer name="a"/>)");
    runtime->SetFocus(false);
    // Without focus this frame does nothing, and its 600 seconds must not count as a sleep later.
    runtime->RunFrame(600);
    runtime->SetFocus(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.blur a.focus a.update ");

    // A gap of 61 seconds with the focus held brings a focus hook without a blur before it. The
    // frame itself is given no more than a third of a second, so nothing leaps ahead.
    runtime->RunFrame(61);
    EXPECT_EQ(TakeTrace(), "a.focus a.update ");
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    runtime->Quit();
    runtime->Quit();
    EXPECT_EQ(TakeTrace(), "a.quit ");
}

TEST_F(SceneTest, BackgroundResultsArriveOnTheMainThreadInALaterFrame) {
    std::thread::id worker;
    std::thread::id receiver;
    Background::Run([&] { worker = std::this_thread::get_id(); }, [&] { receiver = std::this_thread::get_id(); });
    Background::WaitUntilIdle();
    // The work is finished by now, but its result waits for a frame: an id made without a thread
    // still stands in receiver.
    EXPECT_EQ(receiver, std::thread::id());
    RunFrames();
    EXPECT_EQ(receiver, std::this_thread::get_id());
    EXPECT_NE(worker, receiver);
}

}  // namespace
