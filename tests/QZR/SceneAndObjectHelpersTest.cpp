/*
 * Checks the helpers around scenes, objects, components, animators, geometry and pictures. The
 * small classes in Helpers give the reflection and loading tests something to work on: two lamps
 * to copy between, a static function to caption, and a component that asks for a scene in the
 * middle of a frame. Tests on the fixture find two scene files, Alpha and Beta, already written.
 * Loads asked for outside a frame are done at once, while those asked for in an update are done at
 * the end of that frame.
 */
#include "Base/Reflection/Describe.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Extensions/QX/GameObjectExtensions.h"
#include "Hollowpine/Extensions/RectExtensions.h"
#include "Hollowpine/Extensions/Texture2DExtensions.h"
#include "Hollowpine/Extensions/TransformExtensions.h"
#include "QZR/Core/FolderContent.h"
#include "QZR/Core/GameObjectByPath.h"
#include "QZR/Core/Hit.h"
#include "QZR/Core/ScenePath.h"
#include "QZR/Extensions/AnimatorExtensions.h"
#include "QZR/Extensions/ComponentExtensions.h"
#include "QZR/Extensions/NavigationExtensions.h"
#include "QZR/Extensions/SceneExtensions.h"
#include "QZR/Reflection/MethodInfoExtension.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace Helpers {

// A component whose class describes a property and a field of its own over those of its base.
class Lamp : public Engine::Behaviour {
public:
    // Brightness and colour are described through getter and setter pairs, so a copy passes
    // through the setters; height is described as a plain field.
    int GetBrightness() const { return brightness; }
    void SetBrightness(int value) { brightness = value; }
    std::string GetColour() const { return colour; }
    // Refuses what no lamp can be, so that the copy goes on without it.
    void SetColour(std::string value) {
        // Thrown before the assignment, so the old colour stays in place.
        if (value.empty())
            throw Base::ArgumentError("A lamp has a colour.");
        colour = std::move(value);
    }

    // The defaults differ from the values the copy test uses, which is how a value that was not
    // copied gives itself away.
    int brightness = 1;
    std::string colour = "white";
    float height = 1;

    DESCRIBE(Lamp, Engine::Behaviour, GetBrightness, SetBrightness, GetColour, SetColour, height)
};
REGISTER(Lamp)

class Streetlamp : public Lamp {
public:
    bool isLit = false;

    // Names isLit alone and leaves height to Lamp, which decides what a copy of a Streetlamp takes
    // along.
    DESCRIBE(Streetlamp, Lamp, isLit)
};
REGISTER(Streetlamp)

class Switchboard {
public:
    // Does nothing: the tests read its signature and never call it.
    static void Toggle(int count) { (void)count; }

    DESCRIBE(Switchboard, void)
};
// The parameter's name is given as a string, since C++ does not keep it in the function's type;
// the tooltip shows it.
MARK_STATIC(Switchboard, Toggle, Base::Mark(), "count")

// Asks for a scene beside the others in its first update, and notes what it sees then.
class Loader : public Engine::Behaviour {
public:
    void Update() override {
        // The operation doubles as the sign that the scene was asked for. Without this check each
        // further update would load Beta again.
        if (operation)
            return;
        operation = ScenePath("Beta").Load(Engine::Scene::LoadMode::Additive);
        // Noted here because the load is finished by the time the test can look.
        wasDone = operation->isDone;
        wereAllLoaded = QZR::SceneExtensions::ScenesAreAllLoaded();
    }

    // Shared, so that the test can still ask the operation whether it is done after the frame.
    std::shared_ptr<const Engine::Scene::LoadOperation> operation;
    // Both notes start as true, so a false can only come from Update.
    bool wasDone = true;
    bool wereAllLoaded = true;

    DESCRIBE(Loader, Engine::Behaviour)
};
REGISTER(Loader)

}  // namespace Helpers

namespace QZR {
namespace {

using Engine::SceneObject;
using Engine::Scene::LoadMode;

class SceneAndObjectHelpers : public Testing::EngineTest {
protected:
    SceneAndObjectHelpers() {
        // The fixture is built anew for each test, so the files are there before any test body
        // runs.
        WriteAsset("scenes/Alpha.xml", R"(<Object name="alphaRoot"><Object name="inside"/></Object>)");
        WriteAsset("scenes/Beta.xml", R"(<Object name="betaRoot"/>)");
    }
};

TEST_F(SceneAndObjectHelpers, ScenePathsAreEqualByTheirPathAlone) {
    const ScenePath a("scenes/Alpha.xml");
    const ScenePath same(std::string("scenes/Alpha.xml"));
    // Leads to the same scene name as the others, but the path is written differently, so the two
    // are not equal.
    const ScenePath other("Alpha");
    EXPECT_EQ(a, same);
    EXPECT_EQ(std::hash<ScenePath>{}(a), std::hash<ScenePath>{}(same));
    EXPECT_NE(a, other);
    EXPECT_EQ(a.SceneName(), other.SceneName());
    EXPECT_EQ(ScenePath().Hash(), 0u);
    EXPECT_EQ(a.ToString(), "scenes/Alpha.xml");
    // Checked at compile time: a path must not compare with a bare string through a silent
    // conversion.
    static_assert(!std::equality_comparable_with<ScenePath, std::string>);
    // The first two fall together, which needs equality and hash to agree.
    EXPECT_EQ((std::unordered_set<ScenePath>{a, same, other}.size()), 2u);

    const FolderContent folder{{"Alpha", "Beta"}, "scenes"};
    EXPECT_EQ(folder.Count(), 2);
    EXPECT_EQ(folder.Load<Engine::Template>(1).AssetName(), "Beta");
    // The index starts at 0, so 2 is already one past the end.
    EXPECT_THROW(folder.Load<Engine::Template>(2), Base::RangeError);
    EXPECT_EQ(FolderContent{}.Count(), 0);
}

TEST_F(SceneAndObjectHelpers, ScenesLoadBesideOneAnother) {
    const ScenePath alpha("Alpha");
    const ScenePath beta("scenes/Beta.xml");
    const ScenePath empty;
    const ScenePath unknown("Gamma");
    EXPECT_TRUE(ScenePath::IsSceneValidButNotLoaded(&alpha));
    // An empty path, a scene without a file and a null pointer all give false. The cast is needed
    // because the elements of the list must share one type.
    for (const ScenePath* wrong : {&empty, &unknown, static_cast<const ScenePath*>(nullptr)})
        EXPECT_FALSE(ScenePath::IsSceneValidButNotLoaded(wrong));

    EXPECT_TRUE(alpha.Load(LoadMode::Single)->isDone);
    // Goes to the scene that is open, so it later shows up among the roots of Alpha.
    SceneObject& made = SceneObject::Create("madeAtRunTime");
    SceneObject& kept = SceneObject::Create("kept");
    // Takes the object out of its scene: it is in neither list of roots below, and switching off
    // the roots of Alpha does not touch it.
    kept.KeepAcrossScenes();
    EXPECT_TRUE(beta.Load(LoadMode::Additive)->isDone);
    // An additive load leaves Alpha open, so neither scene counts as not loaded now.
    EXPECT_FALSE(ScenePath::IsSceneValidButNotLoaded(&alpha));
    EXPECT_FALSE(ScenePath::IsSceneValidButNotLoaded(&beta));
    EXPECT_TRUE(SceneExtensions::ScenesAreAllLoaded());

    // The scenes come in the order in which they were loaded.
    const std::vector<Engine::Scene::OpenScene> open = Engine::Scene::OpenScenes();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].name, "Alpha");
    EXPECT_EQ(open[1].name, "Beta");
    const auto names = [](const Engine::Scene::OpenScene& scene) {
        std::vector<std::string> found;
        for (const SceneObject* root : Engine::Scene::RootsOf(scene))
            found.push_back(root->Name());
        return found;
    };
    EXPECT_THAT(names(open[0]), testing::ElementsAre("alphaRoot", "madeAtRunTime"));
    EXPECT_THAT(names(open[1]), testing::ElementsAre("betaRoot"));

    SceneExtensions::MoveRootObjectsTo(open[1], {1, 2, 3});
    SceneExtensions::SetRootObjectsActivation(open[0], false);
    SceneObject& betaRoot = *Engine::Scene::RootsOf(open[1]).at(0);
    EXPECT_EQ(betaRoot.Position(), Base::Vec3(1, 2, 3));
    EXPECT_FALSE(made.IsActive());
    EXPECT_TRUE(kept.IsActive());

    // A scene not loaded is warned about, and has no roots to change.
    const Engine::Scene::OpenScene waiting{"Beta", false};
    // The scene of that name is in fact open, but the flag in the handle says it is not, and the
    // flag decides. Hence betaRoot neither moves nor goes off.
    SceneExtensions::MoveRootObjectsTo(waiting, {0, 0, 0});
    SceneExtensions::SetRootObjectsActivation(waiting, false);
    EXPECT_THAT(
        Testing::Logged(Base::Log::Level::Warning),
        testing::IsSupersetOf({"You are trying to move RootObjects of a scene that is not loaded (Beta)",
                               "You are trying to deactivate RootObjects of a scene that is not loaded (Beta)"}));
    EXPECT_EQ(betaRoot.Position(), Base::Vec3(1, 2, 3));
    EXPECT_TRUE(betaRoot.IsActive());

    // A single load puts an end to the scenes beside the last.
    beta.Load(LoadMode::Single);
    EXPECT_EQ(Engine::Scene::OpenScenes().size(), 1u);
    EXPECT_TRUE(ScenePath::IsSceneValidButNotLoaded(&alpha));
    EXPECT_THROW(unknown.Load(LoadMode::Additive), std::exception);
    // A load that fails leaves the open scenes as they were.
    EXPECT_EQ(Engine::Scene::OpenScenes().size(), 1u);
}

TEST_F(SceneAndObjectHelpers, ASceneAskedForDuringAFrameLoadsAtItsEnd) {
    ScenePath("Alpha").Load(LoadMode::Single);
    auto& loader = Spawn<Helpers::Loader>();
    // One frame is enough: the update asks for Beta and the end of the frame loads it.
    RunFrames();
    ASSERT_TRUE(loader.operation);
    // In the middle of the frame the operation was still open and the pending scene kept
    // ScenesAreAllLoaded at false.
    EXPECT_FALSE(loader.wasDone);
    EXPECT_FALSE(loader.wereAllLoaded);
    EXPECT_TRUE(loader.operation->isDone);
    EXPECT_TRUE(SceneExtensions::ScenesAreAllLoaded());
    ASSERT_EQ(Engine::Scene::OpenScenes().size(), 2u);
    EXPECT_EQ(Engine::Scene::RootsOf(Engine::Scene::OpenScenes()[1]).at(0)->Name(), "betaRoot");
}

TEST_F(SceneAndObjectHelpers, ObjectsAreFoundByPathOnceAndAgainWhenGone) {
    SceneObject& root = Build(R"(
        <Object name="Main">
          <Object name="off" active="false"><Object name="Lamp"/></Object>
          <Object name="on"><Object name="Lamp"/></Object>
        </Object>)");
    GameObjectByPath byName{"Lamp"};
    // The Lamp under "off" comes first in the tree but is passed over, since its parent is
    // inactive.
    EXPECT_EQ(byName.Get(), root.Find("on/Lamp"));
    GameObjectByPath byPath{"Main/on"};
    EXPECT_EQ(byPath.Get(), root.Find("on"));
    // A full path does not help either while a part of it is inactive.
    GameObjectByPath missing{"Main/off/Lamp"};
    EXPECT_FALSE(missing.IsValid());
    // Without a name there is nothing to miss, so it is valid although Get gives null.
    EXPECT_TRUE(GameObjectByPath{}.IsValid());
    EXPECT_FALSE(GameObjectByPath{}.Get());

    root.Find("on")->DestroyImmediately();
    // The object found earlier is gone and the other Lamp is still inactive, so the answer is null
    // and not a stale pointer.
    EXPECT_FALSE(byName.Get());
    root.Find("off")->SetActive(true);
    // An empty result is not kept: the search runs again and now finds the Lamp that has become
    // active.
    EXPECT_EQ(byName.Get(), root.Find("off/Lamp"));

    GameObjectByPath set;
    set.Set(root.Find("off"));
    // Setting null keeps the name and the object from before.
    set.Set(nullptr);
    EXPECT_EQ(set.gameobjectName, "off");
    EXPECT_EQ(set.Get(), root.Find("off"));
}

TEST_F(SceneAndObjectHelpers, ChildrenAreCountedAndFoundAsTheyAreSwitched) {
    SceneObject& root = Build(R"(
        <Object name="root">
          <Object name="first"/>
          <Object name="second" active="false"><Object name="deep"/></Object>
          <Object name="third"/>
        </Object>)");
    root.SetActive(false);  // children that are on by themselves still count
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(root), 2);
    // The index counts active children only, so 1 skips "second" and means "third".
    EXPECT_EQ(TransformExtensions::GetActiveChild(root, 1), root.Find("third"));
    EXPECT_FALSE(TransformExtensions::GetActiveChild(root, 2));
    EXPECT_FALSE(TransformExtensions::GetActiveChild(root, -1));

    // The search begins with the object itself and goes on through inactive children.
    EXPECT_EQ(QX::GameObjectExtensions::FindObject(root, "root"), &root);
    EXPECT_EQ(QX::GameObjectExtensions::FindObject(root, "deep"), root.Find("second/deep"));
    EXPECT_FALSE(QX::GameObjectExtensions::FindObject(root, "none"));
}

TEST_F(SceneAndObjectHelpers, CopiesWhatTheExactClassDescribes) {
    SceneObject& object = SceneObject::Create("lamps");
    auto& from = object.Add<Helpers::Lamp>();
    from.brightness = 7;
    from.colour = "";  // refused by its setter: the rest is still copied
    from.height = 4;
    // Belongs to the base class, which the copy leaves out.
    from.SetEnabled(false);
    auto& to = object.Add<Helpers::Lamp>();
    // Gives back the target when the copy went through, and null when the classes do not match.
    EXPECT_EQ(ComponentExtensions::GetCopyOf<Helpers::Lamp>(to, from), &to);
    EXPECT_EQ(to.brightness, 7);
    EXPECT_EQ(to.colour, "white");
    EXPECT_EQ(to.height, 4);
    EXPECT_TRUE(to.IsEnabled());  // the base class's

    auto& street = object.Add<Helpers::Streetlamp>();
    street.isLit = true;
    street.height = 9;
    // A Streetlamp is a Lamp, but not exactly one. It is refused before anything is written:
    // height stays 4 and does not become 9.
    EXPECT_EQ(ComponentExtensions::GetCopyOf<Helpers::Lamp>(to, street), nullptr);
    EXPECT_EQ(to.height, 4);

    // Of the subclass only its own field.
    Helpers::Streetlamp* added = ComponentExtensions::AddComponent(object, street);
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->isLit);
    // The 9 of the source is described by Lamp and not by Streetlamp, so the new component keeps
    // its default.
    EXPECT_EQ(added->height, 1);
    // Refused the other way round too: both components are plain lamps, but the class asked for is
    // Streetlamp.
    EXPECT_EQ(ComponentExtensions::GetCopyOf<Helpers::Streetlamp>(to, from), nullptr);
}

TEST_F(SceneAndObjectHelpers, TriggersAreSetOnlyWhereTheControllerHasThem) {
    WriteAsset("animations/Blink.xml", R"(<animator><parameters blink="trigger"/><state name="Idle"/></animator>)");
    auto& animator = Spawn<Engine::Animator>();
    // The hash depends on the name alone and can be taken before there is a controller.
    const int blink = AnimatorExtensions::NameHash("blink");
    // Without a controller, nothing to set and nothing to complain of.
    EXPECT_FALSE(AnimatorExtensions::HasProperty(animator, "blink"));
    AnimatorExtensions::QuietSetTrigger(animator, blink);

    animator.SetController(&Engine::Assets::Load<Engine::AnimatorController>("Blink"));
    EXPECT_TRUE(AnimatorExtensions::HasProperty(animator, "blink"));
    EXPECT_TRUE(AnimatorExtensions::HasProperty(animator, blink));
    EXPECT_FALSE(AnimatorExtensions::HasProperty(animator, "wink"));
    AnimatorExtensions::QuietSetTrigger(animator, blink);
    // A trigger that has been set reads as true until it is reset.
    EXPECT_TRUE(animator.GetBool("blink"));
    AnimatorExtensions::QuietResetTrigger(animator, blink);
    EXPECT_FALSE(animator.GetBool("blink"));
    AnimatorExtensions::QuietSetTrigger(animator, AnimatorExtensions::NameHash("wink"));  // would throw if set
    EXPECT_NE(AnimatorExtensions::NameHash("wink"), blink);
}

TEST(Helpers, HitsNavigationRectanglesAndPictures) {
    const Hit hit({1, 2, 3}, Base::BigInteger(500), true);
    // Without an origin given, a hit answers -1.
    EXPECT_EQ(hit.Origin(), -1);
    EXPECT_EQ(Hit({}, 1, false, 2).Origin(), 2);
    EXPECT_EQ(hit.Damage(), Base::BigInteger(500));

    const std::vector<Base::Vec3> corners{{3, 4, 0}, {3, 4, 2}, {0, 0, 2}};
    // The second argument is where the way begins: 5 to the first corner, then 2, then 5, makes
    // 12.
    EXPECT_FLOAT_EQ(NavigationExtensions::GetLength(corners, {0, 0, 0}), 12);
    // Without corners there is no way to measure, wherever it would begin.
    EXPECT_EQ(NavigationExtensions::GetLength({}, {5, 5, 5}), 0);

    using namespace Hollowpine::RectExtensions;
    const Base::Rect rect{{2, 4}, {6, 8}};
    EXPECT_EQ(Multiply(rect, 0.5f), (Base::Rect{{1, 2}, {3, 4}}));
    EXPECT_EQ(Divide(rect, 2), Multiply(rect, 0.5f));
    // Only the x of the first pair changes; the second pair stays.
    EXPECT_EQ(SetX(rect, 0), (Base::Rect{{0, 4}, {6, 8}}));

    // Premultiplied: white, white at half opacity, and a dim orange.
    const Engine::Picture picture{{3, 1}, {255, 255, 255, 255, 128, 128, 128, 128, 200, 100, 0, 200}};
    const Engine::Picture red = Hollowpine::Texture2DExtensions::Red(picture);
    // Green and blue go to zero while alpha stays, so the pixels remain premultiplied.
    EXPECT_THAT(red.pixels, testing::ElementsAre(255, 0, 0, 255, 128, 0, 0, 128, 200, 0, 0, 200));
    EXPECT_EQ(red.size, picture.size);
    // The colour is taken out of its alpha, tinted, clamped to 1 and multiplied by the new alpha.
    // For the orange, alpha is 200 * 0.5 = 100, red 200 / 200 * 0.5 * 100 = 50, and green 100 /
    // 200 * 2 * 100 = 100. For white, the doubled green is cut back to 1, which gives 128.
    EXPECT_THAT(QZR::Texture2DExtensions::Colored(picture, {0.5f, 2, 1, 0.5f}).pixels,
                testing::ElementsAre(64, 128, 128, 128, 32, 64, 64, 64, 50, 100, 0, 100));
    // The picture handed in is left as it was.
    EXPECT_EQ(picture.pixels[4], 128);
    EXPECT_THAT(Hollowpine::Texture2DExtensions::Blue(picture).pixels,
                testing::ElementsAre(0, 0, 255, 255, 0, 0, 128, 128, 0, 0, 0, 200));
}

TEST(Helpers, FunctionsAreCaptionedForDebugMenus) {
    const Base::Type& board = Base::TypeOf<Helpers::Switchboard>();
    ASSERT_EQ(board.functions.size(), 1u);
    // The flag puts the class name in front of the text. The tooltip has the full class name and
    // the parameter's name besides.
    const MethodInfoExtension::Content with = MethodInfoExtension::GUIContent(&board.functions[0], true);
    EXPECT_EQ(with.text, "Switchboard.Toggle(int)");
    EXPECT_EQ(with.tooltip, board.FullName() + ".Toggle(int count)");
    EXPECT_EQ(MethodInfoExtension::GUIContent(&board.functions[0], false).text, "Toggle(int)");
    // A null function still gets a caption to show, with an empty tooltip.
    EXPECT_EQ(MethodInfoExtension::GUIContent(nullptr, true).text, "<none>");
    EXPECT_EQ(MethodInfoExtension::GUIContent(nullptr, true).tooltip, "");
}

}  // namespace
}  // namespace QZR
